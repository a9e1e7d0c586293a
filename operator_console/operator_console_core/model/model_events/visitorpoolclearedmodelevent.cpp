/*
 * Builds an event without a payload, whose text is the kind's name and empty brackets.
 */
#include "model_events/visitorpoolclearedmodelevent.h"

VisitorPoolClearedModelEvent::VisitorPoolClearedModelEvent()
    : ModelEvent(ModelEventType::VisitorPoolClearedModelEvent)
{ }

QString VisitorPoolClearedModelEvent::toString() const
{
    return type().name() + QLatin1String("[]");
}
