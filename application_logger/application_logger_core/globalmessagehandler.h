#pragma once

#include <QString>
#include <QtGlobal>

namespace application_logger_impl {

/// Qt's message output for the whole process, routed into the application log.
class GlobalMessageHandler
{
public:
    static void install();
    /// Gives message output back to Qt's default handler if ours is installed.
    static void uninstall();

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    /// Passes a message to the application log, skipping the crash report
    /// step. For messages raised while this thread is inside handle(), which
    /// Qt would not route through the handler.
    static void dispatch(QtMsgType type, const QMessageLogContext& context, const QString& text);
    static bool isHandlingInThisThread();
};

} // namespace application_logger_impl
