#pragma once

#include "model_events/modelevent.h"

/// The signed-in operator's presence changed; the new one is in the model.
class MyOperatorPresenceStatusChangedModelEvent : public ModelEvent
{
public:
    MyOperatorPresenceStatusChangedModelEvent()
        : ModelEvent(ModelEventType::MyOperatorPresenceStatusChangedModelEvent)
    { }
};
