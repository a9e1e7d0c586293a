#pragma once

#include <QImage>
#include <QString>

/// The site a visitor came from, as the referrer analysis named it.
class ReferrerInfo
{
public:
    /// Nothing analysed, null icon.
    ReferrerInfo();
    ReferrerInfo(const QString& displayName, const QImage& icon, const QString& searchPhrase);

    bool m_isNull;
    QString m_displayName;
    QImage m_icon;
    /// Set when the referrer is a search engine.
    QString m_searchPhrase;
};
