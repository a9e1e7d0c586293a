#pragma once

#include <QColor>
#include <QCursor>
#include <QObject>
#include <QPoint>

class QDebug;
class QWidget;

/// One snapshot of the pointer and buttons as a MouseClickWatcher saw them.
class MouseClickWatcherEvent
{
public:
    MouseClickWatcherEvent() = default;
    MouseClickWatcherEvent(bool isMouseOverTarget, Qt::MouseButtons buttons, const QPoint& localPosition, const QPoint& globalPosition);

    bool isLeftMouseButtonPressed() const { return mouseButtonsPressed.testFlag(Qt::LeftButton); }

    bool isNull = true;
    bool isMouseOverTarget = false;
    Qt::MouseButtons mouseButtonsPressed = Qt::NoButton;
    QPoint mouseLocalPosition { -1, -1 };
    QPoint mouseGlobalPosition { -1, -1 };
};

Q_DECLARE_METATYPE(MouseClickWatcherEvent)

QDebug operator<<(QDebug debug, const MouseClickWatcherEvent& event);

/// Gives any widget one hover, press and click behaviour: takes over its hover
/// and mouse-button events, reports changes, shows a cursor while hovered and
/// can tint the widget's background while hovered or pressed.
class MouseClickWatcher : public QObject
{
    Q_OBJECT

public:
    explicit MouseClickWatcher(QWidget* target);
    ~MouseClickWatcher() override;

    QWidget* target() const { return m_target; }
    bool isMouseOverTarget() const { return m_isMouseOverTarget; }
    bool isLeftMouseButtonPressed() const { return m_buttons.testFlag(Qt::LeftButton); }

    void setMouseOverTargetCursor(const QCursor& cursor);
    void setLeftMouseButtonClickOnPressEnabled(bool enabled);
    void setTargetBackgroundHighlightOnMouseHoverEnabled(bool enabled);
    void setTargetBackgroundHighlightOnMouseLeftButtonPressEnabled(bool enabled);
    /// Re-delivers what the watcher observes to the target as plain Qt events.
    void setSignalsPropagationEnabled(bool enabled);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void mouseOverTargetEnteredOrLeaved(const MouseClickWatcherEvent& event);
    void mousePositionChanged(const MouseClickWatcherEvent& event);
    void mouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event);
    void mouseRightButtonPressedChanged(const MouseClickWatcherEvent& event);
    void mouseLeftButtonClicked(const MouseClickWatcherEvent& event);
    void mouseRightButtonClicked(const MouseClickWatcherEvent& event);

private:
    bool handleEvent(QEvent* event);
    bool updateTargetMouseOverStateFrom(const QPointF& globalPosition);
    void handleHover(QEvent* event);
    void handleButton(QEvent* event);
    void updateTargetBackgroundColor();

    QWidget* m_target; // Not owned: the watcher is its child.
    QByteArray m_targetClassName;
    bool m_isMouseOverTarget = false;
    QCursor m_cursor { Qt::ArrowCursor };
    Qt::MouseButtons m_buttons = Qt::NoButton;
    bool m_clickOnPress = false;
    QColor m_backgroundColor { Qt::transparent };
    bool m_highlightOnHover = false;
    bool m_highlightOnPress = false;
};

namespace qtaux_widgets_base_impl {

/// Turns a watcher's observations back into hover and mouse events of its
/// target, for targets whose own mouse handling must keep working.
class MouseClickWatcherQtEventsInterpreter : public QObject
{
    Q_OBJECT

public:
    explicit MouseClickWatcherQtEventsInterpreter(MouseClickWatcher* watcher);

private Q_SLOTS:
    void onMouseOverTargetEnteredOrLeaved(const MouseClickWatcherEvent& event);
    void onMouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event);
    void onMousePositionChanged(const MouseClickWatcherEvent& event);

private:
    MouseClickWatcher* m_watcher; // Not owned: the interpreter is its child.
    MouseClickWatcherEvent m_lastEvent;
};

} // namespace qtaux_widgets_base_impl
