#pragma once

#include "model_events/modelevent.h"

/// The lines of a room shown as not delivered changed.
class UndeliveredTextMessagesChangedModelEvent : public ModelEvent
{
public:
    UndeliveredTextMessagesChangedModelEvent(qint64 roomId)
        : ModelEvent(ModelEventType::UndeliveredTextMessagesChangedModelEvent)
        , m_roomId(roomId)
    { }

    const qint64 m_roomId;
};
