/*
 * Carries only the room id; the event does not say which talkers came or went.
 */
#pragma once

#include "model_events/modelevent.h"

/// A room's talkers changed.
class TalkersUpdatedModelEvent : public ModelEvent
{
public:
    TalkersUpdatedModelEvent(qint64 roomId)
        : ModelEvent(ModelEventType::TalkersUpdatedModelEvent)
        , m_roomId(roomId)
    { }

    const qint64 m_roomId;
};
