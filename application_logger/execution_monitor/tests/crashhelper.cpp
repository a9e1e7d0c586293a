// The child process of the crash trap tests. Each mode ends the way the trap
// ends a process, so it cannot run inside the test executable itself.
//
//   execution_monitor_crash_helper <mode>
//
// Crash texts handed to the callback are written to stdout.

#include "execution_monitor/corecrashreporter.h"
#include "execution_monitor/executionmonitor.h"
#include "execution_monitor/monitoredthread.h"

#include "application_logger_core/applicationlogger.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>

// Read at run time so that the compiler cannot see the zero.
int g_zero = 0;

// Named by the tests: it must be the first frame of the call stack, so it is
// exported (the helper links with -rdynamic) and never inlined. The division
// must reach the processor's trap even in a sanitizer build.
__attribute__((noinline, no_sanitize("integer-divide-by-zero"))) int divideIntegers(int dividend, int divisor)
{
    return dividend / divisor;
}

namespace {

void writeOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

// Has the shape of the crash report dialog's entry point, and moves to the
// GUI thread the way it does, with the faulting thread waiting.
struct CrashReportDialogStandIn
{
    static void show(const QString& text)
    {
        const auto report = [text] {
            writeOut(text);
            CoreCrashReporter::onCrashReport(text);
        };
        QCoreApplication* application = QCoreApplication::instance();
        if (QThread::currentThread() == application->thread())
            report();
        else
            QMetaObject::invokeMethod(application, report, Qt::BlockingQueuedConnection);
    }
};

// Faults a second time while the first fault is being reported.
struct FaultingCallback
{
    static void show(const QString&) { std::printf("%d", divideIntegers(2, g_zero)); }
};

int runEventLoopUnderTrap(QCoreApplication& application)
{
    return ExecutionMonitor::execute([&application] { application.exec(); });
}

} // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "no-callback") != 0)
        ExecutionMonitor::setCrashReportCallbackFunction(
            std::strcmp(mode, "fault-in-callback") == 0 ? &FaultingCallback::show : &CrashReportDialogStandIn::show);

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    QCoreApplication::setApplicationVersion(QStringLiteral("7.2.6"));
    ApplicationLogger* logger = ApplicationLogger::global();
    // Whatever is logged reaches the parent, whether or not the settings keep it.
    QObject::connect(
        logger, &ApplicationLogger::logEvent, logger,
        [](const LogEvent& event) { writeOut(QStringLiteral("LOG ") + event.message() + QLatin1Char('\n')); }, Qt::DirectConnection);

    if (std::strcmp(mode, "main-thread") == 0 || std::strcmp(mode, "no-callback") == 0 || std::strcmp(mode, "fault-in-callback") == 0) {
        QTimer::singleShot(0, &application, [] { std::printf("%d", divideIntegers(1, g_zero)); });
        return runEventLoopUnderTrap(application);
    }
    if (std::strcmp(mode, "monitored-thread") == 0) {
        MonitoredThread* thread = new MonitoredThread(&application);
        QObject* worker = new QObject();
        worker->moveToThread(thread);
        thread->start();
        QTimer::singleShot(0, worker, [] { std::printf("%d", divideIntegers(1, g_zero)); });
        return runEventLoopUnderTrap(application);
    }
    if (std::strcmp(mode, "report-with-everything-off") == 0) {
        logger->setConfig(ApplicationLoggerConfig(false, false, LogSeverity::Fatal, ApplicationLoggerConfig::MinMaxFileSize,
            ApplicationLoggerConfig::MinMaxFileCount, true, QStringLiteral("nothing-matches-this"), QString()));
        CoreCrashReporter::onCrashReport(QStringLiteral("first line\nsecond line"));
        return 0;
    }
    std::fprintf(stderr, "unknown mode: %s\n", mode);
    return 2;
}
