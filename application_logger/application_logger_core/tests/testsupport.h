#pragma once

#include "application_logger_core/applicationloggerconfig.h"
#include "application_logger_core/logevent.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdio>

constexpr qint64 MiB = 1024 * 1024;

/// The whole content of a file; empty where it cannot be opened.
QByteArray readAll(const QString& path);

/// Console and file output off, every severity, no filter.
ApplicationLoggerConfig quietConfig(const QString& logsFolder = QString());

/// Creates the global log and (re)installs its message handler: QTest puts
/// its own in place at the start of every test class.
void takeOverMessageOutput();

/// Closes the process-wide log file so the next line starts a new one in the
/// folder of the configuration then in force.
void closeCurrentLogFile();

/// Applies a configuration to the global log and records every event it keeps
/// on this thread while alive.
class LogCapture : public QObject
{
    Q_OBJECT

public:
    explicit LogCapture(const ApplicationLoggerConfig& config = quietConfig());

    const QList<LogEvent>& events() const { return m_events; }
    QStringList messages() const;
    /// The messages of the given severity that start with prefix.
    QStringList messagesStartingWith(const LogSeverity& severity, const QString& prefix) const;
    void clear() { m_events.clear(); }

private:
    QList<LogEvent> m_events;
};

/// Redirects the standard output and error descriptors into temporary files
/// until finish().
class StdioCapture
{
public:
    StdioCapture();
    ~StdioCapture();
    StdioCapture(const StdioCapture&) = delete;
    StdioCapture& operator=(const StdioCapture&) = delete;

    void finish();
    QByteArray out() const { return m_out; }
    QByteArray err() const { return m_err; }

private:
    struct Redirect
    {
        std::FILE* stream = nullptr;
        int savedFd = -1;
        std::FILE* capture = nullptr;
    };
    static Redirect start(std::FILE* stream);
    static QByteArray stop(Redirect* redirect);

    Redirect m_stdout;
    Redirect m_stderr;
    bool m_finished = false;
    QByteArray m_out;
    QByteArray m_err;
};
