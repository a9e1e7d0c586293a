#pragma once

#include "model_events/modelevent.h"

/// A room has left the room pool.
class RoomDeletedModelEvent : public ModelEvent
{
public:
    RoomDeletedModelEvent(qint64 roomId)
        : ModelEvent(ModelEventType::RoomDeletedModelEvent)
        , m_roomId(roomId)
    { }

    const qint64 m_roomId;
};
