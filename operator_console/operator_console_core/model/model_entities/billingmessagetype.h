#pragma once

#include <QString>

/// The kind of an account notice of the service.
class BillingMessageType
{
public:
    enum Value : qint32
    {
        /// Not a notice type: the value of an empty or unreadable notice.
        Undefined = 0,
        Default = 1,
        /// Shown in preference to the default notice.
        Custom = 2,
    };

    BillingMessageType(Value value)
        : m_value(value)
    { }

    /// Any other name, "undefined" included, is logged and gives Undefined.
    static BillingMessageType fromName(const QString& name);

    bool operator==(const BillingMessageType& other) const = default;

    Value m_value;
};
