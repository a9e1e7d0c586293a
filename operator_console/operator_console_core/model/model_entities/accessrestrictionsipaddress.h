#pragma once

#include <QString>

/// One blocked visitor IP address.
class AccessRestrictionsIpAddress
{
public:
    AccessRestrictionsIpAddress(const QString& ipAddress, const QString& comment);

    bool m_isNull;
    QString m_ipAddress;
    /// What the operator wrote when blocking it; the web API calls it the description.
    QString m_comment;
};
