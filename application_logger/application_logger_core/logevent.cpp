/*
 * Holds the data of one log event and has LogEventUtil build its short function name, plain text
 * and HTML on first request, keeping the results. These const methods fill the caches without a
 * lock, so threads sharing one instance must synchronise outside.
 */
#include "application_logger_core/logevent.h"

#include "application_logger_core/logeventutil.h"

using application_logger_impl::LogEventUtil;

LogEvent::LogEvent(const LogSeverity& severity, const QString& category, const QString& sourceFile, const QString& function, int line,
    const QString& message, qint64 time)
    : m_isNull(false)
    , m_severity(severity)
    , m_category(category)
    , m_sourceFile(sourceFile)
    , m_function(function)
    , m_line(line)
    , m_message(message)
    , m_time(time)
{ }

QString LogEvent::shortFunctionName() const
{
    // Empty means not built yet, so an empty result is worked out again on each call.
    if (m_shortFunctionName.isEmpty())
        m_shortFunctionName = LogEventUtil::shortFunctionName(m_function);
    return m_shortFunctionName;
}

QByteArray LogEvent::toUtf8PlainText() const
{
    if (m_utf8PlainText.isEmpty())
        m_utf8PlainText = LogEventUtil::toPlainText(*this).toUtf8();
    return m_utf8PlainText;
}

QString LogEvent::toHtml() const
{
    if (m_html.isEmpty())
        m_html = LogEventUtil::toHtml(*this);
    return m_html;
}
