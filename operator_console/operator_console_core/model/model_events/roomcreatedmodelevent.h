#pragma once

#include "model_events/modelevent.h"

/// A room is new in the room pool.
class RoomCreatedModelEvent : public ModelEvent
{
public:
    RoomCreatedModelEvent(qint64 roomId)
        : ModelEvent(ModelEventType::RoomCreatedModelEvent)
        , m_roomId(roomId)
    { }

    const qint64 m_roomId;
};
