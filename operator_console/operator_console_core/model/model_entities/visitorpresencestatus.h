#pragma once

#include <QtGlobal>

/// Whether a visitor is on the company's web site.
class VisitorPresenceStatus
{
public:
    enum Value : qint32
    {
        OnSite = 1,
        NotOnSite = 2,
    };

    VisitorPresenceStatus(Value value)
        : m_value(value)
    { }

    /// A number outside 1..2 is logged and taken as OnSite.
    static VisitorPresenceStatus fromInt(int value);

    bool operator==(const VisitorPresenceStatus& other) const = default;

    Value m_value;
};
