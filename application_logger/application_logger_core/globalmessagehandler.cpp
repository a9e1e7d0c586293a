/*
 * Routes Qt's messages into the application log: handle first writes a crash report for a critical
 * message of the "crash" category, then dispatch builds the event and gives it to the logger. A
 * per-thread depth tells code called from inside handle to use dispatch directly.
 */
#include "application_logger_core/globalmessagehandler.h"

#include "application_logger_core/applicationloggerimpl.h"
#include "application_logger_core/crashreportutil.h"
#include "application_logger_core/logeventutil.h"

#include <cstring>

namespace application_logger_impl {

namespace {

// A count, not a flag, so that leaving a nested scope does not end the outer one.
thread_local int handlingDepth = 0;

struct HandlingScope
{
    HandlingScope() { ++handlingDepth; }
    ~HandlingScope() { --handlingDepth; }
    HandlingScope(const HandlingScope&) = delete;
    HandlingScope& operator=(const HandlingScope&) = delete;
};

} // namespace

void GlobalMessageHandler::install()
{
    qInstallMessageHandler(&GlobalMessageHandler::handle);
}

void GlobalMessageHandler::uninstall()
{
    // Installing a handler is how Qt reveals the current one, so a foreign handler is taken out
    // and put straight back.
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    if (previous != &GlobalMessageHandler::handle)
        qInstallMessageHandler(previous);
}

void GlobalMessageHandler::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const HandlingScope scope;
    // Comes before dispatch, so the logger's severity limit, filter and budget have no say over
    // the report.
    if (type == QtCriticalMsg && context.category != nullptr && std::strcmp(context.category, "crash") == 0)
        CrashReportUtil::handle(text);
    dispatch(type, context, text);
}

void GlobalMessageHandler::dispatch(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    ApplicationLoggerImpl* logger = ApplicationLoggerImpl::instance();
    // After the log is destroyed the message is dropped.
    if (logger != nullptr)
        logger->handle(LogEventUtil::createLogEvent(type, context, text));
}

bool GlobalMessageHandler::isHandlingInThisThread()
{
    return handlingDepth > 0;
}

} // namespace application_logger_impl
