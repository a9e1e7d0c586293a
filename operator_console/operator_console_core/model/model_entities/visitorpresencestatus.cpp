/*
 * Converts a raw presence number into a VisitorPresenceStatus, letting only the enumerated values
 * reach the cast.
 */
#include "model_entities/visitorpresencestatus.h"

#include <QDebug>

VisitorPresenceStatus VisitorPresenceStatus::fromInt(int value)
{
    switch (value) {
    case OnSite:
    case NotOnSite:
        return VisitorPresenceStatus(Value(value));
    }
    qCritical().noquote() << "Unexpected intValue:" << value;
    return VisitorPresenceStatus(OnSite);
}
