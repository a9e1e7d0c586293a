/*
 * Lays out two panes and a boundary strip from one stored number, the main pane's preferred
 * extent. The setters, a resize and a drag all end in adjustWidgetsGeometry(), which asks
 * boundaryPosition() for the seam. onWidgetSet() and onWidgetDestroyed() have the boundary made or
 * dropped, as it needs both panes. The minimums are applied at each layout and not to the stored
 * extent, so a squeezed pane regains its extent when the splitter grows.
 */
#include "qtaux_widgets_middle/misc/splitterwidget.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_middle/misc/splitterboundarybasewidget.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr int BoundaryOverlapInDip = 8;
constexpr int MinimumExtentInDip = 32;

} // namespace

SplitterWidget::SplitterWidget(QWidget* parent)
    : QWidget(parent)
{
    const DpiInfo dpi(this);
    m_boundaryFirstWidgetOverlap = dpi.dipToLogicalX(BoundaryOverlapInDip);
    m_boundarySecondWidgetOverlap = dpi.dipToLogicalX(BoundaryOverlapInDip);
    m_minFirstWidgetExtent = dpi.dipToLogicalX(MinimumExtentInDip);
    m_minSecondWidgetExtent = dpi.dipToLogicalX(MinimumExtentInDip);
}

SplitterWidget::~SplitterWidget()
{
    // Without the disconnect, deleting a pane would call onWidgetDestroyed(), which lays out the
    // rest and touches the boundary in the middle of the teardown.
    for (QWidget* pane : { m_firstWidget, m_secondWidget }) {
        if (pane != nullptr)
            disconnect(pane, nullptr, this, nullptr);
    }
    delete m_firstWidget;
    delete m_secondWidget;
    delete m_boundaryWidget;
}

void SplitterWidget::setFirstWidget(QWidget* widget)
{
    if (widget == nullptr) {
        qCritical() << "widget is nullptr";
        return;
    }
    m_firstWidget = widget;
    onWidgetSet(widget);
}

void SplitterWidget::setSecondWidget(QWidget* widget)
{
    if (widget == nullptr) {
        qCritical() << "widget is nullptr";
        return;
    }
    m_secondWidget = widget;
    onWidgetSet(widget);
}

void SplitterWidget::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    adjustWidgetsGeometry();
}

void SplitterWidget::setFirstWidgetTheMain(bool firstIsTheMain)
{
    m_firstWidgetIsTheMain = firstIsTheMain;
    adjustWidgetsGeometry();
}

void SplitterWidget::setMinFirstWidgetExtent(int extent)
{
    m_minFirstWidgetExtent = extent;
    adjustWidgetsGeometry();
}

