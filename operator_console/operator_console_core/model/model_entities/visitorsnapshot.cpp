/*
 * Holds the data of one visitor update as plain values and formats it as text. The constructors
 * only store: the presence number stays raw and the pages stay as reported, until
 * Visitor::update() converts the one and merges the other.
 */
#include "model_entities/visitorsnapshot.h"

// The presence number 0 lies outside 1..2, so VisitorPresenceStatus::fromInt() would log it and
// read it as OnSite; check m_isNull before using the value.
VisitorSnapshot::VisitorSnapshot()
    : m_isNull(true)
    , m_visitorId(0)
    , m_presenceStatus(0)
    , m_createdUtcMillis(0)
{ }

VisitorSnapshot::VisitorSnapshot(qint64 visitorId, int presenceStatus, const QString& sessionId, const QString& userAgent,
    const QString& ipAddress, const QString& hostName, const QString& referrer, const QList<WebPage>& pages,
    const VisitorCustomFields& customFields, const GeoLocationInfo& geoLocationInfo, qint64 createdUtcMillis,
    const UserAgentInfo& userAgentInfo, const ReferrerInfo& referrerInfo)
    : m_isNull(false)
    , m_visitorId(visitorId)
    , m_presenceStatus(presenceStatus)
    , m_sessionId(sessionId)
    , m_userAgent(userAgent)
    , m_ipAddress(ipAddress)
    , m_hostName(hostName)
    , m_referrer(referrer)
    , m_pages(pages)
    , m_customFields(customFields)
    , m_geoLocationInfo(geoLocationInfo)
    , m_createdUtcMillis(createdUtcMillis)
    , m_userAgentInfo(userAgentInfo)
    , m_referrerInfo(referrerInfo)
{ }

QString VisitorSnapshot::toString() const
{
    // Keeps a null snapshot from being printed like a real visitor with id 0 and empty fields.
    if (m_isNull)
        return QStringLiteral("VisitorSnapshot[Null]");
    // The pages appear only as a count, while the custom fields are written out in full through
    // their own toString().
    return QLatin1String("VisitorSnapshot[m_visitorId=") + QString::number(m_visitorId) + QLatin1String(", m_presenceStatus=")
        + QString::number(m_presenceStatus) + QLatin1String(", m_sessionId=") + m_sessionId + QLatin1String(", m_userAgent=") + m_userAgent
        + QLatin1String(", m_ipAddress=") + m_ipAddress + QLatin1String(", m_hostName=") + m_hostName + QLatin1String(", m_referrer=")
        + m_referrer + QLatin1String(", m_pages.size()=") + QString::number(m_pages.size()) + QLatin1String(", m_customFields=")
        + m_customFields.toString() + QLatin1String(", m_geoLocationInfo=") + m_geoLocationInfo.toString()
        + QLatin1String(", m_createdUtcMillis=") + QString::number(m_createdUtcMillis) + QLatin1Char(']');
}
