#pragma once

#include <QtGlobal>

/// A visitor's relation to the operator's chats; computed by the model, never sent.
class VisitorChatStatus
{
public:
    enum Value : qint32
    {
        NoChat = 0,
        /// In a room where the operator is a talker.
        InMyChat = 1,
        /// In a monitored room, or in a room the model does not hold.
        InOtherChat = 2,
    };

    VisitorChatStatus(const Value& value)
        : m_value(value)
    { }

    bool operator==(const VisitorChatStatus& other) const = default;

    Value m_value;
};
