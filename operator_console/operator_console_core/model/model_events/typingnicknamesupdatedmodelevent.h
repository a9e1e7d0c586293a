#pragma once

#include "model_events/modelevent.h"

/// The names typing in a room changed.
class TypingNickNamesUpdatedModelEvent : public ModelEvent
{
public:
    TypingNickNamesUpdatedModelEvent(qint64 roomId)
        : ModelEvent(ModelEventType::TypingNickNamesUpdatedModelEvent)
        , m_roomId(roomId)
    { }

    const qint64 m_roomId;
};
