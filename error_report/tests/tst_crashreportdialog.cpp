/*
 * Checks the window that reports a fatal error, from the text it shows to the crash file it leaves
 * on disk. Some cases run in this process: they build the dialog directly or call
 * CrashReportDialog::show(), which blocks while its window is open, so a polling timer inspects
 * and closes the window from within that call. Cases that end in an abort run a helper program
 * instead and judge it by its exit status, its printed lines and the files in its own data folder.
 * The GUI thread's wait limit is static state shared by all cases, so cleanup() restores it after
 * each one.
 */
#include "error_report/crashreportdialog.h"
#include "error_report/src/impl/crashreportdialogimpl.h"
#include "reportsupport.h"

#include "application_logger_core/applicationlogger.h"
#include "qtaux_gui/dpiinfo.h"

#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

using error_report_impl::CrashReportDialogImpl;

namespace {

const QString ErrorText = QStringLiteral("Unable to continue because of a hardware or system error:\n\n\"Signal SIGSEGV emited.\"");
// Limits the wait for a helper that has started; run() kills the helper when it passes.
constexpr int HelperTimeoutMs = 30000;

// An unreadable file gives empty bytes, so the checks for expected text fail on it rather than
// crash.
QByteArray readFile(const QFileInfo& file)
{
    QFile f(file.absoluteFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The crash window once it is shown, or null.
QWidget* shownCrashWindow()
{
    // A window that was closed but not yet deleted is still in this list, so visibility is tested
    // as well as the name.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("crashReportDialog") && window->isVisible())
            return window;
    }
    return nullptr;
}

// Calls `atShow` with the crash window as soon as it is shown, then closes it.
void whenCrashWindowShows(std::function<void(QWidget*)> atShow)
{
    // The timer fires inside the event loop that a blocking show() runs, so it must be started
    // before that call.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, atShow] {
        if (QWidget* window = shownCrashWindow()) {
            // Deferred, because the timer and this lambda are still in use here. Should the timer
            // tick once more, the closed window is no longer visible and `atShow` is not called
            // again.
            timer->deleteLater();
            atShow(window);
            window->close();
        }
    });
    timer->start(10);
}

/// Runs error_report_crash_helper in one mode with a data folder of its own.
struct HelperRun
{
    // New for each HelperRun, so the count of crash files starts at zero. The folder goes with the
    // object, so the files must be read while it lives.
    QTemporaryDir dataHome;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = -1;
    QString output;
    QList<QFileInfo> crashReports;

    // True means the helper ran to its end, even by a crash; callers check `exitStatus` for that.
    // On false the result fields keep their initial values.
    bool run(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // On Linux, Qt derives its data locations from this variable, which keeps the helper's
        // files away from the user's own.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
        process.setProcessEnvironment(environment);
        // Aborts are expected; core files of them are not wanted.
        process.setChildProcessModifier([] {
            const rlimit none = { 0, 0 };
            setrlimit(RLIMIT_CORE, &none);
        });
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/error_report_crash_helper"), arguments);
        if (!process.waitForStarted() || !process.waitForFinished(HelperTimeoutMs)) {
            // The second wait makes sure the process has ended before its QProcess is destroyed.
            process.kill();
            process.waitForFinished();
            return false;
        }
        exitStatus = process.exitStatus();
        // After a crash exit on Unix this is the number of the signal, which the cases compare
        // with SIGABRT.
        exitCode = process.exitCode();
        output = QString::fromUtf8(process.readAllStandardOutput());
        QDirIterator it(dataHome.path(), { QStringLiteral("*.log") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            // Ordinary logs in other folders also end in .log and must not be counted as crash
            // reports.
            if (file.dir().dirName() == QLatin1String("crash_reports"))
                crashReports.append(file);
        }
        return true;
    }

    // Gives the value of the first output line that starts with the name and a space: "CRASH FILES
    // 1" asked for "CRASH FILES" gives "1". The fallback makes a failed comparison say that the
    // line was absent.
    QString line(const QString& name) const
    {
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            if (line.startsWith(name + QLatin1Char(' ')))
                return line.mid(name.size() + 1);
        }
        return QStringLiteral("<missing>");
    }

