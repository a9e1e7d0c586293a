/*
 * Carries nothing but its kind, so a receiver reads the permissions from the model, as
 * AccessRestrictionsDialog does.
 */
#pragma once

#include "model_events/modelevent.h"

/// The signed-in operator's permissions changed.
class MyOperatorPermissionsChangedModelEvent : public ModelEvent
{
public:
    MyOperatorPermissionsChangedModelEvent()
        : ModelEvent(ModelEventType::MyOperatorPermissionsChangedModelEvent)
    { }
};
