#pragma once

/// Where the proxy settings come from.
class NetworkProxySettingsSource
{
public:
    /// Sized as an int, so that a number from outside the list is a value
    /// that the switches over it can log.
    enum Value : int
    {
        SystemSettings = 0,
        DirectConnection = 1,
        CustomProxyServer = 2,
    };

    NetworkProxySettingsSource(Value value = SystemSettings)
        : m_value(value)
    { }

    Value value() const { return m_value; }
    bool operator==(const NetworkProxySettingsSource& other) const { return m_value == other.m_value; }
    bool operator!=(const NetworkProxySettingsSource& other) const { return m_value != other.m_value; }

    /// A number outside the enumeration logs a critical line and gives SystemSettings.
    static NetworkProxySettingsSource fromInt(int intValue);

private:
    Value m_value;
};
