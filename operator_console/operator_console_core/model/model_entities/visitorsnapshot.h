#pragma once

#include "model_entities/geolocationinfo.h"
#include "model_entities/referrerinfo.h"
#include "model_entities/useragentinfo.h"
#include "model_entities/visitorcustomfields.h"
#include "model_entities/webpage.h"

#include <QList>
#include <QString>

/// One visitor as a single server update reports it.
class VisitorSnapshot
{
public:
    /// The null snapshot.
    VisitorSnapshot();
    VisitorSnapshot(qint64 visitorId, int presenceStatus, const QString& sessionId, const QString& userAgent, const QString& ipAddress,
        const QString& hostName, const QString& referrer, const QList<WebPage>& pages, const VisitorCustomFields& customFields,
        const GeoLocationInfo& geoLocationInfo, qint64 createdUtcMillis, const UserAgentInfo& userAgentInfo,
        const ReferrerInfo& referrerInfo);

    /// The analyses are left out: they are derived from the User-Agent and referrer texts.
    QString toString() const;

    bool m_isNull;
    qint64 m_visitorId;
    /// Raw wire value; converted only when a visitor takes the snapshot over.
    int m_presenceStatus;
    QString m_sessionId;
    QString m_userAgent;
    QString m_ipAddress;
    QString m_hostName;
    QString m_referrer;
    /// Only the pages reported in this update.
    QList<WebPage> m_pages;
    VisitorCustomFields m_customFields;
    GeoLocationInfo m_geoLocationInfo;
    /// When the visitor arrived on the site.
    qint64 m_createdUtcMillis;
    UserAgentInfo m_userAgentInfo;
    ReferrerInfo m_referrerInfo;
};
