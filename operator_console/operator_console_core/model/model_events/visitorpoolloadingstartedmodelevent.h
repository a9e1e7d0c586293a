#pragma once

#include "model_events/modelevent.h"

/// The visitor pool started loading its initial list.
class VisitorPoolLoadingStartedModelEvent : public ModelEvent
{
public:
    VisitorPoolLoadingStartedModelEvent()
        : ModelEvent(ModelEventType::VisitorPoolLoadingStartedModelEvent)
    { }
};
