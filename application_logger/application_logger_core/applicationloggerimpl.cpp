#include "application_logger_core/applicationloggerimpl.h"

#include "application_logger_core/crashreportutil.h"
#include "application_logger_core/globalmessagehandler.h"
#include "application_logger_core/globalmutex.h"
#include "application_logger_core/logfileutil.h"
#include "application_logger_core/systemconsoleutil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGlobalStatic>
#include <QMutexLocker>

namespace application_logger_impl {

namespace {

Q_GLOBAL_STATIC(ApplicationLoggerImpl, theLogger)

void restoreDefaultMessageHandler()
{
    GlobalMessageHandler::uninstall();
}

} // namespace

ApplicationLoggerImpl::ApplicationLoggerImpl()
{
    qRegisterMetaType<LogEvent>("LogEvent");
    setConfig(ApplicationLoggerConfig::defaultConfiguration());
    GlobalMessageHandler::install();
    qAddPostRoutine(&restoreDefaultMessageHandler);
}

ApplicationLoggerImpl::~ApplicationLoggerImpl()
{
    GlobalMessageHandler::uninstall();
}

ApplicationLoggerImpl* ApplicationLoggerImpl::instance()
{
    return theLogger();
}

ApplicationLoggerConfig ApplicationLoggerImpl::config() const
{
    const QMutexLocker locker(GlobalMutex::instance());
    return m_config;
}

void ApplicationLoggerImpl::setConfig(const ApplicationLoggerConfig& config)
{
    const QMutexLocker locker(GlobalMutex::instance());
    if (config == m_config)
        return;
    m_config = config;
    m_filter = LogEventFilter(m_config.filter());

    qInfo().noquote() << "Logs write to a log files are:" << (m_config.isFileOutputEnabled() ? "ENABLED" : "DISABLED");
    if (m_config.isFileOutputEnabled())
        qInfo().noquote() << "Current Logs directory:" << LogFileUtil::logsDir(m_config).absolutePath();
    qInfo().noquote() << "Current Crash Reports directory:" << CrashReportUtil::crashReportsDir().absolutePath();
}

QString ApplicationLoggerImpl::createCrashReportFileName()
{
    return CrashReportUtil::createCrashReportFileName();
}

void ApplicationLoggerImpl::removeAllCrashReportFiles()
{
    CrashReportUtil::removeAllCrashReportFiles();
}

QString ApplicationLoggerImpl::logTail(int maxBytes) const
{
    const QMutexLocker locker(GlobalMutex::instance());
    QByteArray tail = m_tail.join();
    if (maxBytes >= 0)
        tail.truncate(maxBytes);
    return QString::fromUtf8(tail);
}

QList<QFileInfo> ApplicationLoggerImpl::logFilesListedByTime() const
{
    const QMutexLocker locker(GlobalMutex::instance());
    return LogFileUtil::logFilesSortedByModificationTimeAsc(m_config);
}

QList<QFileInfo> ApplicationLoggerImpl::crashReportFilesListedByTime() const
{
    const QMutexLocker locker(GlobalMutex::instance());
    return CrashReportUtil::crashReportFilesListedByTime();
}

QDir ApplicationLoggerImpl::logDir() const
{
    const QMutexLocker locker(GlobalMutex::instance());
    return LogFileUtil::logsDir(m_config);
}

QDir ApplicationLoggerImpl::crashReportsDir() const
{
    return CrashReportUtil::crashReportsDir();
}

void ApplicationLoggerImpl::handle(const LogEvent& event)
{
    const QMutexLocker locker(GlobalMutex::instance());
    if (event.severity().value() > m_config.maxSeverity().value())
        return;
    if (m_config.isFilterEnabled() && !m_filter.isMatch(event))
        return;

    QList<LogEvent> summaries;
    const bool admitted = m_budget.admit(event, &summaries);
    for (const LogEvent& summary : std::as_const(summaries))
        write(summary);
    if (admitted)
        write(event);
}

void ApplicationLoggerImpl::setPlaceBudget(int linesPerWindow, qint64 windowMillis)
{
    const QMutexLocker locker(GlobalMutex::instance());
    m_budget.setLimits(linesPerWindow, windowMillis);
}

void ApplicationLoggerImpl::write(const LogEvent& event)
{
    const QByteArray line = event.toUtf8PlainText() + "\r\n";
    if (m_config.isConsoleOutputEnabled())
        SystemConsoleUtil::write(event.severity(), line);
    if (m_config.isFileOutputEnabled())
        LogFileUtil::write(m_config, line);
    m_tail.append(line);
    Q_EMIT logEvent(event);
}

} // namespace application_logger_impl
