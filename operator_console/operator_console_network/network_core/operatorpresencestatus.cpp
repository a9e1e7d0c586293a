/*
 * Names a presence status for the log and builds one from a plain integer, logging numbers it does
 * not know.
 */
#include "network_core/operatorpresencestatus.h"

#include <QDebug>

QString OperatorPresenceStatus::name() const
{
    switch (m_value) {
    case Online:
        return QStringLiteral("Online");
    case Offline:
        return QStringLiteral("Offline");
    case Away:
        return QStringLiteral("Away");
    }
    qCritical().noquote() << "Unhandled case:" << qint32(m_value);
    return QString::number(qint32(m_value));
}

OperatorPresenceStatus OperatorPresenceStatus::fromInt(int value)
{
    // The values start at 1, so a 0 counts as unknown too and yields Offline.
    switch (value) {
    case Online:
    case Offline:
    case Away:
        return OperatorPresenceStatus(Value(value));
    }
    qCritical().noquote() << "Unhandled case:" << value;
    return OperatorPresenceStatus(Offline);
}
