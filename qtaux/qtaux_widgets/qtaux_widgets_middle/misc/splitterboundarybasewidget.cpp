/*
 * Turns mouse drags on the splitter's seam into shift requests. The watcher reports presses and
 * moves: a press stores its event as the start of the drag, each move emits the distance from the
 * stored event and replaces it, and a release clears it. The splitter answers a request by placing
 * the boundary anew.
 */
#include "qtaux_widgets_middle/misc/splitterboundarybasewidget.h"

#include "qtaux_widgets_middle/misc/splitterwidget.h"

#include <QDebug>
#include <QPainter>

SplitterBoundaryBaseWidget::SplitterBoundaryBaseWidget(SplitterWidget* splitter)
    : QWidget(splitter)
    , m_splitter(splitter)
    , m_watcher(new MouseClickWatcher(this))
{
    m_watcher->setMouseOverTargetCursor(splitter->orientation() == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    connect(
        m_watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this, &SplitterBoundaryBaseWidget::onMouseLeftButtonPressedChanged);
    connect(m_watcher, &MouseClickWatcher::mousePositionChanged, this, &SplitterBoundaryBaseWidget::onMousePositionChanged);
}

void SplitterBoundaryBaseWidget::onMouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event)
{
    if (event.isLeftMouseButtonPressed()) {
        m_lastEvent = event;
        Q_EMIT m_splitter->boundaryDraggingStarted();
    } else {
        m_lastEvent = MouseClickWatcherEvent();
        Q_EMIT m_splitter->boundaryDraggingFinished();
    }
    update();
}

// Global positions are compared because the boundary moves under the mouse with each shift. A
// press at x 100 followed by moves to 103 and 107 asks for shifts of 3 and 4.
void SplitterBoundaryBaseWidget::onMousePositionChanged(const MouseClickWatcherEvent& event)
{
    if (!event.isLeftMouseButtonPressed() || m_lastEvent.isNull)
        return;
    // Each shift counts from the previous move, not from the press.
    const QPoint delta = event.mouseGlobalPosition - m_lastEvent.mouseGlobalPosition;
    qDebug() << "boundary shift" << delta;
    m_lastEvent = event;
    Q_EMIT boundaryShiftRequested(delta);
}

void SplitterBoundaryBaseWidget::paintEvent(QPaintEvent*)
{
    if (!m_watcher->isLeftMouseButtonPressed())
        return;
    QPainter painter(this);
    painter.setOpacity(0.1);
    painter.fillRect(rect(), Qt::black);
}
