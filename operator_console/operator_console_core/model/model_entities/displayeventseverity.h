#pragma once

#include <QtGlobal>

/// How a line of the operator's event log is marked.
class DisplayEventSeverity
{
public:
    enum Value : qint32
    {
        /// A missed or ignored visitor call.
        Warn = 0,
        Info = 1,
    };

    DisplayEventSeverity(Value value)
        : m_value(value)
    { }

    bool operator==(const DisplayEventSeverity& other) const = default;

    Value m_value;
};
