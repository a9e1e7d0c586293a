/*
 * Names a new message by its id and its room's id, without the text.
 */
#pragma once

#include "model_events/modelevent.h"

/// A message is new in a room.
class TextMessageCreatedModelEvent : public ModelEvent
{
public:
    // Message id first; both are qint64, so a swap compiles.
    TextMessageCreatedModelEvent(qint64 textMessageId, qint64 roomId)
        : ModelEvent(ModelEventType::TextMessageCreatedModelEvent)
        , m_textMessageId(textMessageId)
        , m_roomId(roomId)
    { }

    const qint64 m_textMessageId;
    const qint64 m_roomId;
};
