/*
 * Shows a docked panel in a bordered box with a title bar and lets the user tear it off. The title
 * bar only emits requests; the frame passes a close on to the panel and answers an undock by
 * moving the panel into a ToolWindow and deleting itself. The undocker is a layer over the whole
 * overlay that filters the title bar's mouse events, draws the outline being dragged and, on a
 * release far enough away, calls the frame's undock() with the new place.
 */
#include "qtaux_widgets_middle/misc/toolwidgetframe.h"

#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "qtaux_widgets_middle/misc/toolwindow.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

/// Drags up to this far leave the panel docked.
constexpr int UndockThresholdInDip = 8;

QPoint rounded(const QPointF& point)
{
    return QPoint(qtaux_gui_impl::roundHalfAwayFromZero(point.x()), qtaux_gui_impl::roundHalfAwayFromZero(point.y()));
}

} // namespace

ToolWidgetFrame::ToolWidgetFrame(ToolWidget* toolWidget, OverlayWidget* overlay)
    : QWidget(overlay)
    , m_toolWidget(toolWidget)
{
    toolWidget->setParent(this);
    m_titleBar = new ToolWidgetTitleBar(toolWidget, this);
    connect(toolWidget, &QObject::destroyed, this, &QObject::deleteLater);
    connect(m_titleBar, &ToolWidgetTitleBar::undockRequested, this, [this] { undock(QRect()); });
    // The close goes through the panel's closeEvent(), so the content can refuse it.
    connect(m_titleBar, &ToolWidgetTitleBar::closeRequested, toolWidget, &QWidget::close);
    setFocusProxy(toolWidget);
    setPalette(toolWidget->palette());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(toolWidget);
    // The undocker is the overlay's child, not the frame's, so that the outline can be drawn
    // outside the frame.
    m_undocker = new ToolWidgetUndocker(this, overlay);
    m_undocker->show();
}

// The undocker filters the title bar's events, which go on while the frame's
// children are destroyed, when the frame is no longer one.
ToolWidgetFrame::~ToolWidgetFrame()
{
    delete m_undocker.data();
}

void ToolWidgetFrame::undock(const QRect& rect)
{
    ToolWidget* toolWidget = m_toolWidget.data();
    if (toolWidget == nullptr)
        return;
    ToolWindow* window = ToolWindow::showInToolWindow(toolWidget);
    QRect geometry = rect;
    // The undock button passes a null rect; the place is then read from the panel once it has
    // moved to the window, one pixel lower.
    if (geometry.isNull())
        geometry = QRect(toolWidget->mapToGlobal(QPoint(0, 0)), toolWidget->size()).translated(0, 1);
    window->setGeometry(geometry);
    // Deferred, because the call comes from an event of the title bar or its button, which this
    // frame owns.
    deleteLater();
}

void ToolWidgetFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QWidget* parent = parentWidget();
    // A frame that fills the overlay gets no edge.
    if (parent != nullptr && size() != parent->size())
        PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(this)->frame(), &painter);
}

ToolWidgetTitleBar::ToolWidgetTitleBar(QWidget* toolWidget, QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new MLabel(toolWidget->windowTitle(), this))
    , m_undockButton(new MButton(Glyphs::windowUndock(), this))
    , m_closeButton(new MButton(Glyphs::windowClose(), this))
{
    const DpiInfo dpi(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_titleLabel->setTextElidingEnabled(true);
    // An ignored width hint lets the bar get narrower than the title, which is then elided.
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, m_titleLabel->sizePolicy().verticalPolicy());
    connect(toolWidget, &QWidget::windowTitleChanged, m_titleLabel, &MLabel::setText);

    // For a widget that is not a ToolWidget the cast gives null: no undock button, but a close
    // button.
    const auto* tool = qobject_cast<ToolWidget*>(toolWidget);
    m_undockButton->setStyle(MButtonStyleTitleBar::global());
    m_undockButton->setToolTip(TrCommon::undock());
    m_undockButton->setVisible(tool != nullptr && tool->options().undockable && !tool->key().isNull());
    connect(m_undockButton, &QAbstractButton::clicked, this, &ToolWidgetTitleBar::undockRequested);
    m_closeButton->setStyle(MButtonStyleTitleBar::global());
    m_closeButton->setToolTip(TrCommon::close());
    m_closeButton->setVisible(tool == nullptr || tool->options().closable);
    connect(m_closeButton, &QAbstractButton::clicked, this, &ToolWidgetTitleBar::closeRequested);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(dpi.dipToLogicalX(10));
    layout->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    layout->addSpacing(dpi.dipToLogicalX(10));
    layout->addWidget(m_undockButton);
    layout->addWidget(m_closeButton);
}

void ToolWidgetTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    PainterUtil::drawOnePhysicalPixelEdges(MPalette::instance(this)->hairline, Qt::BottomEdge, &painter);
}

ToolWidgetUndocker::ToolWidgetUndocker(ToolWidgetFrame* frame, OverlayWidget* overlay)
    : QWidget(overlay)
    , m_frame(frame)
    , m_overlay(overlay)
{
    setObjectName(QStringLiteral("ToolWidgetUndocker"));
    // The layer covers the overlay, so clicks must pass through it to the panel below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(overlay->rect());
    overlay->installEventFilter(this);
    frame->titleBar()->installEventFilter(this);
}

// The straight distance counts, and the limit itself still keeps the panel docked. With a limit of
// 8, a move by (5, 6) is about 7.8 and stays, one by (6, 6) is about 8.5 and undocks.
bool ToolWidgetUndocker::isBeyondThreshold() const
{
    const QPoint moved = m_lastPosition - m_pressPosition;
    return std::hypot(double(moved.x()), double(moved.y())) > DpiInfo(this).dipToLogicalX(UndockThresholdInDip);
}

// False is returned on every path, so the overlay and the title bar still get their events.
bool ToolWidgetUndocker::eventFilter(QObject* watched, QEvent* event)
{
    ToolWidgetFrame* frame = m_frame.data();
    OverlayWidget* overlay = m_overlay.data();
    if (frame == nullptr || overlay == nullptr)
        return false;
    if (watched == overlay) {
        if (event->type() == QEvent::Resize)
            setGeometry(overlay->rect());
        return false;
    }
    if (watched != frame->titleBar())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // The frame's geometry is in the overlay's coordinates, which the undocker shares because
        // it covers the overlay from its origin.
        m_outline = frame->geometry();
        m_pressPosition = rounded(static_cast<QMouseEvent*>(event)->position());
        m_lastPosition = m_pressPosition;
        raise();
        update();
        break;
    }
    case QEvent::MouseMove: {
        if (m_outline.isNull())
            break;
        const QPoint position = rounded(static_cast<QMouseEvent*>(event)->position());
        // Only the outline moves, so the title bar's own coordinates stay a fixed base for the
        // steps.
        m_outline.translate(position - m_lastPosition);
        m_lastPosition = position;
        update();
        break;
    }
    case QEvent::MouseButtonRelease: {
        // Decided before the reset, which clears the positions that isBeyondThreshold() compares.
        const bool undock = !m_outline.isNull() && isBeyondThreshold();
        const QRect outline = m_outline;
        m_outline = QRect();
        m_pressPosition = QPoint();
        m_lastPosition = QPoint();
        update();
        if (undock) {
            // The frame's border and the title bar lie above the content.
            const DpiInfo dpi(this);
            // An outline at global (200, 100) puts the window at (201, 133) when a dip is one
            // logical pixel.
            const QPoint contentOffset(dpi.dipToLogicalX(1), dpi.dipToLogicalY(33));
            const ToolWidget* toolWidget = frame->toolWidget();
            // The outline includes the border and the title bar, so the panel's own size is used.
            const QSize size = toolWidget != nullptr ? toolWidget->size() : outline.size();
            frame->undock(QRect(overlay->mapToGlobal(outline.topLeft()) + contentOffset, size));
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void ToolWidgetUndocker::paintEvent(QPaintEvent*)
{
    if (m_outline.isNull())
        return;
    const MPalette* palette = MPalette::instance(this);
    QPainter painter(this);
    // The highlight colour tells that a release now would undock.
    painter.setPen(QPen(isBeyondThreshold() ? palette->highlight : palette->gray, 2, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_outline);
}
