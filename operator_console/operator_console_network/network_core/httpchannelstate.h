#pragma once

#include <QString>

/// The state of the HTTP channel beneath the connection: which of the event
/// stream and polling are in use.
class HttpChannelState
{
public:
    enum Value : qint32
    {
        Idle = 0,
        StreamStart = 1,
        Stream = 2,
        StreamAndPoll = 3,
        Poll = 4,
        Fail = 5,
    };

    HttpChannelState(Value value)
        : m_value(value)
    { }

    Value value() const { return m_value; }
    /// A value outside the enumeration is logged and named by its number.
    QString name() const;
    bool isPollEnabled() const { return m_value == StreamAndPoll || m_value == Poll; }
    bool isStreamEnabled() const { return m_value == StreamStart || m_value == Stream || m_value == StreamAndPoll; }
    bool isAlive() const { return isPollEnabled() || isStreamEnabled(); }

    /// A value outside the enumeration is logged and taken as Idle.
    static HttpChannelState fromInt(int value);

    bool operator==(const HttpChannelState& other) const = default;

private:
    Value m_value;
};
