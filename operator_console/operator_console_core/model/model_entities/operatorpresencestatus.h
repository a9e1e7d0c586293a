#pragma once

#include <QString>

/// The presence of an operator of the company. The controller also signs in
/// and announces the own presence with its number (online or away only).
class OperatorPresenceStatus
{
public:
    enum Value : qint32
    {
        Online = 1,
        Offline = 2,
        Away = 3,
    };

    OperatorPresenceStatus(Value value)
        : m_value(value)
    { }

    /// A number outside 1..3 is logged and taken as Online.
    static OperatorPresenceStatus fromInt(int value);

    /// The translated word for the status.
    QString displayName() const;

    bool operator==(const OperatorPresenceStatus& other) const = default;

    Value m_value;
};
