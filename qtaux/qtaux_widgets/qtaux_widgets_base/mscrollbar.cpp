#include "qtaux_widgets_base/mscrollbar.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"

#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionSlider>
#include <QTableView>

namespace {

constexpr double BaseThumbOpacity = 0.125;

} // namespace

MScrollBar::MScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
    , m_watcher(new MouseClickWatcher(this))
{
    // The bar's own dragging keeps working on the events the watcher re-delivers.
    m_watcher->setSignalsPropagationEnabled(true);
    connect(m_watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this, &MScrollBar::adjustStyling);
    connect(m_watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this, &MScrollBar::adjustStyling);
    init();
}

MScrollBar::MScrollBar(QWidget* parent)
    : MScrollBar(Qt::Vertical, parent)
{ }

bool MScrollBar::isHovered() const
{
    return m_watcher->isMouseOverTarget() || m_watcher->isLeftMouseButtonPressed();
}

void MScrollBar::init()
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    adjustStyling();
    if (qobject_cast<QAbstractScrollArea*>(parentWidget()) != nullptr)
        parentWidget()->installEventFilter(this);
}

void MScrollBar::adjustStyling()
{
    const int thickness = DpiInfo(this).dipToLogicalX(ThicknessInDip);
    if (orientation() == Qt::Vertical)
        setFixedWidth(thickness);
    else
        setFixedHeight(thickness);
    update();
}

void MScrollBar::initStyleOption(QStyleOptionSlider* option) const
{
    QScrollBar::initStyleOption(option);
    const bool hovered = isHovered();
    option->state.setFlag(QStyle::State_MouseOver, hovered);
    option->palette.setBrush(QPalette::All, QPalette::Button, QBrush(thumbColor(MPalette::instance(this), hovered)));
}

QColor MScrollBar::thumbColor(const MPalette* palette, bool hovered)
{
    const double opacity = BaseThumbOpacity + (hovered ? BaseThumbOpacity : 0.0);
    QColor color = palette->isDark() ? QColor(Qt::white) : QColor(Qt::black);
    color.setAlpha(qtaux_gui_impl::roundHalfAwayFromZero(opacity * 255));
    return color;
}

// Keeps the area's viewport as large as the area itself, so the bars lie over
// the content instead of beside it.
bool MScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Resize)
        return false;
    auto* area = qobject_cast<QAbstractScrollArea*>(watched);
    if (area == nullptr) {
        qCritical() << "QScrollArea expected";
        return false;
    }
    QSize target(area->width() - 2 * area->frameWidth(), area->height() - 2 * area->frameWidth());
    // A table's visible headers take their share of the area beside the viewport.
    if (auto* table = qobject_cast<QTableView*>(area)) {
        if (!table->horizontalHeader()->isHidden())
            target.rheight() -= table->horizontalHeader()->height();
        if (!table->verticalHeader()->isHidden())
            target.rwidth() -= table->verticalHeader()->width();
    }
    // An area squeezed below its frames, as a pane is before its first layout, gets an empty viewport.
    target = target.expandedTo(QSize(0, 0));
    if (area->viewport()->size() != target)
        area->viewport()->setFixedSize(target);
    return false;
}

MScrollArea::MScrollArea(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameStyle(0);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setWidgetResizable(true);
    setWidget(content);
}

MScrollArea::MScrollArea(QWidget* parent)
    : MScrollArea(new QWidget, parent)
{ }

void MScrollArea::setWidget(QWidget* content)
{
    if (QWidget* current = widget()) {
        disconnect(current, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        setWindowTitle(QString());
    }
    // The base class deletes the previous content.
    QScrollArea::setWidget(content);
    if (content != nullptr) {
        connect(content, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        setWindowTitle(content->windowTitle());
    }
}

QWidget* MScrollArea::takeWidget()
{
    if (QWidget* current = widget()) {
        disconnect(current, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
        setWindowTitle(QString());
    }
    return QScrollArea::takeWidget();
}

QSize MScrollArea::sizeHint() const
{
    if (widget() == nullptr)
        return QScrollArea::sizeHint();
    // A content of fixed or bounded size asks for a size it accepts, as a layout would give it.
    return widget()->sizeHint().expandedTo(widget()->minimumSize()).boundedTo(widget()->maximumSize());
}

QSize MScrollArea::minimumSizeHint() const
{
    return widget() != nullptr ? widget()->minimumSizeHint() : QSize(-1, -1);
}

bool MScrollArea::hasHeightForWidth() const
{
    return widget() != nullptr ? widget()->hasHeightForWidth() : QWidget::hasHeightForWidth();
}

int MScrollArea::heightForWidth(int width) const
{
    return widget() != nullptr ? widget()->heightForWidth(width) : QWidget::heightForWidth(width);
}

bool MScrollArea::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}
