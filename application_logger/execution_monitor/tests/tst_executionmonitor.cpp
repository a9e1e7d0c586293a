/*
 * Tests what becomes of exceptions and hardware faults in monitored code. Escaped exceptions must
 * be logged and turned into a return code, which is checked in this process, as are the texts for
 * signal causes. Real faults end a process, so they run in a child through CrashHelperProcess, and
 * the tests then examine its exit status, its output and the report files in its data folder. A
 * test must call run() before it reads any of these.
 */
#include "crashhelperprocess.h"

#include "execution_monitor/crashtextwriter.h"
#include "execution_monitor/executionmonitor.h"
#include "execution_monitor/executionmonitorimplunix.h"
#include "execution_monitor/monitoredthread.h"

#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <csignal>
#include <functional>
#include <stdexcept>

using namespace execution_monitor_impl;

// Lets a callable travel through QVariant, which test data columns and QFETCH rely on.
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// Fixed opening and closing of the crash text. The tests use them to cut the text out of the
// helper's output, so the line breaks count as well as the words.
const QByteArray CrashTextStart = "Unable to continue because of a hardware or system error:\n\n";
const QByteArray CrashTextEnd = "\n\nSorry, but this error is unrecoverable, application will be closed.";

// Gives an empty array when the file cannot be opened, so the caller's check on the content fails
// instead.
QByteArray readAll(const QFileInfo& file)
{
    QFile in(file.absoluteFilePath());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

class tst_ExecutionMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void executeReturnsZeroAfterNormalReturn();
    void executeLogsEscapedExceptions_data();
    void executeLogsEscapedExceptions();
    void monitoredThreadFinishesAfterException();
    void causeTexts_data();
    void causeTexts();
    void divisionByZeroIsReported_data();
    void divisionByZeroIsReported();
    void withoutCallbackTheTextIsLoggedOnly();
    void faultInsideTheCallbackEndsTheProcess();
    void crashReportIgnoresLoggerSettings();
};

void tst_ExecutionMonitor::executeReturnsZeroAfterNormalReturn()
{
    bool ran = false;
    QCOMPARE(ExecutionMonitor::execute([&ran] { ran = true; }), 0);
    QVERIFY(ran);
    // The thread has a monitor after execute(), and asking twice must give the same one.
    QVERIFY(ExecutionMonitor::instanceForCurrentThread() != nullptr);
    QCOMPARE(ExecutionMonitor::instanceForCurrentThread(), ExecutionMonitor::instanceForCurrentThread());
}

void tst_ExecutionMonitor::executeLogsEscapedExceptions_data()
{
    QTest::addColumn<std::function<void()>>("function");
    QTest::addColumn<QString>("logged");

    // clang-format off
    QTest::newRow("runtime_error") << std::function<void()>([] { throw std::runtime_error("disk on fire"); })
                                   << "std::exception: disk on fire";
    // An int does not derive from std::exception, so there is no what() to log and a general text
    // stands in.
    QTest::newRow("not a std::exception") << std::function<void()>([] { throw 42; }) << "Unexpected exception";
    // Calling an empty std::function throws std::bad_function_call, so this row takes the same
    // path as other standard exceptions. The text is what libstdc++ returns from what().
    QTest::newRow("empty function") << std::function<void()>() << "std::exception: bad_function_call";
    // clang-format on
}

void tst_ExecutionMonitor::executeLogsEscapedExceptions()
{
    QFETCH(std::function<void()>, function);
    QFETCH(QString, logged);

    // Has to be registered before the call. It also makes the test fail if the message does not
    // appear, so the log text is checked and not just hidden.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(logged));
    QCOMPARE(ExecutionMonitor::execute(function), 1);
}

void tst_ExecutionMonitor::monitoredThreadFinishesAfterException()
{
    MonitoredThread thread;
    QCOMPARE(thread.objectName(), QStringLiteral("MonitoredThread"));
    QObject worker;
    // The worker has to live in the thread, otherwise the queued call below would run in the
    // test's own event loop and the exception would escape here.
    worker.moveToThread(&thread);
    QSignalSpy finished(&thread, &QThread::finished);
    thread.start();
    // Registered before the call is queued, because the other thread may log at once.
    QTest::ignoreMessage(QtCriticalMsg, "std::exception: worker gave up");
    QMetaObject::invokeMethod(
        &worker, [] { throw std::runtime_error("worker gave up"); }, Qt::QueuedConnection);
    QVERIFY(finished.wait(test_time::scaled(5000)));
    // finished() is emitted shortly before the thread really ends. Destroying a QThread that still
    // runs aborts the program, so it is joined before leaving the scope.
    QVERIFY(thread.wait(test_time::scaled(5000)));
}

