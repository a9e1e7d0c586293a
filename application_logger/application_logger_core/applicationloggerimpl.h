#pragma once

#include "application_logger_core/applicationlogger.h"
#include "application_logger_core/logeventfilter.h"
#include "application_logger_core/logtail.h"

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

private:
    ApplicationLoggerConfig m_config;
    LogEventFilter m_filter;
    LogTail m_tail;
};

} // namespace application_logger_impl
