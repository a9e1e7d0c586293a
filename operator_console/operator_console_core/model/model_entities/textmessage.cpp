/*
 * Builds chat messages in two forms: the default constructor gives the null message, the other
 * copies its arguments unchanged and clears the null flag. Nothing is validated here, so m_isNull
 * is what tells a missing message from a real one.
 */
#include "model_entities/textmessage.h"

// The strings are not listed because QString starts out null by itself, while the plain numbers
// would be indeterminate without these initialisers.
TextMessage::TextMessage()
    : m_isNull(true)
    , m_textMessageId(0)
    , m_roomId(0)
    , m_authorId(0)
    , m_createdUtcMillis(0)
    , m_updatedUtcMillis(0)
    , m_authorSessionId(0)
    , m_extraValue(0)
    , m_textMessageType(TextMessageType::SystemMessage)
    , m_version(0)
{ }

TextMessage::TextMessage(qint64 textMessageId, qint64 roomId, qint64 authorId, qint64 createdUtcMillis, qint64 updatedUtcMillis,
    qint64 authorSessionId, const QString& nickName, qint64 extraValue, const QString& text, const QString& translatedText,
    const TextMessageType& textMessageType, qint64 version)
    : m_isNull(false)
    , m_textMessageId(textMessageId)
    , m_roomId(roomId)
    , m_authorId(authorId)
    , m_createdUtcMillis(createdUtcMillis)
    , m_updatedUtcMillis(updatedUtcMillis)
    , m_authorSessionId(authorSessionId)
    , m_nickName(nickName)
    , m_extraValue(extraValue)
    , m_text(text)
    , m_translatedText(translatedText)
    , m_textMessageType(textMessageType)
    , m_version(version)
{ }
