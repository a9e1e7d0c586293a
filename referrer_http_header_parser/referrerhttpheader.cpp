#include "referrerhttpheader.h"

ReferrerHttpHeader::ReferrerHttpHeader(ReferrerType type, const QString& host, const QString& iconPath, const QImage& icon,
    const QString& displayName, const QString& searchPhrase, bool isSecure)
    : m_isNull(false)
    , m_type(type)
    , m_host(host)
    , m_iconPath(iconPath)
    , m_icon(icon)
    , m_displayName(displayName)
    , m_searchPhrase(searchPhrase)
    , m_isSecure(isSecure)
{ }

QString ReferrerHttpHeader::typeName(ReferrerType type)
{
    switch (type) {
    case Empty:
        return QStringLiteral("Empty");
    case SearchEngine:
        return QStringLiteral("SearchEngine");
    case SocialNetwork:
        return QStringLiteral("SocialNetwork");
    case Advertisement:
        return QStringLiteral("Advertisement");
    case MailService:
        return QStringLiteral("MailService");
    case TopSite:
        return QStringLiteral("TopSite");
    case UnknownSite:
        return QStringLiteral("UnknownSite");
    }
    return QString::number(int(type));
}
