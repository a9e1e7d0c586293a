/*
 * Creates the result of a User-Agent analysis, either null or filled with the given names and
 * icons.
 */
#include "model_entities/useragentinfo.h"

UserAgentInfo::UserAgentInfo()
    : m_isNull(true)
{ }

UserAgentInfo::UserAgentInfo(const QString& browserName, const QImage& browserIcon, const QString& osName, const QImage& osIcon)
    : m_isNull(false)
    , m_browserName(browserName)
    , m_browserIcon(browserIcon)
    , m_osName(osName)
    , m_osIcon(osIcon)
{ }
