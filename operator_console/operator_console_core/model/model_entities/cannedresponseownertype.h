#pragma once

#include <QtGlobal>

/// Whose canned response it is.
class CannedResponseOwnerType
{
public:
    enum Value : qint32
    {
        CompanyOwner = 1,
        DepartmentOwner = 2,
        OperatorOwner = 3,
    };

    CannedResponseOwnerType(Value value)
        : m_value(value)
    { }

    /// A number outside 1..3 is logged and taken as CompanyOwner.
    static CannedResponseOwnerType fromInt(int value);

    bool operator==(const CannedResponseOwnerType& other) const = default;

    Value m_value;
};
