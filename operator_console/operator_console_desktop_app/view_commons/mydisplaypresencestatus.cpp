/*
 * Reduces the connection state and the operator's presence to the one status the views show.
 * compose() lets the connection decide first and looks at the presence only in LoggedIn, so a lost
 * connection hides an earlier Online or Away. name() gives fixed identifiers, while displayName()
 * takes translated texts from Msg.
 */
#include "view_commons/mydisplaypresencestatus.h"

#include "model_entities/operatorpresencestatus.h"
#include "network_core/networkstate.h"
#include "view_commons/msg.h"

#include <QDebug>

MyDisplayPresenceStatus MyDisplayPresenceStatus::compose(const NetworkState& networkState, const OperatorPresenceStatus& myPresence)
{
    // There is no default branch, so a compiler can warn when a new network state is not handled
    // here.
    switch (networkState.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        return Offline;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
        return Connecting;
    case NetworkState::Authenticating:
        return Authenticating;
    case NetworkState::Reconnecting:
        return Reconnecting;
    case NetworkState::LoggedIn:
        switch (myPresence.m_value) {
        case OperatorPresenceStatus::Online:
            return Online;
        // Until the server has told the own presence, the model keeps it offline.
        case OperatorPresenceStatus::Offline:
            return Authenticating;
        case OperatorPresenceStatus::Away:
            return Away;
        }
        // A presence outside the three cases leaves the inner switch here and ends in the log line
        // below, which names the network state and not the presence.
        break;
    }
    qCritical().noquote() << "Unhandled case:" << networkState.name();
    return Offline;
}

QString MyDisplayPresenceStatus::name() const
{
    switch (m_value) {
    case Offline:
        return QStringLiteral("Offline");
    case ChoosingServer:
        return QStringLiteral("ChoosingServer");
    case Connecting:
        return QStringLiteral("Connecting");
    case Reconnecting:
        return QStringLiteral("Reconnecting");
    case Authenticating:
        return QStringLiteral("Authenticating");
    case Online:
        return QStringLiteral("Online");
    case Away:
        return QStringLiteral("Away");
    }
    qCritical().noquote() << "Unexpected case:" << int(m_value);
    return QString::number(int(m_value));
}

QString MyDisplayPresenceStatus::displayName() const
{
    switch (m_value) {
    case Offline:
        return Msg::offline();
    case ChoosingServer:
        return Msg::choosing_server();
    case Connecting:
        return Msg::connecting();
    case Reconnecting:
        return Msg::reconnecting();
    case Authenticating:
        return Msg::authenticating();
    case Online:
        return Msg::online();
    case Away:
        return Msg::away();
    }
    // For a value outside the enumeration name() logs as well, so one call leaves two messages.
    qCritical().noquote() << "Unexpected case:" << name();
    return Msg::offline();
}

QDebug operator<<(QDebug debug, const MyDisplayPresenceStatus& status)
{
    QDebugStateSaver saver(debug);
    // Prints the number and not the name: Online appears as 5. The saver gives the caller's
    // spacing back afterwards.
    debug.nospace() << int(status.value());
    return debug;
}
