#pragma once

#include <QString>

/// The kind of a piece of chat text: plain text or one of three kinds of link.
class HrefTokenType
{
public:
    enum Value : int
    {
        TextNormal = 0,
        /// A URL that starts with a scheme.
        Url = 1,
        /// An address without a scheme that starts with "www." (or "ww", a digit and ".").
        WwwUrl = 2,
        EmailAddress = 3,
    };

    constexpr HrefTokenType(Value value = TextNormal)
        : m_value(value)
    { }

    constexpr Value value() const { return m_value; }
    /// The enumerator's name; a value outside the enumeration logs a critical line and gives its number.
    QString name() const;

    constexpr bool operator==(const HrefTokenType& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const HrefTokenType& other) const { return m_value != other.m_value; }

private:
    Value m_value;
};
