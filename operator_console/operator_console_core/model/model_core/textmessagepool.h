#pragma once

#include "model_entities/textmessagelist.h"
#include "model_events/modelevent.h"

#include <QObject>

class Model;

/// A room's messages in ascending id order, ids unique. Counts on the room the
/// messages of others that arrive once the room's state has loaded.
class TextMessagePool : public QObject
{
    Q_OBJECT

public:
    explicit TextMessagePool(Model* model);

    /// A message already held is ignored; one with a lower id than the last is sorted in.
    void createTextMessage(const TextMessage& textMessage);
    /// Replaces every field of the message with the same id.
    void updateTextMessage(const TextMessage& textMessage);
    void removeTextMessageByTextMessageId(qint64 textMessageId);
    void incrementRoomNewIncomingMessagesCount(qint64 roomId);
    /// A copy, or the null message.
    TextMessage findTextMessageByTextMessageId(qint64 textMessageId) const;
    /// The newest message that is not a system message, or the null message.
    TextMessage findLastHumanTextMessage() const;
    QList<qint64> textMessagesIds() const;
    /// Whether a visitor wrote here; the room's name depends on it.
    bool hasVisitorTextMessages() const { return m_visitorTextMessagesCount > 0; }

    TextMessageList textMessageList;

Q_SIGNALS:
    void modelEvent(const ModelEvent& event);

private:
    /// Where a message with that id is or would go.
    TextMessageList::const_iterator lowerBound(qint64 textMessageId) const;
    /// The index of the message with that id, else -1.
    qsizetype indexOf(qint64 textMessageId) const;
    void countVisitorTextMessage(const TextMessage& textMessage, int delta);

    Model* m_model; // Not owned.
    qsizetype m_visitorTextMessagesCount = 0;
};
