#pragma once

#include "network_core/networkeventtype.h"

#include <QString>

// Network events reach their receivers as `const NetworkEvent&` over direct
// connections only, for the duration of the emission. There is no virtual
// function and no run-time type information: a receiver switches on `type`
// and casts to the class of that type. A queued connection would keep only
// the base part.

/// What the connection reports: the base of every network event.
struct NetworkEvent
{
    explicit NetworkEvent(NetworkEventType eventType)
        : type(eventType)
    { }

    NetworkEventType type;
};

/// One event of the chat server, its arguments not yet read.
struct ChatServerNetworkEvent : NetworkEvent
{
    ChatServerNetworkEvent()
        : NetworkEvent(NetworkEventType::ChatServerNetworkEvent)
    { }
    ChatServerNetworkEvent(const QString& eventName, qint64 eventTransactionId, const QString& eventArgsString)
        : NetworkEvent(NetworkEventType::ChatServerNetworkEvent)
        , name(eventName)
        , transactionId(eventTransactionId)
        , argsString(eventArgsString)
    { }

    QString name;
    qint64 transactionId = 0;
    QString argsString;
};

/// The connection state changed; receivers read it from the network.
struct NetworkStateChangedNetworkEvent : NetworkEvent
{
    NetworkStateChangedNetworkEvent()
        : NetworkEvent(NetworkEventType::NetworkStateChanged)
    { }
};

struct FailToConnectNetworkEvent : NetworkEvent
{
    FailToConnectNetworkEvent()
        : NetworkEvent(NetworkEventType::FailToConnect)
    { }
};

/// The HTTP channel's state changed; receivers read it from the network.
struct ChannelStateChangedNetworkEvent : NetworkEvent
{
    ChannelStateChangedNetworkEvent()
        : NetworkEvent(NetworkEventType::ChannelStateChanged)
    { }
};

/// The profile's logins are not fit for signing in.
struct InvalidLoginInfoNetworkEvent : NetworkEvent
{
    InvalidLoginInfoNetworkEvent()
        : NetworkEvent(NetworkEventType::InvalidLoginInfo)
    { }
};

struct OperatorLoginErrorNetworkEvent : NetworkEvent
{
    explicit OperatorLoginErrorNetworkEvent(const QString& errorMessage)
        : NetworkEvent(NetworkEventType::OperatorLoginError)
        , message(errorMessage)
    { }

    /// The error text to show.
    QString message;
};

struct ServerUnavailableErrorNetworkEvent : NetworkEvent
{
    ServerUnavailableErrorNetworkEvent(const QString& errorAccountName, const QString& errorExplanation, const QString& errorMoreInfoUrl)
        : NetworkEvent(NetworkEventType::ServerUnavailableError)
        , accountName(errorAccountName)
        , explanation(errorExplanation)
        , moreInfoUrl(errorMoreInfoUrl)
    { }

    QString accountName;
    QString explanation;
    QString moreInfoUrl;
};

/// The server asks for the login command.
struct AuthenticationRequiredEvent : NetworkEvent
{
    AuthenticationRequiredEvent()
        : NetworkEvent(NetworkEventType::AuthenticationRequired)
    { }
};
