#pragma once

#include "model_events/modelevent.h"

/// The visitor pool finished loading its initial list.
class VisitorPoolLoadingFinishedModelEvent : public ModelEvent
{
public:
    VisitorPoolLoadingFinishedModelEvent()
        : ModelEvent(ModelEventType::VisitorPoolLoadingFinishedModelEvent)
    { }
};
