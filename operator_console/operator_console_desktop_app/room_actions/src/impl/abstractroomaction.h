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
