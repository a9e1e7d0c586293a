/*
 * Defines an event without payload, so a receiver must fetch the notices itself.
 */
#pragma once

#include "model_events/modelevent.h"

/// The account notices changed.
class BillingMessagesChangedModelEvent : public ModelEvent
{
public:
    BillingMessagesChangedModelEvent()
        : ModelEvent(ModelEventType::BillingMessagesChangedModelEvent)
    { }
};
