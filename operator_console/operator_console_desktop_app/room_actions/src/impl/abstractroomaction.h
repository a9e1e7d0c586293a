#pragma once

#include <QAction>

class Room;
class ViewContext;

namespace room_actions_impl {

/// An action on one room: enabled while the room exists, disabled for good
/// once the room object goes. The room is looked up afresh on every use.
class AbstractRoomAction : public QAction
{
public:
    /// The room id of the set that stands for no room (the Room menu's
    /// while no room is open).
    static constexpr qint64 NoRoomId = -1;

    /// Logs a room that is gone at the critical level; the set for no room
    /// has nothing to report.
    static void logRoomNotFound(qint64 roomId);

    AbstractRoomAction(qint64 roomId, ViewContext* viewContext, const QString& text, QObject* parent);

    qint64 roomId() const { return m_roomId; }

protected:
    /// Null when the room is gone.
    Room* findRoom() const;
    void disable();

    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.
};

} // namespace room_actions_impl
