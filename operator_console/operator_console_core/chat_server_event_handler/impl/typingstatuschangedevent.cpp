/*
 * Shows who is typing in a room by storing the names as one ready text. For a room not in the pool
 * the event is dropped with a debug line.
 */
#include "chat_server_event_handler/impl/typingstatuschangedevent.h"

#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void TypingStatusChangedEvent::execute()
{
    qint64 roomId = 0;
    QString nickNames;
    if (!m_args.getInt64(0, &roomId) || !m_args.getString(1, &nickNames)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qDebug().noquote() << "Room not fond by roomId=" + QString::number(roomId);
        return;
    }
    // The text replaces the earlier one instead of adding to it, so the server has to send all
    // current names each time.
    room->setTypingNickNames(nickNames);
}

} // namespace chat_server_event_handler_impl
