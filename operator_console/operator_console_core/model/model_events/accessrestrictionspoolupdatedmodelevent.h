/*
 * Defines an event without payload: a receiver learns that the addresses changed, not which.
 */
#pragma once

#include "model_events/modelevent.h"

/// The blocked addresses changed.
class AccessRestrictionsPoolUpdatedModelEvent : public ModelEvent
{
public:
    AccessRestrictionsPoolUpdatedModelEvent()
        : ModelEvent(ModelEventType::AccessRestrictionsPoolUpdatedModelEvent)
    { }
};
