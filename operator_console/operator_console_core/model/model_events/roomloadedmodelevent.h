#pragma once

#include "model_events/modelevent.h"

/// A room's state has been loaded.
class RoomLoadedModelEvent : public ModelEvent
{
public:
    RoomLoadedModelEvent(qint64 roomId)
        : ModelEvent(ModelEventType::RoomLoadedModelEvent)
        , m_roomId(roomId)
    { }

    const qint64 m_roomId;
};
