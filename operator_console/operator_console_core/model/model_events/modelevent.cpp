/*
 * Stores an event's type and builds the default log text from its name.
 */
#include "model_events/modelevent.h"

ModelEvent::ModelEvent(const ModelEventType& type)
    : m_type(type)
{ }

ModelEvent::~ModelEvent() = default;

QString ModelEvent::toString() const
{
    return m_type.name() + QLatin1String("[..]");
}
