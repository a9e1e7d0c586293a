/*
 * Converts a presence number into a status and a status into its translated word. Both directions
 * log a value they don't know.
 */
#include "model_entities/operatorpresencestatus.h"

#include "model_entities/msg.h"

#include <QDebug>

using model_entities_impl::Msg;

OperatorPresenceStatus OperatorPresenceStatus::fromInt(int value)
{
    switch (value) {
    case Online:
    case Offline:
    case Away:
        return OperatorPresenceStatus(Value(value));
    }
    qCritical().noquote() << "Unexpected value:" << value;
    return OperatorPresenceStatus(Online);
}

QString OperatorPresenceStatus::displayName() const
{
    switch (m_value) {
    case Online:
        return Msg::online();
    case Offline:
        return Msg::offline();
    case Away:
        return Msg::away();
    }
    // Reached only by a value outside the enumerators, since each case above returns; the bare
    // number then stands in for the word.
    qCritical().noquote() << "Unexpected m_value:" << qint32(m_value);
    return QString::number(qint32(m_value));
}
