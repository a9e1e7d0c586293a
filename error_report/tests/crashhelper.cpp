// The child process of the crash report tests: a widget application with the
// crash report window as the crash trap's callback. Each mode ends the way the
// trap ends a process, so it cannot run inside the test executable itself.
//
//   error_report_crash_helper <mode> [gui thread wait in ms]
//
// When the crash window shows, this program prints on stdout what it shows
// and how things stand at that moment, edits the report, copies it and closes
// the window:
//
//   SHOWN
//   TITLE <window title>
//   CRASH FILES <number of crash report files>
//   WORKER RUNNING <1 or 0, thread modes only>
//   COPIED EDITS <1 when the clipboard holds the edited text>
//   TEXT
//   <the report as the window shows it>

#include "error_report/crashreportdialog.h"

#include "application_logger_core/applicationlogger.h"
#include "execution_monitor/executionmonitor.h"
#include "execution_monitor/monitoredthread.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Read at run time so that the compiler cannot see the zero or the null.
int g_zero = 0;
volatile int* g_null = nullptr;

namespace {

const char* const EditMark = " EDITED";

// Not optimised: a constant dividend would let the compiler divide without the
// processor's instruction, and so without its trap.
__attribute__((noinline, optnone, no_sanitize("integer-divide-by-zero"))) int divideIntegers(int dividend, int divisor)
{
    return dividend / divisor;
}

__attribute__((noinline, optnone)) void writeThroughNull()
{
    *g_null = 1;
}

void writeOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

/// Test code: watches for the crash window and reports on it.
class CrashWindowHook : public QObject
{
public:
    explicit CrashWindowHook(QThread* worker)
        : m_worker(worker)
    { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || window == nullptr || window->objectName() != QLatin1String("crashReportDialog"))
            return false;
        QString lines = QStringLiteral("SHOWN\nTITLE ") + window->windowTitle() + QStringLiteral("\nCRASH FILES ")
            + QString::number(ApplicationLogger::global()->crashReportFilesListedByTime().size()) + QLatin1Char('\n');
        if (m_worker)
            lines += QStringLiteral("WORKER RUNNING ") + QString::number(m_worker->isRunning() ? 1 : 0) + QLatin1Char('\n');
        auto* field = window->findChild<QTextEdit*>(QStringLiteral("reportField"));
        const QString shown = field->toPlainText();
        field->moveCursor(QTextCursor::End);
        field->insertPlainText(QString::fromLatin1(EditMark));
        window->findChild<QAbstractButton*>(QStringLiteral("copyToClipboardButton"))->click();
        lines += QStringLiteral("COPIED EDITS ")
            + QString::number(QApplication::clipboard()->text() == shown + QString::fromLatin1(EditMark) ? 1 : 0) + QLatin1Char('\n');
        writeOut(lines + QStringLiteral("TEXT\n") + shown);
        QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
            if (window)
                window->close();
        });
        return false;
    }

private:
    QThread* m_worker; // Not owned.
};

int runEventLoopUnderTrap(QApplication& application)
{
    return ExecutionMonitor::execute([&application] { application.exec(); });
}

} // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    if (argc > 2)
        CrashReportDialog::guiThreadWaitMs = std::atoi(argv[2]);
    ExecutionMonitor::setCrashReportCallbackFunction(&CrashReportDialog::show);

    if (std::strcmp(mode, "before-application") == 0) {
        QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
        ApplicationLogger::global();
        return ExecutionMonitor::execute([] { std::printf("%d", divideIntegers(1, g_zero)); });
    }

    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    QCoreApplication::setApplicationVersion(QStringLiteral("7.2.6"));
    ApplicationLogger::global();

    if (std::strcmp(mode, "gui-thread-segv") == 0) {
        CrashWindowHook hook(nullptr);
        application.installEventFilter(&hook);
        QTimer::singleShot(0, &application, [] { writeThroughNull(); });
        return runEventLoopUnderTrap(application);
    }
    if (std::strcmp(mode, "monitored-thread-fpe") == 0 || std::strcmp(mode, "gui-waits-for-faulting-thread") == 0) {
        auto* thread = new MonitoredThread(&application);
        CrashWindowHook hook(thread);
        application.installEventFilter(&hook);
        auto* worker = new QObject();
        worker->moveToThread(thread);
        thread->start();
        const bool guiWaits = std::strcmp(mode, "gui-waits-for-faulting-thread") == 0;
        QTimer::singleShot(0, &application, [thread, worker, guiWaits] {
            QTimer::singleShot(0, worker, [] { std::printf("%d", divideIntegers(1, g_zero)); });
            // As a page waits for its worker to finish a step.
            if (guiWaits)
                thread->wait();
        });
        return runEventLoopUnderTrap(application);
    }
    std::fprintf(stderr, "unknown mode: %s\n", mode);
    return 2;
}
