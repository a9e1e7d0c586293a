/*
 * Wraps the severity enum in a small value type with a name and a checked conversion from
 * integers.
 */
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/// Severity of one log event; a lower value is more severe.
class LogSeverity
{
public:
    enum Value
    {
        // Keep the numbers contiguous, since fromInt() accepts whatever lies between Fatal and
        // Debug.
        Fatal = 0,
        Critical = 1,
        Warning = 2,
        Info = 3,
        Debug = 4
    };

    // Not explicit, so a bare LogSeverity::Warning converts by itself.
    constexpr LogSeverity(Value value = Fatal)
        : m_value(value)
    { }

    constexpr Value value() const { return m_value; }
    QString name() const;

    static LogSeverity fromInt(int value);
    static QList<LogSeverity> all();

    constexpr bool operator==(const LogSeverity& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const LogSeverity& other) const { return m_value != other.m_value; }

private:
    Value m_value;
};

Q_DECLARE_METATYPE(LogSeverity)
