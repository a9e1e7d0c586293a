#pragma once

#include <QString>

/// How the signed-in operator takes part in a room.
class RoomRelationType
{
public:
    enum Value : qint32
    {
        Talker = 1,
        Monitor = 2,
    };

    RoomRelationType(Value value)
        : m_value(value)
    { }

    /// An unknown name is logged and gives 0, which is neither relation.
    static RoomRelationType fromName(const QString& name);

    /// The wire name; also the key of per-relation window preferences.
    QString name() const;

    bool operator==(const RoomRelationType& other) const = default;

    Value m_value;
};
