/*
 * Gives the log tests their shared tools: configurations, a recorder of log events and a capture
 * of the standard streams. The log, its configuration and its open file belong to the whole
 * process, so these helpers change state that later tests see as well.
 */
#include "testsupport.h"

#include "application_logger_core/applicationlogger.h"
#include "application_logger_core/globalmessagehandler.h"
#include "application_logger_core/globalmutex.h"
#include "application_logger_core/singlelogfile.h"

#include <QFile>
#include <QMutexLocker>

#include <unistd.h>

using namespace application_logger_impl;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ApplicationLoggerConfig quietConfig(const QString& logsFolder)
{
    return ApplicationLoggerConfig(false, false, LogSeverity::Debug, 0, 10, false, QString(), logsFolder);
}

void takeOverMessageOutput()
{
    ApplicationLogger::global();
    GlobalMessageHandler::install();
}

void closeCurrentLogFile()
{
    // Another thread may be writing a line to the same file.
    const QMutexLocker locker(GlobalMutex::instance());
    SingleLogFile::instance()->close();
}

LogCapture::LogCapture(const ApplicationLoggerConfig& config)
{
    takeOverMessageOutput();
    ApplicationLogger* logger = ApplicationLogger::global();
    logger->setConfig(config);
    // Connected after setConfig(), so the lines which that call logs are not recorded. With this
    // as the context, an event from another thread waits for this thread's event loop.
    connect(logger, &ApplicationLogger::logEvent, this, [this](const LogEvent& event) { m_events.append(event); });
}

QStringList LogCapture::messages() const
{
    QStringList result;
    for (const LogEvent& event : m_events)
        result.append(event.message());
    return result;
}

QStringList LogCapture::messagesStartingWith(const LogSeverity& severity, const QString& prefix) const
{
    QStringList result;
    for (const LogEvent& event : m_events) {
        if (event.severity() == severity && event.message().startsWith(prefix))
            result.append(event.message());
    }
    return result;
}

StdioCapture::StdioCapture()
    : m_stdout(start(stdout))
    , m_stderr(start(stderr))
{ }

StdioCapture::~StdioCapture()
{
    finish();
}

void StdioCapture::finish()
{
    if (m_finished)
        return;
    // Keeps the destructor from restoring and closing the descriptors again after an explicit
    // finish().
    m_finished = true;
    m_out = stop(&m_stdout);
    m_err = stop(&m_stderr);
}

StdioCapture::Redirect StdioCapture::start(std::FILE* stream)
{
    Redirect redirect;
    // Text buffered earlier would otherwise end up in the capture.
    std::fflush(stream);
    redirect.stream = stream;
    redirect.capture = std::tmpfile();
    // The duplicate keeps the original target open for stop() to restore.
    redirect.savedFd = ::dup(::fileno(stream));
    ::dup2(::fileno(redirect.capture), ::fileno(stream));
    return redirect;
}

QByteArray StdioCapture::stop(Redirect* redirect)
{
    // Flushed while the descriptor still leads to the temporary file, or the rest of the text
    // would reach the real stream.
    std::fflush(redirect->stream);
    ::dup2(redirect->savedFd, ::fileno(redirect->stream));
    ::close(redirect->savedFd);
    QByteArray captured;
    // Both descriptors share one file position, which the writes left at the end.
    std::rewind(redirect->capture);
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), redirect->capture)) > 0)
        captured.append(buffer, qsizetype(count));
    std::fclose(redirect->capture);
    return captured;
}
