#pragma once

#include <QString>

/// Who wrote a chat message.
class TextMessageType
{
public:
    enum Value : qint32
    {
        SystemMessage = 0,
        VisitorMessage = 1,
        OperatorMessage = 2,
    };

    TextMessageType(Value value)
        : m_value(value)
    { }

    /// An unknown name is logged and taken as SystemMessage.
    static TextMessageType fromName(const QString& name);

    bool operator==(const TextMessageType& other) const = default;

    Value m_value;
};
