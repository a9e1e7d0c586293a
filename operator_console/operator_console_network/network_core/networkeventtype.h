#pragma once

#include <QtGlobal>

/// The kind of a NetworkEvent; it alone tells a receiver which event class to cast to.
class NetworkEventType
{
public:
    enum Value : qint32
    {
        ChatServerNetworkEvent = 0,
        NetworkStateChanged = 1,
        FailToConnect = 2,
        ChannelStateChanged = 3,
        InvalidLoginInfo = 4,
        OperatorLoginError = 5,
        ServerUnavailableError = 6,
        AuthenticationRequired = 7,
    };

    NetworkEventType(Value value)
        : m_value(value)
    { }

    Value value() const { return m_value; }

    bool operator==(const NetworkEventType& other) const = default;

private:
    Value m_value;
};
