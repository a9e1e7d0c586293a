// Cost of one log call through the application log, run by hand:
//   bench_application_logger_core [calls]
// Console and file output are off, so the figures show the log's own work:
// building the event, the severity and filter checks, the line and the tail.

#include "application_logger_core/applicationlogger.h"
#include "application_logger_core/applicationloggerimpl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class BenchEmitter
{
public:
    static void debugLine(int i) { qDebug() << "benchmark line" << i << QStringLiteral("with a quoted part"); }
};

double nanosecondsPerCall(const ApplicationLoggerConfig& config, int calls)
{
    ApplicationLogger::global()->setConfig(config);
    for (int i = 0; i < calls / 10; ++i)
        BenchEmitter::debugLine(i);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        BenchEmitter::debugLine(i);
    return double(timer.nsecsElapsed()) / calls;
}

ApplicationLoggerConfig make(LogSeverity severity, bool filterEnabled, const QString& filter)
{
    return ApplicationLoggerConfig(false, false, severity, 0, 10, filterEnabled, filter, QString());
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QCoreApplication app(argc, argv);
    const int calls = argc > 1 ? QByteArray(argv[1]).toInt() : 200000;

    const struct
    {
        const char* label;
        ApplicationLoggerConfig config;
    } cases[] = {
        { "passes (no filter), line built and kept in tail", make(LogSeverity::Debug, false, QString()) },
        { "passes filter \"BenchEmitter::*\", line kept in tail", make(LogSeverity::Debug, true, QStringLiteral("BenchEmitter::*")) },
        { "filtered out by filter \"Other::*\"", make(LogSeverity::Debug, true, QStringLiteral("Other::*")) },
        { "filtered out by maximum severity Warning", make(LogSeverity::Warning, false, QString()) },
    };

    ApplicationLogger::global();
    std::printf("%d calls each, console and file output off\n", calls);
    // The line's own work is measured with the place budget lifted; the last
    // case is the cost of a line the budget holds back.
    application_logger_impl::ApplicationLoggerImpl::instance()->setPlaceBudget(0);
    for (const auto& benchCase : cases) {
        const double ns = nanosecondsPerCall(benchCase.config, calls);
        std::printf("%-55s %8.0f ns per call\n", benchCase.label, ns);
    }
    application_logger_impl::ApplicationLoggerImpl::instance()->setPlaceBudget(1);
    std::printf(
        "%-55s %8.0f ns per call\n", "withheld by the place budget", nanosecondsPerCall(make(LogSeverity::Debug, false, QString()), calls));
    return 0;
}
