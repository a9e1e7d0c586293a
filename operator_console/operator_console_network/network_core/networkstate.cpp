/*
 * Converts a connection state to a name for the log and a plain integer to a state, with a logged
 * substitute for numbers outside the enumeration.
 */
#include "network_core/networkstate.h"

#include <QDebug>

QString NetworkState::name() const
{
    switch (m_value) {
    case SteadyOffline:
        return QStringLiteral("SteadyOffline");
    case TemporaryFailureOffline:
        return QStringLiteral("TemporaryFailureOffline");
    case GettingChatWebConfig:
        return QStringLiteral("GettingChatWebConfig");
    case Connecting:
        return QStringLiteral("Connecting");
    case Authenticating:
        return QStringLiteral("Authenticating");
    case LoggedIn:
        return QStringLiteral("LoggedIn");
    case Reconnecting:
        return QStringLiteral("Reconnecting");
    }
    // Reached only when m_value holds a number that a cast brought in from outside the
    // enumeration.
    qCritical().noquote() << "Unhandled case:" << qint32(m_value);
    return QString::number(qint32(m_value));
}

NetworkState NetworkState::fromInt(int value)
{
    // Relies on the values running from 0 to 6 without a gap; 7 is logged and becomes
    // SteadyOffline.
    if (value >= SteadyOffline && value <= Reconnecting)
        return NetworkState(Value(value));
    qCritical().noquote() << "Unhandled case:" << value;
    return NetworkState(SteadyOffline);
}
