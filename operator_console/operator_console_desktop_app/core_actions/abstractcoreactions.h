#pragma once

#include "view_context/coreactions.h"

class ViewContext;

/// Makes the action set of a profile.
class AbstractCoreActions : public CoreActions
{
public:
    static CoreActions* createImpl(ViewContext* viewContext, QObject* parent);

    explicit AbstractCoreActions(QObject* parent)
        : CoreActions(parent)
    { }
};
