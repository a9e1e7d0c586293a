/*
 * Removes a message from the pool of its room; bad arguments or an unknown room are logged and
 * change nothing.
 */
#include "chat_server_event_handler/impl/messagedeletedevent.h"

#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void MessageDeletedEvent::execute()
{
    // The room id comes first and the message id second, the reverse of MessageCreatedEvent. Both
    // are qint64, so a swap would compile unnoticed.
    qint64 roomId = 0;
    qint64 textMessageId = 0;
    if (!m_args.getInt64(0, &roomId) || !m_args.getInt64(1, &textMessageId)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qWarning().noquote() << "Room not found by roomId=" + QString::number(roomId) + ". Probably room has been deleted.";
        return;
    }
    room->textMessagePool->removeTextMessageByTextMessageId(textMessageId);
}

} // namespace chat_server_event_handler_impl
