/*
 * Builds a filled-in address value and renders all its fields, the null flag included, as one
 * text.
 */
#include "network_profile/networkprofileurlconfig.h"

#include "qtaux_core_base/tostringhelper.h"

// Gives a non-null value whatever the arguments, even an empty address or port 0, which are stored
// as they come. The null value comes from the default constructor, which leaves m_isNull true.
NetworkProfileUrlConfig::NetworkProfileUrlConfig(
    const QString& address, int port, const QString& hostHeader, const QString& pathPrefix, bool isSslSecured)
    : m_isNull(false)
    , m_address(address)
    , m_port(port)
    , m_hostHeader(hostHeader)
    , m_pathPrefix(pathPrefix)
    , m_isSslSecured(isSslSecured)
{ }

QString NetworkProfileUrlConfig::toString() const
{
    ToStringHelper h(QStringLiteral("NetworkProfileUrlConfig"));
    h.append(QStringLiteral("m_isNull"), m_isNull);
    h.append(QStringLiteral("m_address"), m_address);
    h.append(QStringLiteral("m_port"), QString::number(m_port));
    h.append(QStringLiteral("m_hostHeader"), m_hostHeader);
    h.append(QStringLiteral("m_pathPrefix"), m_pathPrefix);
    h.append(QStringLiteral("m_isSslSecured"), m_isSslSecured);
    return h.toString();
}
