/*
 * Filters a widget's events and condenses them into a hover state, a set of held buttons and a
 * background tint, reporting changes as signals. eventFilter() hands each accepted event to
 * handleEvent(), which passes hover changes to handleHover() and presses and releases to
 * handleButton(). Pointer moves, and geometry changes with no button held, are also checked
 * against the target's visible area and can synthesize the missing enter or leave. The interpreter
 * at the end listens to the signals and sends plain Qt events back to the target, whose own
 * handlers otherwise miss what the filter consumed.
 */
#include "qtaux_widgets_base/mouseclickwatcher.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QWidget>

namespace {

QPoint rounded(const QPointF& point)
{
    return QPoint(qtaux_gui_impl::roundHalfAwayFromZero(point.x()), qtaux_gui_impl::roundHalfAwayFromZero(point.y()));
}

} // namespace

MouseClickWatcherEvent::MouseClickWatcherEvent(
    bool isMouseOverTarget, Qt::MouseButtons buttons, const QPoint& localPosition, const QPoint& globalPosition)
    : isNull(false)
    , isMouseOverTarget(isMouseOverTarget)
    , mouseButtonsPressed(buttons)
    , mouseLocalPosition(localPosition)
    , mouseGlobalPosition(globalPosition)
{ }

QDebug operator<<(QDebug debug, const MouseClickWatcherEvent& event)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MouseClickWatcherEvent("
                    << "isNull=" << (event.isNull ? "true" : "false")
                    << ", isMouseOverTarget=" << (event.isMouseOverTarget ? "true" : "false")
                    << ", mouseButtonsPressed=" << event.mouseButtonsPressed << ", mouseLocalPosition=" << event.mouseLocalPosition
                    << ", mouseGlobalPosition=" << event.mouseGlobalPosition << ")";
    return debug;
}

MouseClickWatcher::MouseClickWatcher(QWidget* target)
    : QObject(target)
    , m_target(target)
{
    // Lets queued connections carry the signals' argument type.
    qRegisterMetaType<MouseClickWatcherEvent>();
    // Qt sends hover events only to widgets with this attribute, and the hover state rests on
    // them.
    target->setAttribute(Qt::WA_Hover, true);
    target->installEventFilter(this);
}

// When the target itself is being destroyed, QWidget's destructor deletes its children while its
// own part still exists, so these calls still reach a QWidget.
MouseClickWatcher::~MouseClickWatcher()
{
    m_target->setAttribute(Qt::WA_Hover, false);
    m_target->setCursor(Qt::ArrowCursor);
    m_target->removeEventFilter(this);
}

void MouseClickWatcher::setMouseOverTargetCursor(const QCursor& cursor)
{
    // Bitmap cursors share one shape whatever their picture, so an equal shape proves nothing for
    // them and they are set again.
    if (cursor.shape() == m_cursor.shape() && cursor.shape() != Qt::BitmapCursor)
        return;
    m_cursor = cursor;
    // Outside the target the cursor is only stored; handleHover() applies it on the next enter.
    if (m_isMouseOverTarget)
        m_target->setCursor(m_cursor);
}

void MouseClickWatcher::setLeftMouseButtonClickOnPressEnabled(bool enabled)
{
    m_clickOnPress = enabled;
}

void MouseClickWatcher::setTargetBackgroundHighlightOnMouseHoverEnabled(bool enabled)
{
    if (m_highlightOnHover == enabled)
        return;
    m_highlightOnHover = enabled;
    // The paint branch of handleEvent() reads the flag, so a tint already on screen goes away only
    // with a repaint.
    m_target->update();
}

void MouseClickWatcher::setTargetBackgroundHighlightOnMouseLeftButtonPressEnabled(bool enabled)
{
    if (m_highlightOnPress == enabled)
        return;
    m_highlightOnPress = enabled;
    m_target->update();
}

void MouseClickWatcher::setSignalsPropagationEnabled(bool enabled)
{
    // The interpreter's presence as a direct child is the on/off state. Enabling twice adds no
    // second one, which would deliver each event to the target twice.
    auto* existing = findChild<qtaux_widgets_base_impl::MouseClickWatcherQtEventsInterpreter*>(QString(), Qt::FindDirectChildrenOnly);
    if (enabled && existing == nullptr)
        new qtaux_widgets_base_impl::MouseClickWatcherQtEventsInterpreter(this);
    else if (!enabled && existing != nullptr)
        existing->deleteLater();
}

bool MouseClickWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target)
        return false;
    // A target half destroyed has another dynamic class than the one recorded:
    // its events are no longer safe to act on.
    const char* className = m_target->metaObject()->className();
    // The name is taken at the first event that finds the target visible. A watcher made in a base
    // class's constructor would see that base's name there, and later events would then fail the
    // comparison and be swallowed.
    if (m_targetClassName.isEmpty()) {
        if (!m_target->isVisible())
            return false;
        m_targetClassName = className;
    } else if (m_targetClassName != className) {
        return true;
    }
    return handleEvent(event);
}