void SplitterWidget::setMinSecondWidgetExtent(int extent)
{
    m_minSecondWidgetExtent = extent;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryFirstWidgetOverlap(int overlap)
{
    m_boundaryFirstWidgetOverlap = overlap;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundarySecondWidgetOverlap(int overlap)
{
    m_boundarySecondWidgetOverlap = overlap;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryFirstWidgetOverlapInDip(double overlap)
{
    setBoundaryFirstWidgetOverlap(int(DpiInfo(this).dipToLogicalX(overlap)));
}

void SplitterWidget::setBoundarySecondWidgetOverlapInDip(double overlap)
{
    setBoundarySecondWidgetOverlap(int(DpiInfo(this).dipToLogicalX(overlap)));
}

void SplitterWidget::setPreferredMainWidgetExtent(int extent)
{
    // UnsetExtent brings back the split in half. The signal goes out even if the minimums keep the
    // seam where it was.
    m_preferredMainWidgetExtent = extent;
    adjustWidgetsGeometry();
    Q_EMIT boundaryMoved();
}

void SplitterWidget::setBoundaryWidget(SplitterBoundaryBaseWidget* boundary)
{
    if (m_firstWidget == nullptr || m_secondWidget == nullptr)
        return;
    // Setting the same boundary again must not delete it, and the unique connection below keeps
    // one drag step from shifting the seam twice.
    if (m_boundaryWidget != nullptr && m_boundaryWidget != boundary)
        m_boundaryWidget->deleteLater();
    m_boundaryWidget = boundary;
    connect(boundary, &SplitterBoundaryBaseWidget::boundaryShiftRequested, this, &SplitterWidget::onBoundaryShiftRequested,
        Qt::UniqueConnection);
    boundary->show();
    boundary->raise();
    adjustWidgetsGeometry();
}

int SplitterWidget::totalExtent() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

// Unset is tested first because subtracting INT_MIN would overflow. The second pane's minimum caps
// the seam, then the first pane's is applied, so it wins. With a total of 300, minimums of 32 and
// the first pane as main, a preferred 290 gives 268; with a total of 50 the cap is 18 and the
// result 32. With the second pane as main, a total of 300 and a preferred 100 give 200.
int SplitterWidget::boundaryPosition() const
{
    const int total = totalExtent();
    if (m_preferredMainWidgetExtent == UnsetExtent)
        return total / 2;
    const int wanted = m_firstWidgetIsTheMain ? m_preferredMainWidgetExtent : total - m_preferredMainWidgetExtent;
    return std::max(m_minFirstWidgetExtent, std::min(wanted, total - m_minSecondWidgetExtent));
}

void SplitterWidget::adjustWidgetsGeometry()
{
    const int total = totalExtent();
    const int position = boundaryPosition();
    const bool horizontal = m_orientation == Qt::Horizontal;
    // A range along the orientation, across the whole splitter.
    const auto span = [&](int from, int length) { return horizontal ? QRect(from, 0, length, height()) : QRect(0, from, width(), length); };
    if (m_firstWidget != nullptr && m_secondWidget != nullptr) {
        m_firstWidget->setGeometry(span(0, position));
        m_secondWidget->setGeometry(span(position, total - position));
    } else if (QWidget* only = m_firstWidget != nullptr ? m_firstWidget : m_secondWidget) {
        only->setGeometry(rect());
    }
    // The strip lies over both panes: with the seam at 268 and overlaps of 8 it starts at 260 and
    // is 16 long.
    if (m_boundaryWidget != nullptr)
        m_boundaryWidget->setGeometry(
            span(position - m_boundaryFirstWidgetOverlap, m_boundaryFirstWidgetOverlap + m_boundarySecondWidgetOverlap));
}

void SplitterWidget::updateBaseBoundaryWidgetIfRequired()
{
    if (m_firstWidget == nullptr || m_secondWidget == nullptr) {
        if (m_boundaryWidget != nullptr) {
            m_boundaryWidget->deleteLater();
            m_boundaryWidget = nullptr;
        }
    } else if (m_boundaryWidget == nullptr) {
        setBoundaryWidget(new SplitterBoundaryBaseWidget(this));
    }
}

void SplitterWidget::onBoundaryShiftRequested(const QPoint& delta)
{
    // The step starts from the shown, clamped seam, so pulling far past a minimum builds up no
    // distance to drag back. A second pane as main is measured from the far end.
    const int moved = boundaryPosition() + (m_orientation == Qt::Horizontal ? delta.x() : delta.y());
    // Not clamped here: the layout keeps the boundary within the minimums.
    m_preferredMainWidgetExtent = m_firstWidgetIsTheMain ? moved : totalExtent() - moved;
    adjustWidgetsGeometry();
    Q_EMIT boundaryMoved();
}

void SplitterWidget::onWidgetSet(QWidget* widget)
{
    // setParent() hides the widget, so show() must follow it.
    widget->setParent(this);
    widget->show();
    updateBaseBoundaryWidgetIfRequired();
    // A pane set again comes to the top of its siblings; the boundary must stay above it.
    if (m_boundaryWidget != nullptr)
        m_boundaryWidget->raise();
    adjustWidgetsGeometry();
    connect(widget, &QObject::destroyed, this, &SplitterWidget::onWidgetDestroyed, Qt::UniqueConnection);
}

void SplitterWidget::onWidgetDestroyed(QObject* object)
{
    // The object is already being destroyed, so only its address is compared. A widget replaced
    // earlier still reports here, but matches neither pane and leaves both as they are.
    if (object == m_firstWidget)
        m_firstWidget = nullptr;
    if (object == m_secondWidget)
        m_secondWidget = nullptr;
    updateBaseBoundaryWidgetIfRequired();
    adjustWidgetsGeometry();
}

void SplitterWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    adjustWidgetsGeometry();
}
