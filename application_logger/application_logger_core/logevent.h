#pragma once

#include "application_logger_core/logseverity.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

/// One log record. Copies travel through queued connections, so the derived
/// forms are cached per copy and never shared between threads.
class LogEvent
{
public:
    LogEvent() = default;
    LogEvent(const LogSeverity& severity, const QString& category, const QString& sourceFile, const QString& function, int line,
        const QString& message, qint64 time);

    bool isNull() const { return m_isNull; }
    LogSeverity severity() const { return m_severity; }
    QString category() const { return m_category; }
    QString sourceFile() const { return m_sourceFile; }
    QString function() const { return m_function; }
    int line() const { return m_line; }
    QString message() const { return m_message; }
    /// Milliseconds since the epoch.
    qint64 time() const { return m_time; }

    QString shortFunctionName() const;
    /// The plain log line without its line end.
    QByteArray toUtf8PlainText() const;
    QString toHtml() const;

private:
    bool m_isNull = true;
    LogSeverity m_severity = LogSeverity::Fatal;
    QString m_category;
    QString m_sourceFile;
    QString m_function;
    int m_line = 0;
    QString m_message;
    qint64 m_time = 0;

    mutable QString m_shortFunctionName;
    mutable QByteArray m_utf8PlainText;
    mutable QString m_html;
};

Q_DECLARE_METATYPE(LogEvent)
