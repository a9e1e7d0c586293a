#pragma once

#include "model_entities/textmessage.h"

#include <QList>

/// A room's messages; the message pool keeps it sorted by id.
class TextMessageList : public QList<TextMessage>
{
public:
    using QList<TextMessage>::QList;

    /// A copy of the first message with that id, else the null message.
    TextMessage findByTextMessageId(qint64 textMessageId) const;
    /// The index of the first message with that id, else -1.
    int indexOfTextMessage(qint64 textMessageId) const;
    QList<qint64> textMessagesIds() const;
    void sortByTextMessageId();
    TextMessageList filterByTextMessageType(const TextMessageType& textMessageType) const;
    /// Compares m_authorId, not the author's session.
    TextMessageList filterByTextMessageAuthorId(qint64 authorId) const;
};
