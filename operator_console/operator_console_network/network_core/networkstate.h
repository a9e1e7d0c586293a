#pragma once

#include <QString>

/// The state of the connection to the chat server, as every view shows it.
class NetworkState
{
public:
    enum Value : qint32
    {
        SteadyOffline = 0,
        TemporaryFailureOffline = 1,
        GettingChatWebConfig = 2,
        Connecting = 3,
        Authenticating = 4,
        LoggedIn = 5,
        Reconnecting = 6,
    };

    NetworkState(Value value)
        : m_value(value)
    { }

    Value value() const { return m_value; }
    /// A value outside the enumeration is logged and named by its number.
    QString name() const;
    bool isOffline() const { return m_value == SteadyOffline || m_value == TemporaryFailureOffline; }
    /// Reconnecting counts as online: the operator stays signed in meanwhile.
    bool isOnline() const { return m_value == LoggedIn || m_value == Reconnecting; }

    /// A value outside the enumeration is logged and taken as SteadyOffline.
    static NetworkState fromInt(int value);

    bool operator==(const NetworkState& other) const = default;

private:
    Value m_value;
};
