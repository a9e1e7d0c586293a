#pragma once

#include <QMetaType>
#include <QString>

class NetworkState;
class OperatorPresenceStatus;
class QDebug;

/// The operator's own state as the views show it: the connection's state,
/// and, once signed in, his presence.
class MyDisplayPresenceStatus
{
public:
    enum Value : int
    {
        Offline = 0,
        ChoosingServer = 1,
        Connecting = 2,
        Reconnecting = 3,
        Authenticating = 4,
        Online = 5,
        Away = 6,
    };

    MyDisplayPresenceStatus() = default;
    MyDisplayPresenceStatus(Value value)
        : m_value(value)
    { }

    /// What the views show for a connection state and the operator's own
    /// presence (read only while signed in).
    static MyDisplayPresenceStatus compose(const NetworkState& networkState, const OperatorPresenceStatus& myPresence);

    Value value() const { return m_value; }
    /// The identifier; a value outside the enumeration is logged and given as its number.
    QString name() const;
    /// The translated text; a value outside the enumeration is logged and gives "Offline".
    QString displayName() const;

    auto operator<=>(const MyDisplayPresenceStatus& other) const = default;

private:
    Value m_value = Offline;
};

QDebug operator<<(QDebug debug, const MyDisplayPresenceStatus& status);

Q_DECLARE_METATYPE(MyDisplayPresenceStatus)
