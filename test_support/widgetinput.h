#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse input sent straight to a widget, as a window system delivers it: the
// pointer arrives, then the button goes down and up. Widgets that take their
// clicks through a MouseClickWatcher need the arrival to count the click.
// And the deferred deletions that widgets ask for, run without an event loop.
namespace widget_input {

inline void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& local)
{
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

/// At `local`, or the widget's centre when it is null.
inline void click(QWidget* target, QPoint local = QPoint())
{
    if (local.isNull())
        local = target->rect().center();
    sendMouse(target, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, local);
    sendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, local);
    sendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, local);
}

/// Runs the deleteLater() calls made so far and those they make in turn, a
/// chain of holders a few links deep.
inline void deliverDeferredDeletes()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace widget_input