// Returns true to keep the event from the target. The first switch also serves disabled targets,
// so hover tracking goes on for them; buttons and painting come after the enabled check.
bool MouseClickWatcher::handleEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // The target can move or change size under a resting pointer, which brings no mouse move
        // to learn from.
        if (m_buttons == Qt::NoButton)
            updateTargetMouseOverStateFrom(QCursor::pos());
        return false;
    case QEvent::MouseMove:
    case QEvent::HoverMove: {
        const auto* pointerEvent = static_cast<QSinglePointEvent*>(event);
        // A change of state has already reported the position through handleHover(), so reporting
        // it here would double it.
        if (updateTargetMouseOverStateFrom(pointerEvent->globalPosition()))
            return true;
        const bool hoverMove = event->type() == QEvent::HoverMove;
        // Inside the target only hover moves count, outside only mouse moves, so a movement that
        // arrives as both is reported once. A drag that has left the target gives false == false
        // for its MouseMove and is still reported.
        if (m_isMouseOverTarget == hoverMove) {
            Q_EMIT mousePositionChanged(MouseClickWatcherEvent(
                m_isMouseOverTarget, m_buttons, rounded(pointerEvent->position()), rounded(pointerEvent->globalPosition())));
        }
        return true;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        handleHover(event);
        return true;
    default:
        break;
    }

    // Must precede the enabled check: a target just disabled would return there and keep its tint.
    if (event->type() == QEvent::EnabledChange)
        updateTargetBackgroundColor();
    if (!m_target->isEnabled())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto* mouseEvent = static_cast<QMouseEvent*>(event);
        // Qt makes these out of touch events; they are swallowed without touching the button
        // state.
        if (mouseEvent->source() == Qt::MouseEventSynthesizedByQt)
            return true;
        if (mouseEvent->button() != Qt::LeftButton && mouseEvent->button() != Qt::RightButton)
            return false;
        handleButton(event);
        return true;
    }
    case QEvent::Paint:
        // Fills beneath the target's own drawing, which follows because the event is passed on.
        // The painter ends with this block, before the target opens its own.
        if (m_highlightOnHover || m_highlightOnPress) {
            QPainter painter(m_target);
            painter.fillRect(m_target->rect(), m_backgroundColor);
        }
        return false;
    default:
        return false;
    }
}

void MouseClickWatcher::handleHover(QEvent* event)
{
    const bool enter = event->type() == QEvent::HoverEnter;
    if (m_isMouseOverTarget == enter)
        return;
    m_isMouseOverTarget = enter;
    // Leaving with the left button held keeps the cursor, so it does not change in mid-drag.
    if (enter || m_buttons.testFlag(Qt::LeftButton))
        m_target->setCursor(m_cursor);
    else
        m_target->setCursor(Qt::ArrowCursor);
    updateTargetBackgroundColor();
    const auto* hoverEvent = static_cast<QHoverEvent*>(event);
    const MouseClickWatcherEvent watcherEvent(
        m_isMouseOverTarget, m_buttons, rounded(hoverEvent->position()), rounded(hoverEvent->globalPosition()));
    Q_EMIT mousePositionChanged(watcherEvent);
    Q_EMIT mouseOverTargetEnteredOrLeaved(watcherEvent);
}

void MouseClickWatcher::handleButton(QEvent* event)
{
    const auto* mouseEvent = static_cast<QMouseEvent*>(event);
    const Qt::MouseButtons previous = m_buttons;
    // buttons() already includes a button just pressed and lacks one just released, so comparing
    // it with the previous set finds the edge.
    m_buttons = mouseEvent->buttons();
    const MouseClickWatcherEvent watcherEvent(
        m_isMouseOverTarget, m_buttons, rounded(mouseEvent->position()), rounded(mouseEvent->globalPosition()));
    const bool leftBefore = previous.testFlag(Qt::LeftButton);
    const bool leftNow = m_buttons.testFlag(Qt::LeftButton);
    const bool rightBefore = previous.testFlag(Qt::RightButton);
    const bool rightNow = m_buttons.testFlag(Qt::RightButton);
    // Reported before the hover check, so listeners learn of a release outside the target although
    // it makes no click.
    if (leftBefore != leftNow)
        Q_EMIT mouseLeftButtonPressedChanged(watcherEvent);
    if (rightBefore != rightNow)
        Q_EMIT mouseRightButtonPressedChanged(watcherEvent);
    updateTargetBackgroundColor();
    if (!m_isMouseOverTarget)
        return;
    if (mouseEvent->button() == Qt::RightButton) {
        // A right click comes on release whatever m_clickOnPress says. For the left button, a
        // press goes from false to true and clicks only with m_clickOnPress; the release, true to
        // false, clicks only without it.
        if (rightBefore && !rightNow)
            Q_EMIT mouseRightButtonClicked(watcherEvent);
    } else if (m_clickOnPress ? (!leftBefore && leftNow) : (leftBefore && !leftNow)) {
        Q_EMIT mouseLeftButtonClicked(watcherEvent);
    }
}