// Each row pairs a signal and its si_code with the full sentence expected. Codes without a text of
// their own must end in "undefined" while the signal is still named.
void tst_ExecutionMonitor::causeTexts_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("cause");

    // clang-format off
    QTest::newRow("integer division") << SIGFPE << int(FPE_INTDIV) << "Signal SIGFPE emited. Cause: integer divide by zero";
    QTest::newRow("float division") << SIGFPE << int(FPE_FLTDIV) << "Signal SIGFPE emited. Cause: floating point divide by zero";
    QTest::newRow("integer overflow") << SIGFPE << int(FPE_INTOVF) << "Signal SIGFPE emited. Cause: integer overflow";
    QTest::newRow("subscript") << SIGFPE << int(FPE_FLTSUB) << "Signal SIGFPE emited. Cause: subscript out of range";
    QTest::newRow("FPE code outside the table") << SIGFPE << 0 << "Signal SIGFPE emited. Cause: undefined";
    QTest::newRow("null pointer") << SIGSEGV << int(SEGV_MAPERR) << "Signal SIGSEGV emited. Cause: address not mapped to object";
    QTest::newRow("write to code") << SIGSEGV << int(SEGV_ACCERR) << "Signal SIGSEGV emited. Cause: invalid permissions for mapped object";
    // Code 0 is SI_USER, which the system sets for a signal sent with kill(); no memory access is
    // behind it.
    QTest::newRow("sent by kill") << SIGSEGV << 0 << "Signal SIGSEGV emited. Cause: undefined";
    QTest::newRow("bad alignment") << SIGBUS << int(BUS_ADRALN) << "Signal SIGBUS emited. Cause: invalid address alignment";
    QTest::newRow("bus hardware") << SIGBUS << int(BUS_OBJERR) << "Signal SIGBUS emited. Cause: object specific hardware error";
    QTest::newRow("bus code outside the table") << SIGBUS << 0 << "Signal SIGBUS emited. Cause: undefined";
    QTest::newRow("illegal opcode") << SIGILL << int(ILL_ILLOPC) << "Signal SIGILL emited. Cause: illegal opcode";
    QTest::newRow("illegal operand") << SIGILL << int(ILL_ILLOPN) << "Signal SIGILL emited. Cause: illegal operand";
    QTest::newRow("illegal trap") << SIGILL << int(ILL_ILLTRP) << "Signal SIGILL emited. Cause: illegal trap";
    QTest::newRow("stack error") << SIGILL << int(ILL_BADSTK) << "Signal SIGILL emited. Cause: internal stack error";
    // Codes below zero must be caught as well as those that are too large.
    QTest::newRow("negative code") << SIGILL << -6 << "Signal SIGILL emited. Cause: undefined";
    // For a signal outside the four handled ones the code is ignored, and the sentence has no
    // colon after "Cause".
    QTest::newRow("other signal") << SIGTERM << 1 << "Signal Undefined emited. Cause undefined";
    // clang-format on
}

void tst_ExecutionMonitor::causeTexts()
{
    QFETCH(int, signal);
    QFETCH(int, code);
    QFETCH(QString, cause);

    char buffer[256];
    CrashTextWriter out(buffer, sizeof buffer);
    // Called directly with plain numbers, so no signal has to be raised to test the wording.
    ExecutionMonitorImplUnix::writeCauseText(out, signal, code);
    QCOMPARE(QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size())), cause);
}

// The same fault in the main thread and in a monitored one; the rows differ in the thread name the
// crash text must show.
void tst_ExecutionMonitor::divisionByZeroIsReported_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("threadName");

    QTest::newRow("GUI thread") << "main-thread"
                                << "Main Thread";
    QTest::newRow("monitored thread") << "monitored-thread"
                                      << "MonitoredThread";
}

