#pragma once

/// The answer to a permission: not asked yet, refused or restricted, or allowed.
class ApplicationPermissionStatus
{
public:
    enum Value : int
    {
        NotDetermined = 0,
        Denied = 1,
        Granted = 2,
    };

    constexpr ApplicationPermissionStatus(Value value)
        : m_value(value)
    { }

    constexpr Value value() const { return m_value; }

    constexpr bool operator==(const ApplicationPermissionStatus& other) const { return m_value == other.m_value; }

private:
    Value m_value;
};
