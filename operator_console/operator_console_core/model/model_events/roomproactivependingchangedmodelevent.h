#pragma once

#include "model_events/modelevent.h"

/// A room's pending chat invitation started or ended.
class RoomProactivePendingChangedModelEvent : public ModelEvent
{
public:
    RoomProactivePendingChangedModelEvent(qint64 roomId)
        : ModelEvent(ModelEventType::RoomProactivePendingChangedModelEvent)
        , m_roomId(roomId)
    { }

    const qint64 m_roomId;
};
