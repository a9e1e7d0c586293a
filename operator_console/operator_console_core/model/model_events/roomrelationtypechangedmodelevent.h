/*
 * Carries a room id with the relation after and before the change, so a receiver can tell which
 * transition took place.
 */
#pragma once

#include "model_entities/roomrelationtype.h"
#include "model_events/modelevent.h"

/// The signed-in operator's relation to a room changed.
class RoomRelationTypeChangedModelEvent : public ModelEvent
{
public:
    // The new value comes before the old one; swapped arguments would still compile.
    RoomRelationTypeChangedModelEvent(
        qint64 roomId, const RoomRelationType& newRoomRelationType, const RoomRelationType& oldRoomRelationType)
        : ModelEvent(ModelEventType::RoomRelationTypeChangedModelEvent)
        , m_roomId(roomId)
        , m_newRoomRelationType(newRoomRelationType)
        , m_oldRoomRelationType(oldRoomRelationType)
    { }

    const qint64 m_roomId;
    const RoomRelationType m_newRoomRelationType;
    const RoomRelationType m_oldRoomRelationType;
};
