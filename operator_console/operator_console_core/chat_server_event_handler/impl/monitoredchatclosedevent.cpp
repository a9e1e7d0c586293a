/*
 * Removes a room from the pool when the chat behind it, which the operator only watched, has
 * ended. An unreadable id, an unknown room or a room held under another relation is logged, and
 * nothing is removed.
 */
#include "chat_server_event_handler/impl/monitoredchatclosedevent.h"

#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void MonitoredChatClosedEvent::execute()
{
    qint64 roomId = 0;
    if (!m_args.getInt64(0, &roomId)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    const Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qWarning().noquote() << "Room not found by roomId=" + QString::number(roomId);
        return;
    }
    // A room held as Talker must outlive this event, so the relation is checked before the
    // deletion.
    if (room->roomRelationType == RoomRelationType::Monitor) {
        m_model->roomPool->deleteRoom(room->roomId);
    } else {
        qWarning().noquote() << "Room is not RoomRelationType::Monitor, but MonitoredChatClosedEvent is with this roomId="
                + QString::number(roomId);
    }
}

} // namespace chat_server_event_handler_impl
