#pragma once

#include <QString>

/// The operator's presence as the login and presence commands carry it.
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

    Value value() const { return m_value; }
    QString name() const;

    /// An unknown value is logged and taken as Offline.
    static OperatorPresenceStatus fromInt(int value);

    bool operator==(const OperatorPresenceStatus& other) const = default;

private:
    Value m_value;
};
