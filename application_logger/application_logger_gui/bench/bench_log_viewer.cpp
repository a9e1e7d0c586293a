// The log viewer under a steady load, run by hand (offscreen or on a display):
//   bench_log_viewer [seconds, default 600] [events per second, default 500]
// Four threads log at Debug through the application log while the viewer is
// open and following. Prints the longest block of the GUI event loop and the
// resident memory every minute; the viewer keeps every line, so memory grows.

#include "test_support/procstatus.h"
#include "application_logger_core/applicationlogger.h"
#include "application_logger_gui/logviewerwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int ThreadCount = 4;

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 600;
    const int perSecond = argc > 2 ? std::atoi(argv[2]) : 500;
    ApplicationLogger::global()->setConfig(ApplicationLoggerConfig(false, false, LogSeverity::Debug, 1 << 20, 10, false, QString(), QString()));

    LogViewerWindow* window = LogViewerWindow::global();
    window->popup();

    std::atomic<bool> stop { false };
    std::vector<std::unique_ptr<QThread>> threads;
    const int perThreadIntervalUs = 1000000 * ThreadCount / perSecond;
    for (int t = 0; t < ThreadCount; ++t) {
        threads.emplace_back(QThread::create([&stop, t, perThreadIntervalUs] {
            QElapsedTimer clock;
            clock.start();
            for (qint64 i = 0; !stop.load(); ++i) {
                qDebug() << "bench thread" << t << "event" << i << QStringLiteral("with <markup> & text");
                const qint64 due = (i + 1) * perThreadIntervalUs;
                const qint64 now = clock.nsecsElapsed() / 1000;
                if (due > now)
                    QThread::usleep(due - now);
            }
        }));
        threads.back()->start();
    }

    // A 1 ms timer: the gap between its turns is how long the loop was blocked.
    QElapsedTimer sinceLastTurn;
    sinceLastTurn.start();
    qint64 longestBlockUs = 0;
    qint64 blocksOver16 = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 gap = sinceLastTurn.nsecsElapsed() / 1000;
        sinceLastTurn.restart();
        longestBlockUs = std::max(longestBlockUs, gap);
        if (gap > 16000)
            ++blocksOver16;
    });
    probe.start(1);

    int minute = 0;
    QTimer perMinute;
    QObject::connect(&perMinute, &QTimer::timeout, [&] {
        ++minute;
        std::printf("minute %d: resident %ld KiB, longest block so far %.1f ms, blocks over 16 ms %lld\n", minute, processStatusKib("VmRSS"),
            longestBlockUs / 1000.0, blocksOver16);
        std::fflush(stdout);
    });
    perMinute.start(60000);

    QTimer::singleShot(seconds * 1000, &app, [&] {
        stop = true;
        for (auto& thread : threads)
            thread->wait();
        std::printf("%d s at %d events/s: longest event-loop block %.1f ms (objective 16 ms), blocks over 16 ms %lld, resident %ld KiB\n",
            seconds, perSecond, longestBlockUs / 1000.0, blocksOver16, processStatusKib("VmRSS"));
        QCoreApplication::quit();
    });
    std::printf("resident at start: %ld KiB\n", processStatusKib("VmRSS"));
    const int rc = QApplication::exec();
    window->close();
    return rc;
}