    QString shownText() const
    {
        // The marker is six characters long, two line feeds and four letters, hence the 6 below.
        // Everything after it is taken as the window's text, so the helper must print that last.
        const qsizetype at = output.indexOf(QStringLiteral("\nTEXT\n"));
        return at < 0 ? QString() : output.mid(at + 6);
    }
};

} // namespace

class tst_CrashReportDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void windowShowsTheReport();
    void outsideTextStaysLiteral_data();
    void outsideTextStaysLiteral();
    void onTheGuiThreadTheReportIsLoggedBeforeTheWindowOpens();
    void emptyErrorTextStartsWithTheSectionEnd();
    void workerWaitsUntilTheWindowCloses();
    void workerGivesUpOnABlockedGuiThread();
    void crashesShowTheirReportThenAbort_data();
    void crashesShowTheirReportThenAbort();
    void guiThreadWaitingForTheFaultingThreadStillEnds();
    void crashBeforeTheApplicationKeepsItsReport();
};

void tst_CrashReportDialog::initTestCase()
{
    error_report_test::configureLogger();
}

void tst_CrashReportDialog::cleanup()
{
    // Restored here and not in the case that changes it, because a failed check returns from the
    // case early.
    CrashReportDialog::guiThreadWaitMs = 10000;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A window left over from a failed case would be taken by shownCrashWindow() for the next
        // case's window.
        if (window->objectName() == QLatin1String("crashReportDialog"))
            delete window;
    }
}

void tst_CrashReportDialog::windowShowsTheReport()
{
    // On the heap, because closing the dialog deletes it; the guarded pointer turns null when that
    // has happened.
    auto* dialog = new CrashReportDialogImpl(QStringLiteral("the report"), nullptr);
    const QPointer<CrashReportDialogImpl> guard = dialog;
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Fatal Error - TalvoraConsole"));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    const QSize expected = DpiInfo(dialog).dipToLogical(QSize(550, 640));
    QCOMPARE(dialog->sizeHint(), expected);
    QCOMPARE(dialog->minimumSizeHint(), expected);
    // The static show() of the crash trap hides QWidget's.
    dialog->QWidget::show();
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("reportCaptionLabel"))->isVisible());
    QVERIFY(dialog->findChild<QAbstractButton*>(QStringLiteral("saveAsButton"))->isVisible());
    QCOMPARE(dialog->findChild<QTextEdit*>(QStringLiteral("reportField"))->toPlainText(), QStringLiteral("the report"));
    dialog->close();
    QTRY_VERIFY(guard.isNull());
}

