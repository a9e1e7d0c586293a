/*
 * Builds either the null referrer or one filled with the given name, icon and search phrase.
 */
#include "model_entities/referrerinfo.h"

ReferrerInfo::ReferrerInfo()
    : m_isNull(true)
{ }

ReferrerInfo::ReferrerInfo(const QString& displayName, const QImage& icon, const QString& searchPhrase)
    : m_isNull(false)
    , m_displayName(displayName)
    , m_icon(icon)
    , m_searchPhrase(searchPhrase)
{ }
