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
    static QString toPlainText(const LogEvent& event);
    static QString toHtml(const LogEvent& event);
    static QString toSeverityHtmlStyle(const LogSeverity& severity);
    static QString shortFunctionName(const QString& signature);
};

} // namespace application_logger_impl