void tst_CrashReportDialog::outsideTextStaysLiteral_data()
{
    QTest::addColumn<QString>("text");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

void tst_CrashReportDialog::outsideTextStaysLiteral()
{
    // A thread's name and the log tail come from outside.
    QFETCH(QString, text);
    CrashReportDialogImpl dialog(text, nullptr);
    // This dialog lives on the stack, so closing it must not delete it.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // Text read as markup would lose its tags: "<b>x</b>" would come back as "x".
    QCOMPARE(dialog.findChild<QTextEdit*>(QStringLiteral("reportField"))->toPlainText(), text);
}

void tst_CrashReportDialog::onTheGuiThreadTheReportIsLoggedBeforeTheWindowOpens()
{
    const qsizetype filesBefore = ApplicationLogger::global()->crashReportFilesListedByTime().size();
    // Stays -1 when no window was shown, which then fails the comparison with `filesBefore + 1`.
    // Counting inside the callback is what proves that the file existed while the window was still
    // open.
    qsizetype filesAtShow = -1;
    QString shown;
    whenCrashWindowShows([&](QWidget* window) {
        filesAtShow = ApplicationLogger::global()->crashReportFilesListedByTime().size();
        shown = window->findChild<QTextEdit*>(QStringLiteral("reportField"))->toPlainText();
    });
    CrashReportDialog::show(ErrorText);
    // Returned only after the window was shown and closed.
    QCOMPARE(filesAtShow, filesBefore + 1);
    QVERIFY(shownCrashWindow() == nullptr);
    QVERIFY2(shown.startsWith(ErrorText + QStringLiteral("\n\n-------------------- Application Info\n")), qPrintable(shown.left(300)));
    const QByteArray file = readFile(ApplicationLogger::global()->crashReportFilesListedByTime().constLast());
    QVERIFY(file.contains((ErrorText + QStringLiteral("\n\n-------------------- Application Info\n")).toUtf8()));
}

// Without an error text the separator stays, so the report opens with two line feeds.
void tst_CrashReportDialog::emptyErrorTextStartsWithTheSectionEnd()
{
    QString shown;
    whenCrashWindowShows([&](QWidget* window) { shown = window->findChild<QTextEdit*>(QStringLiteral("reportField"))->toPlainText(); });
    CrashReportDialog::show(QString());
    QVERIFY2(shown.startsWith(QStringLiteral("\n\n-------------------- Application Info\n")), qPrintable(shown.left(100)));
}

void tst_CrashReportDialog::workerWaitsUntilTheWindowCloses()
{
    std::atomic<bool> returned = false;
    // Starts as true so that the case fails when the callback never ran.
    bool returnedWhileShown = true;
    whenCrashWindowShows([&](QWidget*) { returnedWhileShown = returned; });
    std::thread worker([&returned] {
        CrashReportDialog::show(ErrorText);
        returned = true;
    });
    // This wait keeps the GUI thread's event loop running, which the worker needs for its window.
    // A bare join here would block it, as the next case does on purpose.
    const bool done = QTest::qWaitFor([&returned] { return returned.load(); }, test_time::scaled(20000));
    // Joined before the first check: a failed check returns, and destroying a thread that is still
    // joinable terminates the process.
    worker.join();
    QVERIFY(done);
    QVERIFY(!returnedWhileShown);
}

void tst_CrashReportDialog::workerGivesUpOnABlockedGuiThread()
{
    CrashReportDialog::guiThreadWaitMs = 200;
    const qsizetype filesBefore = ApplicationLogger::global()->crashReportFilesListedByTime().size();
    // The GUI thread waits for the worker, as a page waits for the thread it drives.
    std::thread worker([] { CrashReportDialog::show(QStringLiteral("error text alone")); });
    worker.join();
    const QList<QFileInfo> files = ApplicationLogger::global()->crashReportFilesListedByTime();
    QCOMPARE(files.size(), filesBefore + 1);
    const QByteArray file = readFile(files.constLast());
    // Ending with the error text shows that no technical sections were added while the GUI thread
    // was blocked.
    QVERIFY(file.endsWith("\r\n\r\nerror text alone"));
    // The abandoned call does nothing when the GUI thread gets to it.
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QVERIFY(shownCrashWindow() == nullptr);
    QCOMPARE(ApplicationLogger::global()->crashReportFilesListedByTime().size(), filesBefore + 1);
}

void tst_CrashReportDialog::crashesShowTheirReportThenAbort_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("thread");
    QTest::newRow("memory fault on the GUI thread")
        << QStringLiteral("gui-thread-segv") << QStringLiteral("SIGSEGV") << QStringLiteral("Main Thread");
    QTest::newRow("division by zero on a monitored thread")
        << QStringLiteral("monitored-thread-fpe") << QStringLiteral("SIGFPE") << QStringLiteral("MonitoredThread");
}

