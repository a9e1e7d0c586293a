/*
 * Keeps a list of messages sorted by id and finds them by binary search. Creating, updating and
 * removing each adjust the list first, then the running count of visitor messages, and emit
 * modelEvent last, so listeners see the finished state. A new message from another operator
 * session or a visitor also raises the unread count of its room, which is looked up through the
 * model. The list is a public member, so code that changes it directly must keep both the order
 * and the visitor count right.
 */
#include "model_core/textmessagepool.h"

#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "model_events/textmessagedeletedmodelevent.h"
#include "model_events/textmessageupdatedmodelevent.h"

#include <QDebug>

#include <algorithm>

TextMessagePool::TextMessagePool(Model* model)
    : QObject(model)
    , m_model(model)
{ }

// With ids 3 and 7 held, 9 is appended, while 5 finds the position of 7 and goes in at index 1. A
// second 7 returns early, before any counter changes or an event is sent.
void TextMessagePool::createTextMessage(const TextMessage& textMessage)
{
    const qint64 id = textMessage.m_textMessageId;
    // Messages arrive mostly in id order: appending is the common case.
    if (textMessageList.isEmpty() || textMessageList.constLast().m_textMessageId < id) {
        textMessageList.append(textMessage);
    } else {
        const auto position = lowerBound(id);
        if (position != textMessageList.cend() && position->m_textMessageId == id)
            return;
        textMessageList.insert(position - textMessageList.cbegin(), textMessage);
    }
    countVisitorTextMessage(textMessage, 1);

    // Messages of the operator's own session do not count as incoming.
    if (textMessage.m_authorSessionId != m_model->m_myOperatorSessionId)
        incrementRoomNewIncomingMessagesCount(textMessage.m_roomId);
    Q_EMIT modelEvent(TextMessageCreatedModelEvent(id, textMessage.m_roomId));
}

void TextMessagePool::updateTextMessage(const TextMessage& textMessage)
{
    const qsizetype index = indexOf(textMessage.m_textMessageId);
    if (index < 0) {
        qDebug().noquote() << "TextMessage not found by textMessageId: " + QString::number(textMessage.m_textMessageId);
        return;
    }
    // The type may change with the update, so the old message is counted out and the new one in: a
    // visitor message that becomes a system message takes the count from 1 to 0.
    countVisitorTextMessage(textMessageList.at(index), -1);
    textMessageList[index] = textMessage;
    countVisitorTextMessage(textMessage, 1);
    Q_EMIT modelEvent(TextMessageUpdatedModelEvent(textMessage.m_textMessageId, textMessage.m_roomId));
}

void TextMessagePool::removeTextMessageByTextMessageId(qint64 textMessageId)
{
    const qsizetype index = indexOf(textMessageId);
    if (index < 0) {
        qDebug().noquote() << "TextMessage not found by textMessageId: " + QString::number(textMessageId);
        return;
    }
    // The removed message is kept because its type is needed for the count and its room id for the
    // event.
    const TextMessage removed = textMessageList.takeAt(index);
    countVisitorTextMessage(removed, -1);
    Q_EMIT modelEvent(TextMessageDeletedModelEvent(removed.m_textMessageId, removed.m_roomId));
}

void TextMessagePool::incrementRoomNewIncomingMessagesCount(qint64 roomId)
{
    Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(roomId);
        return;
    }
    // Messages that arrive while the room's state loads are history.
    if (room->m_isRoomStateLoaded)
        ++room->newIncomingMessagesCount;
}

TextMessage TextMessagePool::findTextMessageByTextMessageId(qint64 textMessageId) const
{
    const qsizetype index = indexOf(textMessageId);
    return index < 0 ? TextMessage() : textMessageList.at(index);
}

TextMessage TextMessagePool::findLastHumanTextMessage() const
{
    // Ids ascend, so the first match from the back is the newest.
    for (auto it = textMessageList.crbegin(); it != textMessageList.crend(); ++it) {
        if (!(it->m_textMessageType == TextMessageType::SystemMessage))
            return *it;
    }
    return TextMessage();
}

QList<qint64> TextMessagePool::textMessagesIds() const
{
    return textMessageList.textMessagesIds();
}

// Gives the first message whose id is not below the one asked for, or cend() when all are lower.
// The binary search relies on the ascending order.
TextMessageList::const_iterator TextMessagePool::lowerBound(qint64 textMessageId) const
{
    return std::lower_bound(textMessageList.cbegin(), textMessageList.cend(), textMessageId,
        [](const TextMessage& message, qint64 id) { return message.m_textMessageId < id; });
}

qsizetype TextMessagePool::indexOf(qint64 textMessageId) const
{
    // The end must be ruled out before the position is read. With ids 3 and 7, asking for 5 lands
    // on 7 and asking for 9 lands on the end; both give -1.
    const auto position = lowerBound(textMessageId);
    if (position == textMessageList.cend() || position->m_textMessageId != textMessageId)
        return -1;
    return position - textMessageList.cbegin();
}

void TextMessagePool::countVisitorTextMessage(const TextMessage& textMessage, int delta)
{
    if (textMessage.m_textMessageType == TextMessageType::VisitorMessage)
        m_visitorTextMessagesCount += delta;
}
