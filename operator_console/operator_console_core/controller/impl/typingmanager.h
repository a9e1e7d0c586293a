#pragma once

#include <QObject>
#include <QPointer>

class ControllerNeeds;
class QTimer;
class Room;

namespace controller_impl {

/// Tells the server whether the operator is typing in one room: at the first
/// edit, again while the typing goes on, and that it stopped after a pause or
/// a send. Lives as a child of its room.
class TypingManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int ServiceIntervalMillis = 1000;
    /// A pause at least this long ends the typing notice.
    static constexpr qint64 TypingTimeoutMillis = 2001;
    /// While the typing goes on, the notice is repeated after this long.
    static constexpr qint64 TypingRepeatMillis = 25001;

    static TypingManager* getOrCreateInstance(ControllerNeeds* controllerNeeds, Room* room);

    void onTextEdited();
    void onMessageSent();
    bool isTyping() const { return m_isTyping; }

public Q_SLOTS:
    void onService();

private:
    TypingManager(ControllerNeeds* controllerNeeds, Room* room);

    void sendTypingCommand();

    // Not owned. The manager lives with its room in the model, which may
    // outlast the controller and its needs by a few timer ticks.
    QPointer<ControllerNeeds> m_pControllerNeeds;
    Room* m_pRoom; // Not owned (the parent).
    bool m_isTyping = false;
    qint64 m_lastTextEditedMillis = 0;
    qint64 m_lastTypingCommandSentMillis = 0;
    QTimer* m_pTimer; // Owned (child).
};

} // namespace controller_impl