void tst_CrashReportDialog::crashesShowTheirReportThenAbort()
{
    QFETCH(QString, mode);
    QFETCH(QString, signal);
    QFETCH(QString, thread);
    HelperRun helper;
    QVERIFY(helper.run({ mode }));
    QCOMPARE(helper.exitStatus, QProcess::CrashExit);
    // Both rows expect SIGABRT although the faults raise SIGSEGV and SIGFPE: the fault was handled
    // and the process then aborted, instead of dying from the first signal.
    QCOMPARE(helper.exitCode, SIGABRT);
    QCOMPARE(helper.line(QStringLiteral("TITLE")), QStringLiteral("Fatal Error - TalvoraConsole"));
    // The file was written before the window opened, and the worker waited for the window.
    QCOMPARE(helper.line(QStringLiteral("CRASH FILES")), QStringLiteral("1"));
    if (mode != QLatin1String("gui-thread-segv"))
        QCOMPARE(helper.line(QStringLiteral("WORKER RUNNING")), QStringLiteral("1"));

    const QString shown = helper.shownText();
    QVERIFY2(shown.startsWith(QStringLiteral("Unable to continue because of a hardware or system error:\n\n\"Signal ") + signal),
        qPrintable(shown.left(200)));
    // The line feeds on both sides make the thread's name match whole, not as part of a longer
    // one.
    QVERIFY(shown.contains(QStringLiteral("\n\nThread: ") + thread + QStringLiteral("\n\n")));
    QVERIFY(shown.contains(
        QStringLiteral("Sorry, but this error is unrecoverable, application will be closed.\n\n-------------------- Application Info\n")));

    // Edits reach the clipboard, never the kept report.
    QCOMPARE(helper.line(QStringLiteral("COPIED EDITS")), QStringLiteral("1"));
    QCOMPARE(helper.crashReports.size(), 1);
    const QString file = QString::fromUtf8(readFile(helper.crashReports.first()));
    QVERIFY(file.contains(QStringLiteral("application will be closed.\n\n-------------------- Application Info\n")));
    QVERIFY(!file.contains(QStringLiteral(" EDITED")));
}

// The helper's GUI thread is blocked by the very thread that faulted, so no window can open; the
// process must still end and leave a file.
void tst_CrashReportDialog::guiThreadWaitingForTheFaultingThreadStillEnds()
{
    HelperRun helper;
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(helper.run({ QStringLiteral("gui-waits-for-faulting-thread"), QStringLiteral("300") }));
    QCOMPARE(helper.exitStatus, QProcess::CrashExit);
    QCOMPARE(helper.exitCode, SIGABRT);
    QVERIFY(elapsed.elapsed() < HelperTimeoutMs);
    QVERIFY(!helper.output.contains(QStringLiteral("SHOWN")));
    // The error text alone: the technical report is built on the GUI thread only.
    QCOMPARE(helper.crashReports.size(), 1);
    const QString file = QString::fromUtf8(readFile(helper.crashReports.first()));
    QVERIFY(file.contains(QStringLiteral("\"Signal SIGFPE")));
    QVERIFY(file.endsWith(QStringLiteral("application will be closed.")));
}

// With no application there is no window, yet the file holds the technical sections, unlike in the
// case above. The profiles section is there with nothing in it.
void tst_CrashReportDialog::crashBeforeTheApplicationKeepsItsReport()
{
    HelperRun helper;
    QVERIFY(helper.run({ QStringLiteral("before-application") }));
    QCOMPARE(helper.exitStatus, QProcess::CrashExit);
    QCOMPARE(helper.exitCode, SIGABRT);
    QCOMPARE(helper.crashReports.size(), 1);
    const QString file = QString::fromUtf8(readFile(helper.crashReports.first()));
    QVERIFY(file.contains(QStringLiteral("application will be closed.\n\n-------------------- Application Info\n")));
    QVERIFY(file.contains(QStringLiteral("-------------------- Active Profiles\n\n\n")));
}

TALVORA_TEST_CLASS(tst_CrashReportDialog)
#include "tst_crashreportdialog.moc"
