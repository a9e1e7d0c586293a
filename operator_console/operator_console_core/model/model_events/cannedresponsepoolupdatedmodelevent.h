/*
 * Defines an event that carries only its type, not which canned responses changed.
 */
#pragma once

#include "model_events/modelevent.h"

/// The canned responses changed.
class CannedResponsePoolUpdatedModelEvent : public ModelEvent
{
public:
    CannedResponsePoolUpdatedModelEvent()
        : ModelEvent(ModelEventType::CannedResponsePoolUpdatedModelEvent)
    { }
};
