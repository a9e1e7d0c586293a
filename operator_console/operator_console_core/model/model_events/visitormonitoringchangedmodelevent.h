#pragma once

#include "model_events/modelevent.h"

/// Visitor monitoring was switched; the new state is in the visitor pool.
class VisitorMonitoringChangedModelEvent : public ModelEvent
{
public:
    VisitorMonitoringChangedModelEvent()
        : ModelEvent(ModelEventType::VisitorMonitoringChangedModelEvent)
    { }
};
