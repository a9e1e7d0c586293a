/*
 * Adds a message from the server to the pool of its room. All arguments are read before anything
 * else happens, then both texts are converted from the server's HTML, and the room is looked up
 * last. Bad arguments or an unknown room end in a log entry and leave the model unchanged.
 */
#include "chat_server_event_handler/impl/messagecreatedevent.h"

#include "chat_server_event_handler/impl/serverhtmltounicodeconverter.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void MessageCreatedEvent::execute()
{
    qint64 textMessageId = 0;
    qint64 roomId = 0;
    qint64 createdUtcMillis = 0;
    qint64 authorSessionId = 0;
    QString nickName;
    qint64 extraValue = 0;
    QString text;
    QString typeName;
    qint64 authorId = 0;
    qint64 updatedUtcMillis = 0;
    QString translatedText;
    qint64 version = 0;
    // Arguments 8 and 9 carry nothing the console uses.
    if (!m_args.getInt64(0, &textMessageId) || !m_args.getInt64(1, &roomId) || !m_args.getInt64(2, &createdUtcMillis)
        || !m_args.getInt64(3, &authorSessionId) || !m_args.getString(4, &nickName) || !m_args.getInt64(5, &extraValue)
        || !m_args.getString(6, &text) || !m_args.getString(7, &typeName) || !m_args.getInt64(10, &authorId)
        || !m_args.getInt64(11, &updatedUtcMillis) || !m_args.getString(12, &translatedText) || !m_args.getInt64(13, &version)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    nickName = nickName.trimmed();
    const TextMessageType type = TextMessageType::fromName(typeName.trimmed());
    // Needed before the texts are converted, because the converter is told whether the message is
    // a system message.
    const bool isSystem = type == TextMessageType::SystemMessage;
    text = ServerHtmlToUnicodeConverter::convertMessageText(text, isSystem);
    translatedText = ServerHtmlToUnicodeConverter::convertMessageText(translatedText, isSystem);

    Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        // A warning only, as a message may still arrive for a room that is gone from the pool.
        qWarning().noquote() << "Room not found by roomId=" + QString::number(roomId) + ". Probably room has been deleted.";
        return;
    }
    // The insertion is left to the pool, which must keep a room's messages in ascending id order
    // with each id once; the fuzz target checks this after every event.
    room->textMessagePool->createTextMessage(TextMessage(textMessageId, roomId, authorId, createdUtcMillis, updatedUtcMillis,
        authorSessionId, nickName, extraValue, text, translatedText, type, version));
}

} // namespace chat_server_event_handler_impl
