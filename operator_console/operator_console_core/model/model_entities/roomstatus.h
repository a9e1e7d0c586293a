#pragma once

#include <QString>

/// The call state of a room.
class RoomStatus
{
public:
    enum Value : qint32
    {
        Regular = 1,
        VisitorCalling = 2,
        VisitorMissed = 3,
    };

    RoomStatus(Value value)
        : m_value(value)
    { }

    /// An unknown name is logged and taken as Regular.
    static RoomStatus fromName(const QString& name);

    bool operator==(const RoomStatus& other) const = default;

    Value m_value;
};
