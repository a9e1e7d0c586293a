/*
 * Carries only the room id; neither the old nor the new settings travel with the event.
 */
#pragma once

#include "model_events/modelevent.h"

/// A room's translation settings were set.
class RoomTranslationSettingsChangedModelEvent : public ModelEvent
{
public:
    RoomTranslationSettingsChangedModelEvent(qint64 roomId)
        : ModelEvent(ModelEventType::RoomTranslationSettingsChangedModelEvent)
        , m_roomId(roomId)
    { }

    const qint64 m_roomId;
};
