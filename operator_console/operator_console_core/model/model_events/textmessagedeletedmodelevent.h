/*
 * Carries the ids only, so a receiver that needs the removed text must have kept it.
 */
#pragma once

#include "model_events/modelevent.h"

/// A message was removed from a room.
class TextMessageDeletedModelEvent : public ModelEvent
{
public:
    // Message id first, then room id.
    TextMessageDeletedModelEvent(qint64 textMessageId, qint64 roomId)
        : ModelEvent(ModelEventType::TextMessageDeletedModelEvent)
        , m_textMessageId(textMessageId)
        , m_roomId(roomId)
    { }

    const qint64 m_textMessageId;
    const qint64 m_roomId;
};
