/*
 * Carries the room id but not the name, so a receiver has to look the new name up.
 */
#pragma once

#include "model_events/modelevent.h"

/// A room's display name changed.
class RoomDisplayNameChangedModelEvent : public ModelEvent
{
public:
    RoomDisplayNameChangedModelEvent(qint64 roomId)
        : ModelEvent(ModelEventType::RoomDisplayNameChangedModelEvent)
        , m_roomId(roomId)
    { }

    const qint64 m_roomId;
};
