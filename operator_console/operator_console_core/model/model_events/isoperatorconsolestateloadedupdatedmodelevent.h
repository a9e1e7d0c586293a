#pragma once

#include "model_events/modelevent.h"

/// The console's signed-in state has been loaded.
class IsOperatorConsoleStateLoadedUpdatedModelEvent : public ModelEvent
{
public:
    IsOperatorConsoleStateLoadedUpdatedModelEvent()
        : ModelEvent(ModelEventType::IsOperatorConsoleStateLoadedUpdatedModelEvent)
    { }
};
