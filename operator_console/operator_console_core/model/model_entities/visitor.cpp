/*
 * Keeps a visitor current by folding snapshots into it: update() overwrites the single values but
 * merges the pages into the history. The visit's duration is read from that history and the
 * arrival time, expiry from the moment the page list last changed.
 */
#include "model_entities/visitor.h"

#include <QDateTime>
#include <QDebug>

Visitor::Visitor()
    : m_visitorId(0)
    , m_presenceStatus(VisitorPresenceStatus::NotOnSite)
    , m_createdUtcMillis(0)
{ }

Visitor::Visitor(const VisitorSnapshot& snapshot)
    : m_visitorId(snapshot.m_visitorId)
    , m_presenceStatus(VisitorPresenceStatus::OnSite)
    , m_createdUtcMillis(0)
{
    // update() compares the ids first, so m_visitorId must already hold the snapshot's id here.
    update(snapshot);
}

void Visitor::update(const VisitorSnapshot& snapshot)
{
    // Checked before the first assignment, so a snapshot of another visitor cannot leave this one
    // half changed.
    if (snapshot.m_visitorId != m_visitorId) {
        qCritical().noquote() << "Wrong visitorId";
        return;
    }
    m_presenceStatus = VisitorPresenceStatus::fromInt(snapshot.m_presenceStatus);
    m_sessionId = snapshot.m_sessionId;
    m_userAgent = snapshot.m_userAgent;
    m_ipAddress = snapshot.m_ipAddress;
    m_hostName = snapshot.m_hostName;
    m_referrer = snapshot.m_referrer;
    // Updates carry only the pages since the last one; the history accumulates
    // here, and an update without pages must not keep the visitor alive.
    for (const WebPage& page : snapshot.m_pages)
        m_pages.addOrUpdatePage(page);
    m_customFields = snapshot.m_customFields;
    m_geoLocationInfo = snapshot.m_geoLocationInfo;
    m_createdUtcMillis = snapshot.m_createdUtcMillis;
    m_userAgentInfo = snapshot.m_userAgentInfo;
    m_referrerInfo = snapshot.m_referrerInfo;
}

qint64 Visitor::fullDurationMillis() const
{
    if (m_createdUtcMillis == 0) {
        qWarning().noquote() << "m_createdUtcMillis == 0";
        return 0;
    }
    const WebPage lastPage = m_pages.lastPage();
    if (lastPage.m_isNull) {
        qWarning().noquote() << "lastPage.isNull()";
        return 0;
    }
    // With an arrival at 1000 and a last page seen until 61000 the result is 60000.
    return lastPage.m_lastUtcMillis - m_createdUtcMillis;
}

bool Visitor::hasExpired() const
{
    return hasExpired(QDateTime::currentMSecsSinceEpoch());
}

bool Visitor::hasExpired(qint64 nowUtcMillis) const
{
    // With a last change at 1000000 the visitor is kept at 1300000 and expired at 1300001. A new
    // page list starts at its creation time, so a visitor without pages gets the full period too.
    return m_pages.m_lastChangeUtcMillis + ExpiryMillis < nowUtcMillis;
}
