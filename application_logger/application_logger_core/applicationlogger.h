#pragma once

#include "application_logger_core/applicationloggerconfig.h"
#include "application_logger_core/logevent.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>

/// The application log: takes over Qt's message output for the process,
/// writes kept events to the console, the log files and the in-memory tail,
/// and announces each kept event.
class ApplicationLogger : public QObject
{
    Q_OBJECT

public:
    /// Created on first use, destroyed at process exit.
    static ApplicationLogger* global();

    virtual ApplicationLoggerConfig config() const = 0;
    virtual void setConfig(const ApplicationLoggerConfig& config) = 0;
    virtual QString createCrashReportFileName() = 0;
    virtual void removeAllCrashReportFiles() = 0;
    /// The first maxBytes bytes of the tail (all of it when negative).
    virtual QString logTail(int maxBytes) const = 0;
    /// Oldest first.
    virtual QList<QFileInfo> logFilesListedByTime() const = 0;
    /// Oldest first.
    virtual QList<QFileInfo> crashReportFilesListedByTime() const = 0;
    virtual QDir logDir() const = 0;
    virtual QDir crashReportsDir() const = 0;

Q_SIGNALS:
    /// Emitted under the log's lock for every kept event.
    void logEvent(const LogEvent& event);

protected:
    ApplicationLogger() = default;
};
