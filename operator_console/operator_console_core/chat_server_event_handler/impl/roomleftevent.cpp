/*
 * Removes a room from the pool once the operator no longer talks in it. A room held under another
 * relation, such as Monitor, is kept and a warning is logged.
 */
#include "chat_server_event_handler/impl/roomleftevent.h"

#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void RoomLeftEvent::execute()
{
    qint64 roomId = 0;
    if (!m_args.getInt64(0, &roomId)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    const Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    // With no such room in the pool there is nothing to remove, so the event ends without a log
    // line.
    if (room == nullptr)
        return;
    if (room->roomRelationType == RoomRelationType::Talker) {
        m_model->roomPool->deleteRoom(roomId);
    } else {
        qWarning().noquote() << "Room is not RoomRelationType::Talker, but RoomLeftEvent is with this roomId=" + QString::number(roomId);
    }
}

} // namespace chat_server_event_handler_impl
