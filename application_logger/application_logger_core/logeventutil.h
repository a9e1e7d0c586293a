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
    /// The plain line of the event, on one line: the message's line breaks,
    /// tabs and other control characters (C0, DEL, C1, the Unicode line and
    /// paragraph separators) are written as the codes \r, \n, \t, \xNN and
    /// \uNNNN.
    static QString toPlainText(const LogEvent& event);
    static QString escapeControls(const QString& text);
    static QString toHtml(const LogEvent& event);
    static QString toSeverityHtmlStyle(const LogSeverity& severity);
    static QString shortFunctionName(const QString& signature);
};

} // namespace application_logger_impl
