/*
 * Fills a result in one step and marks it non-null, even for type Empty, unlike a
 * default-constructed value.
 */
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
