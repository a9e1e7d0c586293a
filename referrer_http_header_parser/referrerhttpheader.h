#pragma once

#include <QImage>
#include <QString>

/// What the referrer analysis makes of a visitor's Referer: the kind of site,
/// its display name and icon, and the search phrase typed into it.
class ReferrerHttpHeader
{
public:
    enum ReferrerType : qint32
    {
        Empty = 0,
        SearchEngine = 1,
        SocialNetwork = 2,
        Advertisement = 3,
        MailService = 4,
        TopSite = 5,
        UnknownSite = 6,
    };

    /// The null value; parse() never returns it.
    ReferrerHttpHeader() = default;
    ReferrerHttpHeader(ReferrerType type, const QString& host, const QString& iconPath, const QImage& icon, const QString& displayName,
        const QString& searchPhrase, bool isSecure);

    bool isNull() const { return m_isNull; }
    ReferrerType type() const { return m_type; }
    /// Fully decoded; empty when the text has none.
    const QString& host() const { return m_host; }
    const QString& iconPath() const { return m_iconPath; }
    const QImage& icon() const { return m_icon; }
    const QString& displayName() const { return m_displayName; }
    const QString& searchPhrase() const { return m_searchPhrase; }
    bool isSecure() const { return m_isSecure; }

private:
    bool m_isNull = true;
    ReferrerType m_type = Empty;
    QString m_host;
    QString m_iconPath;
    QImage m_icon;
    QString m_displayName;
    QString m_searchPhrase;
    bool m_isSecure = false;
};