bool MouseClickWatcher::updateTargetMouseOverStateFrom(const QPointF& globalPosition)
{
    const QPoint local = rounded(m_target->mapFromGlobal(globalPosition));
    // The visible region leaves out clipped parts and is empty for a hidden widget, which
    // therefore never counts as hovered.
    const bool inside = m_target->visibleRegion().contains(local);
    if (inside == m_isMouseOverTarget)
        return false;
    QHoverEvent hover(inside ? QEvent::HoverEnter : QEvent::HoverLeave, QPointF(local), globalPosition, QPointF(local), Qt::NoModifier,
        QPointingDevice::primaryPointingDevice());
    // Goes through the filter so that the class name check applies to the synthesized event too.
    eventFilter(m_target, &hover);
    return true;
}

// Reads the hover and button state, so callers update those first. Hovered and pressed with both
// highlights on combines the faint tint (alpha 16 of 255) twice; a disabled target gets plain
// transparent.
void MouseClickWatcher::updateTargetBackgroundColor()
{
    QColor color(Qt::transparent);
    if (m_target->isEnabled()) {
        QColor tint = MPalette::instance(m_target)->isDark() ? QColor(Qt::white) : QColor(Qt::black);
        tint.setAlpha(16);
        if (m_isMouseOverTarget && m_highlightOnHover)
            color = ColorUtil::combineColors(color, tint);
        if (m_buttons.testFlag(Qt::LeftButton) && m_highlightOnPress)
            color = ColorUtil::combineColors(color, tint);
    }
    if (color != m_backgroundColor) {
        m_backgroundColor = color;
        m_target->update();
    }
}

namespace qtaux_widgets_base_impl {

namespace {

// Straight to the target's event(), past its event filters: the watcher must
// not see its own re-delivered events again.
void deliver(QWidget* target, QEvent* event)
{
    // event() is protected in QWidget but public in QObject; being virtual, the call still ends in
    // the target's override.
    static_cast<QObject*>(target)->event(event);
}

} // namespace

MouseClickWatcherQtEventsInterpreter::MouseClickWatcherQtEventsInterpreter(MouseClickWatcher* watcher)
    : QObject(watcher)
    , m_watcher(watcher)
{
    // Direct connections run the target's handlers inside the emission, before the watcher has
    // finished with the original event.
    connect(watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this,
        &MouseClickWatcherQtEventsInterpreter::onMouseOverTargetEnteredOrLeaved, Qt::DirectConnection);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this,
        &MouseClickWatcherQtEventsInterpreter::onMouseLeftButtonPressedChanged, Qt::DirectConnection);
    connect(watcher, &MouseClickWatcher::mousePositionChanged, this, &MouseClickWatcherQtEventsInterpreter::onMousePositionChanged,
        Qt::DirectConnection);
}

void MouseClickWatcherQtEventsInterpreter::onMouseOverTargetEnteredOrLeaved(const MouseClickWatcherEvent& event)
{
    QHoverEvent hover(event.isMouseOverTarget ? QEvent::HoverEnter : QEvent::HoverLeave, QPointF(event.mouseLocalPosition),
        QPointF(event.mouseGlobalPosition), QPointF(m_lastEvent.mouseLocalPosition), Qt::NoModifier);
    // Replaced only after the hover event above has taken the old position. Leaving resets it, so
    // the first hover event delivered afterwards has (-1, -1) as its old position.
    m_lastEvent = event.isMouseOverTarget ? event : MouseClickWatcherEvent();
    deliver(m_watcher->target(), &hover);
}

void MouseClickWatcherQtEventsInterpreter::onMouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event)
{
    // Delivered before the watcher's click signal, since handleButton() emits the press change
    // first.
    QMouseEvent mouse(event.isLeftMouseButtonPressed() ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
        QPointF(event.mouseLocalPosition), QPointF(event.mouseGlobalPosition), Qt::LeftButton, event.mouseButtonsPressed,
        QGuiApplication::keyboardModifiers());
    deliver(m_watcher->target(), &mouse);
}

void MouseClickWatcherQtEventsInterpreter::onMousePositionChanged(const MouseClickWatcherEvent& event)
{
    // With the left button held the target gets mouse moves even from outside its area, as in a
    // normal Qt drag; otherwise it gets hover moves, and only while the pointer is over it.
    if (event.isLeftMouseButtonPressed()) {
        QMouseEvent mouse(QEvent::MouseMove, QPointF(event.mouseLocalPosition), QPointF(event.mouseGlobalPosition), Qt::LeftButton,
            event.mouseButtonsPressed, QGuiApplication::keyboardModifiers());
        deliver(m_watcher->target(), &mouse);
    } else if (event.isMouseOverTarget) {
        QHoverEvent hover(QEvent::HoverMove, QPointF(event.mouseLocalPosition), QPointF(event.mouseGlobalPosition),
            QPointF(m_lastEvent.mouseLocalPosition), Qt::NoModifier);
        m_lastEvent = event;
        deliver(m_watcher->target(), &hover);
    }
}

} // namespace qtaux_widgets_base_impl
