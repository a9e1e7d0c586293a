#pragma once

#include <QString>

/// What the console may have to ask the system's permission for.
class ApplicationPermissionTarget
{
public:
    enum Value : int
    {
        Camera = 0,
        Microphone = 1,
        ScreenRecording = 2,
        /// Posting input events to other applications.
        RemoteControl = 3,
    };

    constexpr ApplicationPermissionTarget(Value value)
        : m_value(value)
    { }

    constexpr Value value() const { return m_value; }
    /// The enumerator's name; a value outside the enumeration logs a critical line and gives its number.
    QString name() const;

    constexpr bool operator==(const ApplicationPermissionTarget& other) const { return m_value == other.m_value; }

private:
    Value m_value;
};
