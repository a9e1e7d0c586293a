/*
 * Maps room status names to values by exact, case-sensitive comparison: "Regular" is logged as
 * unexpected, though the fallback gives the same status as "regular".
 */
#include "model_entities/roomstatus.h"

#include <QDebug>

RoomStatus RoomStatus::fromName(const QString& name)
{
    if (name == QLatin1String("regular"))
        return RoomStatus(Regular);
    if (name == QLatin1String("visitor-calling"))
        return RoomStatus(VisitorCalling);
    if (name == QLatin1String("visitor-missed"))
        return RoomStatus(VisitorMissed);
    qCritical().noquote() << "Unexpected name:" << name;
    return RoomStatus(Regular);
}
