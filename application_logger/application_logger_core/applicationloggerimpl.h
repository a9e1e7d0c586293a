#pragma once

#include "application_logger_core/applicationlogger.h"
#include "application_logger_core/logbudget.h"
#include "application_logger_core/logeventfilter.h"
#include "application_logger_core/logtail.h"

class QTimer;

namespace application_logger_impl {

class ApplicationLoggerImpl : public ApplicationLogger
{
    Q_OBJECT

public:
    ApplicationLoggerImpl();
    ~ApplicationLoggerImpl() override;

    /// Creates the log on the first call; null once it has been destroyed at
    /// process exit.
    static ApplicationLoggerImpl* instance();

    ApplicationLoggerConfig config() const override;
    void setConfig(const ApplicationLoggerConfig& config) override;
    QString createCrashReportFileName() override;
    void removeAllCrashReportFiles() override;
    QString logTail(int maxBytes) const override;
    QList<QFileInfo> logFilesListedByTime() const override;
    QList<QFileInfo> crashReportFilesListedByTime() const override;
    QDir logDir() const override;
    QDir crashReportsDir() const override;

    /// The road of one event; called by the message handler only.
    void handle(const LogEvent& event);

    /// How many lines one place in the code may write per window (see
    /// LogBudget); 0 or less lifts the budget, as a test that counts lines
    /// of one place needs.
    void setPlaceBudget(int linesPerWindow, qint64 windowMillis = LogBudget::DefaultWindowMillis);

    /// Writes the summary of every line the budget still withholds: the
    /// log's last lines before it closes.
    void writeWithheldSummaries();

private:
    void write(const LogEvent& event);
    void writeAll(const QList<LogEvent>& events);
    /// Under the lock, from any thread.
    void scheduleSummaries();
    /// In the log's own thread.
    void startSummaryTimer();
    void onSummaryTimer();

    ApplicationLoggerConfig m_config;
    LogEventFilter m_filter;
    LogTail m_tail;
    LogBudget m_budget;
    QTimer* m_summaryTimer; // Owned (child).
    // A start of the timer is on its way or the timer runs.
    bool m_summaryTimerStarting = false;
};

} // namespace application_logger_impl
