/*
 * Searches and filters a message list by scanning it from the front, and sorts it in place by id.
 * Lookups and filters return copies, so changing a result leaves the list as it was.
 */
#include "model_entities/textmessagelist.h"

#include <algorithm>

TextMessage TextMessageList::findByTextMessageId(qint64 textMessageId) const
{
    const int index = indexOfTextMessage(textMessageId);
    // Index 0 is a hit, so only a negative index counts as missing.
    return index < 0 ? TextMessage() : at(index);
}

int TextMessageList::indexOfTextMessage(qint64 textMessageId) const
{
    // The scan does not rely on the id order, so it also works on an unsorted list; with ids 5, 9,
    // 9 a search for 9 gives 1.
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i).m_textMessageId == textMessageId)
            return int(i);
    }
    return -1;
}

QList<qint64> TextMessageList::textMessagesIds() const
{
    QList<qint64> ids;
    ids.reserve(size());
    for (const TextMessage& textMessage : *this)
        ids.append(textMessage.m_textMessageId);
    return ids;
}

void TextMessageList::sortByTextMessageId()
{
    // std::sort is not stable, so messages with equal ids may change places, and indexes taken
    // before the call may no longer fit.
    std::sort(begin(), end(), [](const TextMessage& a, const TextMessage& b) { return a.m_textMessageId < b.m_textMessageId; });
}

TextMessageList TextMessageList::filterByTextMessageType(const TextMessageType& textMessageType) const
{
    TextMessageList result;
    for (const TextMessage& textMessage : *this) {
        if (textMessage.m_textMessageType.m_value == textMessageType.m_value)
            result.append(textMessage);
    }
    return result;
}

TextMessageList TextMessageList::filterByTextMessageAuthorId(qint64 authorId) const
{
    TextMessageList result;
    for (const TextMessage& textMessage : *this) {
        if (textMessage.m_authorId == authorId)
            result.append(textMessage);
    }
    return result;
}
