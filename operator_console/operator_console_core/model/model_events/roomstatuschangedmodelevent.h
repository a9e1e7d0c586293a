/*
 * Carries a room id with the status after and before the change, so a receiver needs no memory of
 * the old one.
 */
#pragma once

#include "model_entities/roomstatus.h"
#include "model_events/modelevent.h"

/// A room's call state changed.
class RoomStatusChangedModelEvent : public ModelEvent
{
public:
    // New before old: both have one type, so a swap compiles.
    RoomStatusChangedModelEvent(qint64 roomId, const RoomStatus& newRoomStatus, const RoomStatus& oldRoomStatus)
        : ModelEvent(ModelEventType::RoomStatusChangedModelEvent)
        , m_roomId(roomId)
        , m_newRoomStatus(newRoomStatus)
        , m_oldRoomStatus(oldRoomStatus)
    { }

    const qint64 m_roomId;
    const RoomStatus m_newRoomStatus;
    const RoomStatus m_oldRoomStatus;
};
