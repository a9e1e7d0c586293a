#pragma once

#include "model_entities/geolocationinfo.h"
#include "model_entities/referrerinfo.h"
#include "model_entities/useragentinfo.h"
#include "model_entities/visitorcustomfields.h"
#include "model_entities/visitorpresencestatus.h"
#include "model_entities/visitorsnapshot.h"
#include "model_entities/webpagelist.h"

#include <QString>

/// A visitor as the visitor pool keeps it: the latest snapshot's data with the
/// pages of all snapshots so far.
class Visitor
{
public:
    /// A visitor whose pages have not changed for longer than this is dropped.
    static constexpr qint64 ExpiryMillis = 300000;

    /// Id 0, not on site, nothing known.
    Visitor();
    /// On site, then takes the snapshot over.
    explicit Visitor(const VisitorSnapshot& snapshot);

    /// Takes over a snapshot of the same visitor; one of another visitor is
    /// logged and changes nothing.
    void update(const VisitorSnapshot& snapshot);
    /// From arrival to the last moment on the last page; 0 (with a warning) when either is unknown.
    qint64 fullDurationMillis() const;
    bool hasExpired() const;
    /// As hasExpired(), at the given time.
    bool hasExpired(qint64 nowUtcMillis) const;

    qint64 m_visitorId;
    VisitorPresenceStatus m_presenceStatus;
    QString m_sessionId;
    QString m_userAgent;
    QString m_ipAddress;
    QString m_hostName;
    QString m_referrer;
    WebPageList m_pages;
    VisitorCustomFields m_customFields;
    GeoLocationInfo m_geoLocationInfo;
    qint64 m_createdUtcMillis;
    UserAgentInfo m_userAgentInfo;
    ReferrerInfo m_referrerInfo;
};
