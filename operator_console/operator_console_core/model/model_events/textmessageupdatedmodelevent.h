/*
 * Carries the ids only, with neither the old nor the new text.
 */
#pragma once

#include "model_events/modelevent.h"

/// A message of a room was edited.
class TextMessageUpdatedModelEvent : public ModelEvent
{
public:
    // Message id first, as in the other message events.
    TextMessageUpdatedModelEvent(qint64 textMessageId, qint64 roomId)
        : ModelEvent(ModelEventType::TextMessageUpdatedModelEvent)
        , m_textMessageId(textMessageId)
        , m_roomId(roomId)
    { }

    const qint64 m_textMessageId;
    const qint64 m_roomId;
};
