/*
 * Applies an edit to a message the model already holds. The arguments are read first, then the
 * room and the stored message are looked up; a failure at one of these steps is logged and leaves
 * the model as it was. The new texts are converted by the rules for the stored message's type, and
 * a full replacement is handed to the room's message pool.
 */
#include "chat_server_event_handler/impl/messageupdatedevent.h"

#include "chat_server_event_handler/impl/serverhtmltounicodeconverter.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void MessageUpdatedEvent::execute()
{
    qint64 roomId = 0;
    qint64 textMessageId = 0;
    qint64 version = 0;
    qint64 updatedUtcMillis = 0;
    QString text;
    QString translatedText;
    if (!m_args.getInt64(0, &roomId) || !m_args.getInt64(1, &textMessageId) || !m_args.getInt64(2, &version)
        || !m_args.getInt64(3, &updatedUtcMillis) || !m_args.getString(4, &text) || !m_args.getString(5, &translatedText)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }

    Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qWarning().noquote() << "Room not found by roomId=" + QString::number(roomId);
        return;
    }
    const TextMessage old = room->textMessagePool->findTextMessageByTextMessageId(textMessageId);
    if (old.m_isNull) {
        qWarning().noquote() << "TextMessage not found by textMessageId=" + QString::number(textMessageId);
        return;
    }
    // The event carries no message type, so the stored message decides whether the new texts are
    // treated as system markup.
    const bool isSystem = old.m_textMessageType == TextMessageType::SystemMessage;
    text = ServerHtmlToUnicodeConverter::convertMessageText(text, isSystem);
    translatedText = ServerHtmlToUnicodeConverter::convertMessageText(translatedText, isSystem);
    // Only the update time, the two texts and the version come from the event; ids, author,
    // creation time, extra value and type are carried over.
    room->textMessagePool->updateTextMessage(TextMessage(old.m_textMessageId, old.m_roomId, old.m_authorId, old.m_createdUtcMillis,
        updatedUtcMillis, old.m_authorSessionId, old.m_nickName, old.m_extraValue, text, translatedText, old.m_textMessageType, version));
}

} // namespace chat_server_event_handler_impl