// Follows one crash from start to end: how the process died, the text given to the callback, the
// frames in it, and the report file that must repeat that text.
void tst_ExecutionMonitor::divisionByZeroIsReported()
{
    QFETCH(QString, mode);
    QFETCH(QString, threadName);

    CrashHelperProcess helper(mode);
    QVERIFY(helper.run());
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    // After a crash this is the signal number. The fault is SIGFPE, but the process must end
    // through abort().
    QCOMPARE(helper.exitCode(), SIGABRT);

    // The callback printed the text before anything was logged.
    const QByteArray output = helper.output();
    // The text is cut at its first closing sentence, because the output may go on with the logged
    // copy.
    const qsizetype end = output.indexOf(CrashTextEnd);
    QVERIFY2(output.startsWith(CrashTextStart) && end > 0, output.constData());
    const QByteArray text = output.left(end + CrashTextEnd.size());
    // The cause stands in quotes, followed by the thread name and the heading of the call stack.
    const QByteArray head = CrashTextStart + "\"Signal SIGFPE emited. Cause: integer divide by zero\"\n\n"
        + "Thread: " + threadName.toUtf8() + "\n\nCall stack:\n";
    QVERIFY2(text.startsWith(head), text.constData());

    // What remains between head and closing sentence is one frame per line. The two line breaks
    // before the closing sentence belong to CrashTextEnd, so they add no empty entries here.
    const QList<QByteArray> frames = text.mid(head.size(), text.size() - head.size() - CrashTextEnd.size()).split('\n');
    QVERIFY2(frames.size() >= 2, text.constData());
    // The faulting function comes first, which means that the frames of the signal handling itself
    // have been left out.
    QCOMPARE(frames.first(), QByteArray("execution_monitor_crash_helper - divideIntegers(int, int)"));
    QVERIFY2(frames.size() <= 150, text.constData());
    for (const QByteArray& frame : frames)
        QVERIFY2(!frame.isEmpty(), text.constData());

    const QList<QFileInfo> reports = helper.crashReports();
    // Each helper has a data folder of its own, so one crash must give exactly one report and
    // older ones cannot disturb the count.
    QCOMPARE(reports.size(), 1);
    QVERIFY2(QRegularExpression("^crash-\\d\\d-\\d\\d-\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.log$").match(reports.first().fileName()).hasMatch(),
        qPrintable(reports.first().fileName()));
    QCOMPARE(reports.first().dir().dirName(), QStringLiteral("crash_reports"));
    const QByteArray content = readAll(reports.first());
    const QByteArray header = "Please, send this crash report to application manufacturer.\r\n\r\nTimestamp: ";
    QVERIFY2(content.startsWith(header), content.constData());
    // The header lines end in CR LF, while the crash text keeps its bare line feeds. It must match
    // the callback's text byte for byte.
    QVERIFY2(content.contains("\r\nApplication: TalvoraConsole\r\nVersion: 7.2.6\r\nPlatform: " + QSysInfo::prettyProductName().toUtf8()
                 + "\r\n\r\n" + text),
        content.constData());
    // Nothing may follow the text, which also shows that the report was written completely.
    QVERIFY(content.endsWith(text));
}

void tst_ExecutionMonitor::withoutCallbackTheTextIsLoggedOnly()
{
    CrashHelperProcess helper(QStringLiteral("no-callback"));
    QVERIFY(helper.run());
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    QCOMPARE(helper.exitCode(), SIGABRT);
    // The output has to begin with the logged line, so nothing was printed ahead of it.
    const QByteArray logged = "LOG " + CrashTextStart + "\"Signal SIGFPE emited. Cause: integer divide by zero\"\n\nThread: Main Thread";
    QVERIFY2(helper.output().startsWith(logged), helper.output().constData());
    QVERIFY2(helper.output().contains(CrashTextEnd), helper.output().constData());
    // In this mode the log is the only trace; no report file is expected.
    QCOMPARE(helper.crashReports().size(), 0);
}

void tst_ExecutionMonitor::faultInsideTheCallbackEndsTheProcess()
{
    CrashHelperProcess helper(QStringLiteral("fault-in-callback"));
    // A second fault could leave the process stuck in its handling. run() turns that into false
    // once its time is over, so the test fails rather than waits forever.
    QVERIFY2(helper.run(), "the helper hung");
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    // Killed by the second fault itself, not by the trap's abort.
    QCOMPARE(helper.exitCode(), SIGFPE);
}

// Writes a report in a helper that does not crash, hence the normal exit with code 0.
void tst_ExecutionMonitor::crashReportIgnoresLoggerSettings()
{
    CrashHelperProcess helper(QStringLiteral("report-with-everything-off"));
    QVERIFY(helper.run());
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
    // Severity Fatal keeps no critical line ...
    QVERIFY2(!helper.output().contains("LOG first line"), helper.output().constData());
    // ... and still the text is on disk, unquoted and unescaped.
    const QList<QFileInfo> reports = helper.crashReports();
    QCOMPARE(reports.size(), 1);
    // The header ends with an empty CR LF line; the line feed inside the text must come through
    // unchanged.
    QVERIFY(readAll(reports.first()).endsWith("\r\n\r\nfirst line\nsecond line"));
}

TALVORA_TEST_CLASS(tst_ExecutionMonitor)
#include "tst_executionmonitor.moc"
