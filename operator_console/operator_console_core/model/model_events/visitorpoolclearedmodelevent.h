#pragma once

#include "model_events/modelevent.h"

/// The visitor pool forgot every visitor.
class VisitorPoolClearedModelEvent : public ModelEvent
{
public:
    VisitorPoolClearedModelEvent();

    QString toString() const override;
};
