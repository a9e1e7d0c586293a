#pragma once

#include "model_entities/textmessagetype.h"

#include <QString>

/// One chat message. An edit replaces only the texts, the update time and the version.
class TextMessage
{
public:
    /// The null message: a system message of version 0.
    TextMessage();
    TextMessage(qint64 textMessageId, qint64 roomId, qint64 authorId, qint64 createdUtcMillis, qint64 updatedUtcMillis,
        qint64 authorSessionId, const QString& nickName, qint64 extraValue, const QString& text, const QString& translatedText,
        const TextMessageType& textMessageType, qint64 version);

    bool m_isNull;
    qint64 m_textMessageId;
    qint64 m_roomId;
    /// The operator number when an operator wrote it.
    qint64 m_authorId;
    qint64 m_createdUtcMillis;
    qint64 m_updatedUtcMillis;
    /// Tells own messages from others'.
    qint64 m_authorSessionId;
    QString m_nickName;
    /// Carried unchanged, also through edits.
    qint64 m_extraValue;
    /// Plain text; the server's HTML is decoded before it gets here.
    QString m_text;
    /// Empty when there is no translation.
    QString m_translatedText;
    TextMessageType m_textMessageType;
    qint64 m_version;
};
