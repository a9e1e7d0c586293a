/*
 * Passes a status, sent by name, on to the matching room. Both arguments must be readable before
 * the room is looked up.
 */
#include "chat_server_event_handler/impl/roomstatuschangedevent.h"

#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void RoomStatusChangedEvent::execute()
{
    qint64 roomId = 0;
    QString statusName;
    if (!m_args.getInt64(0, &roomId) || !m_args.getString(1, &statusName)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        // The room may already be gone, for example deleted after another operator accepted the
        // call; the event is then dropped.
        qDebug().noquote() << "Room not found by roomId=" + QString::number(roomId);
        return;
    }
    room->setRoomStatus(RoomStatus::fromName(statusName));
}

} // namespace chat_server_event_handler_impl
