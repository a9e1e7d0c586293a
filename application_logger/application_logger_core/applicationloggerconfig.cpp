#include "application_logger_core/applicationloggerconfig.h"

#include "application_logger_core/configutil.h"

#include <QtGlobal>

using application_logger_impl::ConfigUtil;

ApplicationLoggerConfig::ApplicationLoggerConfig(bool consoleOutputEnabled, bool fileOutputEnabled, const LogSeverity& maxSeverity,
    qint64 maxFileSize, int maxFileCount, bool filterEnabled, const QString& filter, const QString& logsFolder)
    : m_isNull(false)
    , m_consoleOutputEnabled(consoleOutputEnabled)
    , m_fileOutputEnabled(fileOutputEnabled)
    , m_maxSeverity(maxSeverity)
    , m_maxFileSize(qBound(MinMaxFileSize, maxFileSize, MaxMaxFileSize))
    , m_maxFileCount(qBound(MinMaxFileCount, maxFileCount, MaxMaxFileCount))
    , m_filterEnabled(filterEnabled)
    , m_filter(filter)
    , m_logsFolder(logsFolder)
{ }

ApplicationLoggerConfig ApplicationLoggerConfig::defaultConfiguration()
{
    return ApplicationLoggerConfig(true, true, LogSeverity::Debug, MinMaxFileSize, 10, false, QString(), QString());
}

QString ApplicationLoggerConfig::toHex() const
{
    return ConfigUtil::toHex(*this);
}

ApplicationLoggerConfig ApplicationLoggerConfig::fromHex(const QString& hex)
{
    return ConfigUtil::fromHex(hex);
}

bool ApplicationLoggerConfig::operator==(const ApplicationLoggerConfig& other) const
{
    return m_consoleOutputEnabled == other.m_consoleOutputEnabled && m_fileOutputEnabled == other.m_fileOutputEnabled
        && m_maxSeverity == other.m_maxSeverity && m_maxFileSize == other.m_maxFileSize && m_maxFileCount == other.m_maxFileCount
        && m_filterEnabled == other.m_filterEnabled && m_filter == other.m_filter && m_logsFolder == other.m_logsFolder;
}
