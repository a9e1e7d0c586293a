/*
 * Fills a configuration and compares two of them field by field. The constructor is what clears
 * m_isNull, whatever values it is given, while a default-constructed object stays null.
 */
#include "live_update/liveupdateconfig.h"

LiveUpdateConfig::LiveUpdateConfig(const QString& productName, const Version& currentVersion, const QString& targetPlatform,
    const QString& baseUrl, const QMap<QString, QString>& extraRequestParams, int checkIntervalSecs, int notifyIntervalSecs)
    : m_isNull(false)
    , m_productName(productName)
    , m_currentVersion(currentVersion)
    , m_targetPlatform(targetPlatform)
    , m_baseUrl(baseUrl)
    , m_extraRequestParams(extraRequestParams)
    , m_checkIntervalSecs(checkIntervalSecs)
    , m_notifyIntervalSecs(notifyIntervalSecs)
{ }

bool LiveUpdateConfig::operator==(const LiveUpdateConfig& other) const
{
    // m_isNull takes part, so a null configuration differs from one built with empty strings and
    // zero intervals.
    return m_isNull == other.m_isNull && m_productName == other.m_productName && m_currentVersion == other.m_currentVersion
        && m_targetPlatform == other.m_targetPlatform && m_baseUrl == other.m_baseUrl && m_extraRequestParams == other.m_extraRequestParams
        && m_checkIntervalSecs == other.m_checkIntervalSecs && m_notifyIntervalSecs == other.m_notifyIntervalSecs;
}
