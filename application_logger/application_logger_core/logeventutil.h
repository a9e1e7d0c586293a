#pragma once

#include "application_logger_core/logevent.h"
#include "application_logger_core/logseverity.h"

#include <QString>
#include <QtGlobal>

namespace application_logger_impl {

class LogEventUtil
{
public:
    static LogEvent createLogEvent(QtMsgType type, const QMessageLogContext& context, const QString& text);
    /// The event as one plain line, see escapeControls.
    static QString toPlainText(const LogEvent& event);
    /// The text on one line that reads back as exactly the text: line breaks,
    /// tabs and other control characters (C0, DEL, C1, the Unicode line and
    /// paragraph separators), the marks that set the direction of the text
    /// after them (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to
    /// U+2069) and lone surrogates are written as the codes \r, \n, \t,
    /// \xNN and \uNNNN, a backslash as two.
    static QString escapeControls(const QString& text);
    static QString toHtml(const LogEvent& event);
    static QString toSeverityHtmlStyle(const LogSeverity& severity);
    static QString shortFunctionName(const QString& signature);
};

} // namespace application_logger_impl
