/*
 * Takes log events from the message handler, drops those that the severity limit, the filter or
 * the place budget refuses, and passes the rest to the console, the log file, the in-memory tail
 * and the logEvent signal. A single-shot timer in the object's own thread brings out the summaries
 * of withheld lines when no new event does so first. The configuration, filter, tail and budget
 * are shared between threads under GlobalMutex: handle, setConfig and the timer methods lock it,
 * while write, writeAll and scheduleSummaries rely on a caller that holds it.
 */
#include "application_logger_core/applicationloggerimpl.h"

#include "application_logger_core/crashreportutil.h"
#include "application_logger_core/globalmessagehandler.h"
#include "application_logger_core/globalmutex.h"
#include "application_logger_core/logfileutil.h"
#include "application_logger_core/systemconsoleutil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QGlobalStatic>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <limits>

namespace application_logger_impl {

namespace {

Q_GLOBAL_STATIC(ApplicationLoggerImpl, theLogger)

void restoreDefaultMessageHandler()
{
    // The application ends: what a flood of its last seconds held back is
    // told before the messages leave the log.
    if (ApplicationLoggerImpl* logger = ApplicationLoggerImpl::instance())
        logger->writeWithheldSummaries();
    GlobalMessageHandler::uninstall();
}

} // namespace

ApplicationLoggerImpl::ApplicationLoggerImpl()
    : m_summaryTimer(new QTimer(this))
{
    m_summaryTimer->setObjectName(QStringLiteral("SummaryTimer"));
    // The windows of different places end at different times, so each start gets its own delay
    // from the budget instead of a fixed interval.
    m_summaryTimer->setSingleShot(true);
    connect(m_summaryTimer, &QTimer::timeout, this, &ApplicationLoggerImpl::onSummaryTimer);
    // Lets logEvent carry a LogEvent through a queued connection to a receiver in another thread.
    qRegisterMetaType<LogEvent>("LogEvent");
    setConfig(ApplicationLoggerConfig::defaultConfiguration());
    // Must follow setConfig: with the handler already in place, the lines setConfig logs would
    // come back through instance() while this static is still being constructed.
    GlobalMessageHandler::install();
    // Runs as QCoreApplication is destroyed, which for an application object local to main is
    // before this static's destructor.
    qAddPostRoutine(&restoreDefaultMessageHandler);
}

ApplicationLoggerImpl::~ApplicationLoggerImpl()
{
    // Does no harm after the post routine has run, because uninstall puts back a handler that is
    // not ours.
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
    // Unchanged settings keep the built filter and log nothing.
    if (config == m_config)
        return;
    m_config = config;
    m_filter = LogEventFilter(m_config.filter());

    // Once the handler is installed, these lines pass through handle in this same thread and are
    // already judged by the new settings, so they come after both assignments.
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

// A negative maxBytes returns the whole tail. Otherwise the limit counts UTF-8 bytes, not
// characters, because the cut is made before decoding.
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
    // Severity values grow as messages get less serious, so with a limit of Warning a Debug line
    // is dropped here. Both this check and the filter come before the budget: a refused line uses
    // up none of its place's lines and is not counted as withheld.
    if (event.severity().value() > m_config.maxSeverity().value())
        return;
    if (m_config.isFilterEnabled() && !m_filter.isMatch(event))
        return;

    QList<LogEvent> summaries;
    // A fatal line and a crash report end the process: nothing withheld
    // may be left untold behind them.
    if (event.severity().value() == LogSeverity::Fatal || event.category() == QLatin1String("crash"))
        m_budget.takeAll(event.time(), &summaries);
    // Even a refused event can bring summaries of other places whose windows are over, so they are
    // written whether or not the event is.
    const bool admitted = m_budget.admit(event, &summaries);
    writeAll(summaries);
    if (admitted)
        write(event);
    // Comes last because admit may just have withheld the first line of a window, which gives the
    // timer something to wait for.
    scheduleSummaries();
}

void ApplicationLoggerImpl::setPlaceBudget(int linesPerWindow, qint64 windowMillis)
{
    const QMutexLocker locker(GlobalMutex::instance());
    m_budget.setLimits(linesPerWindow, windowMillis);
}

void ApplicationLoggerImpl::writeWithheldSummaries()
{
    const QMutexLocker locker(GlobalMutex::instance());
    QList<LogEvent> summaries;
    m_budget.takeAll(QDateTime::currentMSecsSinceEpoch(), &summaries);
    writeAll(summaries);
    // Nothing is left for the timer, which must not outlive the event loop
    // that runs it.
    if (QThread::currentThread() == thread()) {
        // A QTimer may be stopped only from the thread it lives in, hence the check. Clearing the
        // flag lets a line withheld later ask for a new start.
        m_summaryTimer->stop();
        m_summaryTimerStarting = false;
    }
}

void ApplicationLoggerImpl::scheduleSummaries()
{
    if (m_summaryTimerStarting || m_budget.nextDue() == LogBudget::NothingDue)
        return;
    // Lines come from every thread; the timer runs in the log's own. One
    // start is on its way at a time, however many lines are withheld.
    m_summaryTimerStarting = true;
    // The queued call only posts an event and returns, so the logging thread does not wait for the
    // timer's thread.
    QMetaObject::invokeMethod(this, &ApplicationLoggerImpl::startSummaryTimer, Qt::QueuedConnection);
}

// Reached through the queued call and again after each timeout. The flag stays set while the timer
// runs and is cleared once nothing is due, after which scheduleSummaries may post a new start.
void ApplicationLoggerImpl::startSummaryTimer()
{
    const QMutexLocker locker(GlobalMutex::instance());
    const qint64 due = m_budget.nextDue();
    if (due == LogBudget::NothingDue) {
        m_summaryTimerStarting = false;
        return;
    }
    const qint64 wait = due - QDateTime::currentMSecsSinceEpoch();
    // A due time already past gives 0: due 12000 at time 12300 makes a wait of -300, so the timer
    // fires at once. The upper bound keeps the value within the int that start takes; firing too
    // early is harmless, as takeDue then finds nothing and the timer is started again.
    m_summaryTimer->start(int(qBound<qint64>(0, wait, qint64(std::numeric_limits<int>::max()))));
}

void ApplicationLoggerImpl::onSummaryTimer()
{
    {
        const QMutexLocker locker(GlobalMutex::instance());
        QList<LogEvent> summaries;
        m_budget.takeDue(QDateTime::currentMSecsSinceEpoch(), &summaries);
        writeAll(summaries);
    }
    // Starts the timer again for windows that end later than the ones just told.
    startSummaryTimer();
}

void ApplicationLoggerImpl::writeAll(const QList<LogEvent>& events)
{
    for (const LogEvent& event : events)
        write(event);
}

// The caller holds GlobalMutex, which keeps lines from different threads whole and in the same
// order in each output.
void ApplicationLoggerImpl::write(const LogEvent& event)
{
    const QByteArray line = event.toUtf8PlainText() + "\r\n";
    if (m_config.isConsoleOutputEnabled())
        SystemConsoleUtil::write(event.severity(), line);
    if (m_config.isFileOutputEnabled())
        LogFileUtil::write(m_config, line);
    // The tail gets the line even with console and file output off.
    m_tail.append(line);
    // Directly connected receivers run here with the mutex held, so a slow one makes other logging
    // threads wait.
    Q_EMIT logEvent(event);
}

} // namespace application_logger_impl
