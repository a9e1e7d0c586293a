/*
 * Maps relation names to values and back through one shared pair of constants, so both directions
 * agree on the spelling. The comparison is case-sensitive.
 */
#include "model_entities/roomrelationtype.h"

#include <QDebug>

namespace {

const QLatin1String NameTalker("talker");
const QLatin1String NameMonitor("monitor");

} // namespace

RoomRelationType RoomRelationType::fromName(const QString& name)
{
    if (name == NameTalker)
        return RoomRelationType(Talker);
    if (name == NameMonitor)
        return RoomRelationType(Monitor);
    qCritical().noquote() << "Unexpected name:" << name;
    // Deliberately no relation: a room of an unknown kind must match neither list.
    return RoomRelationType(Value(0));
}

QString RoomRelationType::name() const
{
    switch (m_value) {
    case Talker:
        return NameTalker;
    case Monitor:
        return NameMonitor;
    }
    // The 0 that fromName() gives for an unknown name ends up here: it is logged once more and
    // named "0".
    qCritical().noquote() << "Unexpected m_value:" << qint32(m_value);
    return QString::number(qint32(m_value));
}
