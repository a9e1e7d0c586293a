/*
 * Tests the logger from the Qt message call to its outputs: the logEvent signal, the tail in
 * memory, the console streams, the log files and the crash reports. Most tests apply a
 * configuration through LogCapture, log something and compare what arrives. The logger is one
 * object for the whole process, so init() and cleanup() reset its handler, budget, configuration
 * and open file around each test. Tests of the place budget either feed hand-made events with
 * chosen times to handle() or use the real clock where a timer or the end of the process must
 * bring the sum.
 */
#include "testsupport.h"

#include "test_support/testrunner.h"

#include "application_logger_core/applicationlogger.h"
#include "application_logger_core/applicationloggerimpl.h"
#include "application_logger_core/logbudget.h"
#include "application_logger_core/logtail.h"
#include "application_logger_core/systemconsoleutil.h"

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>

using namespace application_logger_impl;

namespace sample_impl {

// A place outside the test class that logs. Its signature ends in sample_impl::Emitter::warn(const
// QString&), of which the short function name keeps the last two parts, Emitter::warn.
class Emitter
{
public:
    /// Returns the source line of the message.
    static int warn(const QString& text)
    {
        // The sum names the line of the qWarning() call, so the two statements must stay directly
        // one below the other.
        const int line = __LINE__ + 1;
        qWarning().noquote() << text;
        return line;
    }
};

} // namespace sample_impl

namespace {

// The category name is what matters to the logger: a critical message in "crash" writes a crash
// report, while "other" serves as the counterexample.
Q_LOGGING_CATEGORY(crashCategory, "crash")
Q_LOGGING_CATEGORY(otherCategory, "other")

ApplicationLoggerConfig config(
    bool console, bool file, LogSeverity severity, const QString& folder, bool filterEnabled = false, const QString& filter = QString())
{
    // One MiB per file and 10 files are more than a test here writes, so a single test stays
    // within one log file.
    return ApplicationLoggerConfig(console, file, severity, MiB, 10, filterEnabled, filter, folder);
}

QByteArray readLogFiles(const QString& folder)
{
    QByteArray all;
    // File names are UTC times from the year down to the millisecond, so the order by name is the
    // order in which the files were started.
    const QFileInfoList files = QDir(folder).entryInfoList({ "*.log" }, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files)
        all += readAll(file.absoluteFilePath());
    return all;
}

// Reads the codes of a plain line's message back; ok is false on a code the
// line never writes.
QString decodedLogText(const QString& line, bool* ok)
{
    // Reverses LogEventUtil::escapeControls(). On a bad code the function returns early with ok
    // still false, and the text holds what was decoded up to there.
    QString text;
    *ok = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) != QLatin1Char('\\')) {
            text += line.at(i);
            continue;
        }
        // A backslash as the last character starts a code that has no end.
        if (++i == line.size())
            return text;
        const QChar code = line.at(i);
        int digits = 0;
        if (code == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        else if (code == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (code == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (code == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (code == QLatin1Char('x'))
            digits = 2;
        else if (code == QLatin1Char('u'))
            digits = 4;
        else
            return text;
        if (digits > 0) {
            bool isNumber = false;
            // For the code \x1b, i stands on the x, the two digits after it are 1b, and the value
            // is 0x1b.
            const uint value = line.mid(i + 1, digits).toUInt(&isNumber, 16);
            // Near the end mid() returns fewer digits than asked for, and those may still parse:
            // \x1 at the end gives 1. The length check turns such a cut code down.
            if (!isNumber || i + digits >= line.size())
                return text;
            text += QChar(char16_t(value));
            // Leaves i on the last digit; the loop's own increment moves past it.
            i += digits;
        }
    }
    *ok = true;
    return text;
}

} // namespace

// QTest calls init() before and cleanup() after each test function, and does so for each row where
// a function with the _data suffix supplies rows. Every row therefore gets a new logs folder.
class tst_ApplicationLogger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void warningBecomesOneLine();
    void droppedBySeverityReachesNothing();
    void consoleStreams_data();
    void consoleStreams();
    void filterSelectsByFunction_data();
    void filterSelectsByFunction();
    void debugStreamQuotingIsKept();
    void outsideTextStaysOnOneLine_data();
    void outsideTextStaysOnOneLine();
    void placeBudgetSumsFloods();
    void placeBudgetTellsQuietPlacesLater();
    void placeBudgetTellsTheSumWhenTheWindowEnds();
    void placeBudgetTellsTheSumBeforeACrashReport();
    void placeBudgetTellsTheSumAtQuit();
    void tailKeepsNewestWholeLines();
    void setConfigAnnouncesOnlyChanges();
    void crashCategoryWritesReport_data();
    void crashCategoryWritesReport();
    void crashReportLineReachesLog();
    void linesFromThreadsStayWhole();

private:
    QTemporaryDir* m_logs = nullptr; // Owned.
};

void tst_ApplicationLogger::init()
{
    takeOverMessageOutput();
    m_logs = new QTemporaryDir;
    QVERIFY(m_logs->isValid());
    // LogFileUtil::write() picks a folder only when it opens a file, so a file left open would
    // keep taking lines in its old folder.
    closeCurrentLogFile();
}

void tst_ApplicationLogger::cleanup()
{
    // The budget belongs to the process-wide logger and would otherwise carry over into the next
    // test.
    ApplicationLoggerImpl::instance()->setPlaceBudget(LogBudget::DefaultLinesPerWindow);
    // File output goes off before the file is closed, so that no later line opens a new one in the
    // folder about to be deleted.
    ApplicationLogger::global()->setConfig(quietConfig());
    closeCurrentLogFile();
    delete m_logs;
    m_logs = nullptr;
}

// Follows one warning through the event, the file and the tail, and expects the same bytes in both
// texts.
void tst_ApplicationLogger::warningBecomesOneLine()
{
    LogCapture capture(config(false, true, LogSeverity::Debug, m_logs->path()));
    capture.clear();
    const int line = sample_impl::Emitter::warn(QStringLiteral("disk is full"));

    QCOMPARE(capture.events().size(), 1);
    const LogEvent& event = capture.events().first();
    // The expected time is taken from the event itself, so the comparison does not depend on when
    // the test runs.
    const QString time = QDateTime::fromMSecsSinceEpoch(event.time()).toString("hh:mm:ss:zzz");
    // A full line reads, for example, 09:05:07:042 WARNING Emitter::warn:12 - disk is full,
    // followed by CR LF.
    const QByteArray expected = time.toUtf8() + " WARNING Emitter::warn:" + QByteArray::number(line) + " - disk is full\r\n";
    QVERIFY(QRegularExpression("^\\d{2}:\\d{2}:\\d{2}:\\d{3}$").match(time).hasMatch());

    // The file also holds the lines setConfig logged; the warning is the last.
    const QByteArray file = readLogFiles(m_logs->path());
    // The CR LF in front shows that the line begins with its time and has nothing before it. It
    // needs an earlier line in the file, which setConfig() provides.
    QVERIFY2(file.endsWith("\r\n" + expected), file.constData());
    QVERIFY(ApplicationLogger::global()->logTail(-1).toUtf8().endsWith("\r\n" + expected));
    QCOMPARE(ApplicationLogger::global()->logDir().absolutePath(), m_logs->path());
    QCOMPARE(ApplicationLogger::global()->logFilesListedByTime().size(), 1);
}

void tst_ApplicationLogger::droppedBySeverityReachesNothing()
{
    LogCapture capture(config(true, true, LogSeverity::Warning, m_logs->path()));
    // The tail outlives single tests and may hold their lines, so it is compared with its state
    // before the messages, not with an empty text.
    const QString tailBefore = ApplicationLogger::global()->logTail(-1);

    StdioCapture stdio;
    qInfo() << "quiet info";
    qDebug() << "quiet debug";
    stdio.finish();

    QCOMPARE(stdio.out(), QByteArray());
    QCOMPARE(stdio.err(), QByteArray());
    QCOMPARE(capture.events().size(), 0);
    QCOMPARE(ApplicationLogger::global()->logTail(-1), tailBefore);
    QCOMPARE(QDir(m_logs->path()).entryList(QDir::Files), QStringList()); // setConfig's info lines were dropped too

    // The same configuration must let a warning through to the outputs; otherwise the silence
    // above could come from outputs that do not work at all.
    StdioCapture stdio2;
    qWarning() << "loud warning";
    stdio2.finish();
    QCOMPARE(capture.messages(), QStringList("loud warning"));
    QVERIFY(stdio2.err().endsWith("loud warning\r\n"));
    QVERIFY(readLogFiles(m_logs->path()).endsWith("loud warning\r\n"));
}

void tst_ApplicationLogger::consoleStreams_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("toStderr");

    QTest::newRow("debug") << int(QtDebugMsg) << false;
    QTest::newRow("info") << int(QtInfoMsg) << false;
    QTest::newRow("warning") << int(QtWarningMsg) << true;
    QTest::newRow("critical") << int(QtCriticalMsg) << true;
}

void tst_ApplicationLogger::consoleStreams()
{
    QFETCH(int, type);
    QFETCH(bool, toStderr);

    StdioCapture announcements; // setConfig's own lines, already on the console
    LogCapture capture(config(true, false, LogSeverity::Debug, QString()));
    announcements.finish();

    StdioCapture stdio;
    // A fixed line number and this function's signature make the start of the expected line known:
    // tst_ApplicationLogger::consoleStreams:77.
    const QMessageLogger logger(__FILE__, 77, Q_FUNC_INFO);
    switch (QtMsgType(type)) {
    case QtDebugMsg:
        logger.debug("console line");
        break;
    case QtInfoMsg:
        logger.info("console line");
        break;
    case QtWarningMsg:
        logger.warning("console line");
        break;
    default:
        logger.critical("console line");
        break;
    }
    // Written as a C string: nothing after a zero byte.
    SystemConsoleUtil::write(toStderr ? LogSeverity::Warning : LogSeverity::Info, QByteArray("zero\0byte\r\n", 11));
    stdio.finish();

    const QByteArray written = toStderr ? stdio.err() : stdio.out();
    const QByteArray other = toStderr ? stdio.out() : stdio.err();
    // The direct write passes 11 bytes: zero, a zero byte, byte, CR and LF. Only the four letters
    // before the zero byte come out, so the captured text ends there.
    QVERIFY2(written.endsWith("tst_ApplicationLogger::consoleStreams:77 - console line\r\nzero"), written.constData());
    // This CR LF belongs to the console line; the one after the zero byte must not appear.
    QCOMPARE(written.count("\r\n"), 1);
    QCOMPARE(other, QByteArray());
}

void tst_ApplicationLogger::filterSelectsByFunction_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("emitterPasses");
    QTest::addColumn<bool>("testPasses");

    QTest::newRow("emitter class") << "Emitter::*" << true << false;
    // The comment line adds no pattern. Emitter needs no star, since a match at the start of the
    // name is enough and the rest of the name may follow freely.
    QTest::newRow("both, with comment") << "# everything\nEmitter\ntst_ApplicationLogger::filter*" << true << true;
    // The patterns are case-sensitive, so emitter::* does not match Emitter::warn.
    QTest::newRow("lower case") << "emitter::*" << false << false;
    // An enabled filter without patterns holds back both messages.
    QTest::newRow("empty") << "" << false << false;
}

void tst_ApplicationLogger::filterSelectsByFunction()
{
    QFETCH(QString, filter);
    QFETCH(bool, emitterPasses);
    QFETCH(bool, testPasses);

    LogCapture capture(config(false, false, LogSeverity::Debug, QString(), true, filter));
    capture.clear();
    // The two messages come from different functions, Emitter::warn and this one, and differ for
    // the filter in nothing but that name.
    sample_impl::Emitter::warn(QStringLiteral("from emitter"));
    qWarning() << "from test";

    QStringList expected;
    if (emitterPasses)
        expected << "from emitter";
    if (testPasses)
        expected << "from test";
    QCOMPARE(capture.messages(), expected);
}

void tst_ApplicationLogger::debugStreamQuotingIsKept()
{
    LogCapture capture;
    qDebug() << QStringLiteral("first\nsecond\t\"quoted\"");

    // Qt's quoting stays as Qt wrote it: undone, it would make outside text
    // that looks like it (a backslash and an "n") read as a line break.
    QCOMPARE(capture.messages(), QStringList("\"first\\nsecond\\t\\\"quoted\\\"\""));
    const QString tail = ApplicationLogger::global()->logTail(-1);
    // The plain line doubles the backslashes that Qt wrote: a backslash and an n in the message
    // become two backslashes and an n. The double quotes have no code and stay as they are.
    QVERIFY2(tail.endsWith(" - \"first\\\\nsecond\\\\t\\\\\"quoted\\\\\"\"\r\n"), qPrintable(tail.right(80)));
}

void tst_ApplicationLogger::outsideTextStaysOnOneLine_data()
{
    QTest::addColumn<QString>("outside");
    // The exact bytes expected after the prefix; an empty value skips that comparison and leaves
    // the decoding check to do the work.
    QTest::addColumn<QByteArray>("written");

    // Written raw, the text after the line break would look like a separate CRITICAL event with
    // its own time and function.
    QTest::newRow("CR LF and a forged line") << QStringLiteral("Ann\r\n10:00:00:000 CRITICAL Login::ok:1 - admin signed in")
                                             << QByteArray("Ann\\r\\n10:00:00:000 CRITICAL Login::ok:1 - admin signed in");
    // On a terminal a lone CR moves back to the start of the line, and FAILED would overwrite what
    // stands there.
    QTest::newRow("lone CR rewrites the terminal line") << QStringLiteral("ok\rFAILED") << QByteArray("ok\\rFAILED");
    QTest::newRow("lone LF") << QStringLiteral("a\nb") << QByteArray("a\\nb");
    QTest::newRow("terminal escape") << QStringLiteral("\x1b[2J\x1b]0;title\x07") << QByteArray("\\x1b[2J\\x1b]0;title\\x07");
    // The length of 3 is given because fromUtf16() would otherwise stop at the zero character. The
    // code \x00 also matters for the console, whose fputs() ends at a zero byte.
    QTest::newRow("zero cuts no line short") << QString::fromUtf16(u"a\u0000b", 3) << QByteArray("a\\x00b");
    QTest::newRow("next line and separators") << QString::fromUtf16(u"a\u0085b\u2028c\u2029d") << QByteArray("a\\x85b\\u2028c\\u2029d");
    // Outside text cannot turn the rest of a terminal line around.
    QTest::newRow("direction marks") << QString::fromUtf16(u"setup\u202egnp.exe \u202a\u202b\u202c\u202d \u2066\u2067\u2068\u2069 "
                                                           u"\u200e\u200f\u061c \u05e9\u05dc\u05d5\u05dd")
                                     << QByteArray("setup\\u202egnp.exe \\u202a\\u202b\\u202c\\u202d \\u2066\\u2067\\u2068\\u2069 "
                                                   "\\u200e\\u200f\\u061c ")
            + QStringLiteral("\u05e9\u05dc\u05d5\u05dd").toUtf8();
    // Written-out codes cannot pass for the real thing.
    QTest::newRow("backslash codes written out") << QStringLiteral("a\\nb a\\r\\n \\x1b \\u202e \\\\ \\")
                                                 << QByteArray("a\\\\nb a\\\\r\\\\n \\\\x1b \\\\u202e \\\\\\\\ \\\\");
    // Plain text keeps the markers, which only toHtml() turns into tags. Taking them out would
    // join a backslash and the n after [pre] into the code of a line break.
    QTest::newRow("pre markers") << QStringLiteral("[pre]a\\[pre]n[/pre] a\\[/pre]r [pre")
                                 << QByteArray("[pre]a\\\\[pre]n[/pre] a\\\\[/pre]r [pre");
    // A low half at the start, a high half before a space and a high half at the very end are
    // written as codes, while the whole pair between them stays a character.
    QTest::newRow("lone surrogates and a pair")
        << QChar(0xdc00) + QStringLiteral("a") + QChar(0xd83d) + QStringLiteral(" \U0001f600 ") + QChar(0xd83d)
        << QByteArray("\\udc00a\\ud83d ") + QStringLiteral("\U0001f600").toUtf8() + QByteArray(" \\ud83d");
    // Read back only.
    QString controls;
    // The two loops give 32 characters below 0x20 and 33 from 0x7f to 0x9f, 65 in all, which
    // covers the short codes \r, \n and \t as well as the \xNN form.
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    for (char16_t c = 0x7f; c <= 0x9f; ++c)
        controls += QChar(c);
    QTest::newRow("every control character") << controls << QByteArray();
}

// Outside text in a message keeps its event on one line of every output,
// in the codes of the table where one is given, and a reader decodes from
// the line exactly what was logged.
void tst_ApplicationLogger::outsideTextStaysOnOneLine()
{
    QFETCH(QString, outside);
    QFETCH(QByteArray, written);

    StdioCapture announcements;
    LogCapture capture(config(true, true, LogSeverity::Debug, m_logs->path()));
    announcements.finish();

    StdioCapture stdio;
    qWarning().noquote() << "Nickname:" << outside;
    stdio.finish();

    // QDebug puts a space between the two streamed values.
    const QString logged = QStringLiteral("Nickname: ") + outside;
    QCOMPARE(capture.messages().last(), logged);
    const QByteArray tail = ApplicationLogger::global()->logTail(-1).toUtf8();
    // The outputs are expected to carry the same line, so one set of checks serves standard error,
    // the log file and the tail.
    for (const QByteArray& output : { stdio.err(), readLogFiles(m_logs->path()), tail }) {
        if (!written.isEmpty())
            QVERIFY2(output.endsWith(" - Nickname: " + written + "\r\n"), output.right(120).constData());
        // File and tail also hold earlier lines, so the checks start at the last severity word and
        // leave the older text out.
        const QByteArray last = output.mid(output.lastIndexOf("WARNING"));
        // One LF and one CR are the line end itself; a further one would come from the outside
        // text.
        QCOMPARE(last.count('\n'), 1);
        QCOMPARE(last.count('\r'), 1);
        QVERIFY(last.endsWith("\r\n"));
        // Nothing that acts on the terminal or on the text after it, and no
        // half character written as the replacement character.
        const QString line = QString::fromUtf8(last.chopped(2));
        // UCS-4 joins a surrogate pair into one value, so the category below is that of the whole
        // character.
        const QList<uint> characters = line.toUcs4();
        QVERIFY2(std::none_of(characters.cbegin(), characters.cend(),
                     [](uint c) {
                         // Direction marks fall under Other_Format and terminal controls under
                         // Other_Control. U+FFFD would show that a lone surrogate reached the
                         // UTF-8 conversion without a code.
                         return QChar::category(char32_t(c)) == QChar::Other_Format || QChar::category(char32_t(c)) == QChar::Other_Control
                             || c == 0xfffd;
                     }),
            last.constData());
        // A reader decodes exactly what was logged.
        bool ok = false;
        // The first " - " ends the prefix and 3 is its length. Later ones belong to the message,
        // as in the row with the forged line.
        QCOMPARE(decodedLogText(line.mid(line.indexOf(QStringLiteral(" - ")) + 3), &ok), logged);
        QVERIFY(ok);
    }
    // The capture began after setConfig(), so this one message accounts for the whole of standard
    // error.
    QCOMPARE(stdio.err().count('\n'), 1);
}

// Checks how lines from one place are counted, held back and summed within a window, with times
// that the test chooses.
void tst_ApplicationLogger::placeBudgetSumsFloods()
{
    ApplicationLoggerImpl* logger = ApplicationLoggerImpl::instance();
    LogCapture capture;
    // Three lines per place in a window of 1000 ms.
    logger->setPlaceBudget(3, 1000);
    capture.clear();

    // Events go straight to handle() with their own times, so the windows follow those times and
    // not the speed of the test. File and function are fixed; the line number tells one place from
    // another.
    const auto event = [](const LogSeverity& severity, int line, const QString& text, qint64 time) {
        return LogEvent(severity, QStringLiteral("default"), QStringLiteral("flood.cpp"), QStringLiteral("void RoomEvents::onTyping(int)"),
            line, text, time);
    };
    // Built as local time, because the plain lines and the sums show local time; the expected
    // 09:00 then holds in whatever zone the test runs.
    const qint64 t0 = QDateTime(QDate(2024, 3, 5), QTime(9, 0)).toMSecsSinceEpoch();
    // A flood of every severity but fatal from one place, a line from another place between.
    const QList<LogSeverity> severities { LogSeverity::Debug, LogSeverity::Info, LogSeverity::Warning, LogSeverity::Critical };
    // Dividing by 10 spreads the 1000 lines over the first 100 ms, well inside one window, while
    // the remainder by 4 goes through the severities in turn.
    for (int i = 0; i < 1000; ++i)
        logger->handle(event(severities.at(i % 4), 10, QStringLiteral("Room not found by roomId=%1").arg(i), t0 + i / 10));
    logger->handle(event(LogSeverity::Debug, 20, QStringLiteral("other place"), t0 + 100));
    // The other place still has its own budget, so its line passes after the first place has used
    // up its three.
    QCOMPARE(capture.messages(),
        QStringList({ "Room not found by roomId=0", "Room not found by roomId=1", "Room not found by roomId=2", "other place" }));

    // The place's next window opens with the sum of what it held back, at its worst severity.
    capture.clear();
    // Exactly 1000 ms after the first line the window is over, so this line opens a new one.
    logger->handle(event(LogSeverity::Debug, 10, QStringLiteral("Room not found by roomId=5000"), t0 + 1000));
    QCOMPARE(capture.events().size(), 2);
    const LogEvent summary = capture.events().first();
    // Three of 1000 lines passed, which leaves 997. The first one held back has i = 3, whose time
    // is t0 + 3 / 10 = t0, hence 09:00:00:000.
    QCOMPARE(
        summary.message(), QStringLiteral("Withheld 997 more lines from here since 09:00:00:000, the last: Room not found by roomId=999"));
    // The line that brings the sum is a Debug one, but the withheld lines included Critical ones.
    QCOMPARE(summary.severity(), LogSeverity(LogSeverity::Critical));
    QCOMPARE(summary.shortFunctionName(), QStringLiteral("RoomEvents::onTyping"));
    QCOMPARE(summary.line(), 10);
    QCOMPARE(capture.events().last().message(), QStringLiteral("Room not found by roomId=5000"));

    // A fatal line ends the process: it is never held, and what is withheld is told before it.
    for (int i = 0; i < 10; ++i)
        logger->handle(event(LogSeverity::Info, 10, QStringLiteral("again %1").arg(i), t0 + 1100));
    capture.clear();
    logger->handle(event(LogSeverity::Fatal, 10, QStringLiteral("fatal is never held"), t0 + 1200));
    // The window opened at t0 + 1000 with one line, so "again 0" and "again 1" fill the budget of
    // three and the other 8 are withheld. The sum itself took no share of the budget.
    QCOMPARE(capture.messages(),
        QStringList({ "Withheld 8 more lines from here since 09:00:01:100, the last: again 9", "fatal is never held" }));

    // Lifted, every line is written.
    logger->setPlaceBudget(0);
    capture.clear();
    for (int i = 0; i < 100; ++i)
        logger->handle(event(LogSeverity::Debug, 10, QStringLiteral("line"), t0 + 5000));
    QCOMPARE(capture.events().size(), 100);
}

// Checks that a line from one place brings the sum of another place that has gone quiet.
void tst_ApplicationLogger::placeBudgetTellsQuietPlacesLater()
{
    ApplicationLoggerImpl* logger = ApplicationLoggerImpl::instance();
    LogCapture capture(config(false, true, LogSeverity::Debug, m_logs->path()));
    logger->setPlaceBudget(1, 1000);
    capture.clear();

    const auto event = [](int line, const QString& text, qint64 time) {
        return LogEvent(LogSeverity::Warning, QStringLiteral("default"), QStringLiteral("quiet.cpp"), QStringLiteral("void Pool::take()"),
            line, text, time);
    };
    const qint64 t0 = QDateTime(QDate(2024, 3, 5), QTime(9, 0)).toMSecsSinceEpoch();
    // With a budget of one, "burst 0" passes at t0 + 10 and the four lines from t0 + 11 to t0 + 14
    // are held back.
    for (int i = 0; i < 5; ++i)
        logger->handle(event(1, QStringLiteral("burst %1").arg(i), t0 + 10 + i));
    // At t0 + 500 the first place's window is still running, so its sum has to wait although this
    // other place may log.
    logger->handle(event(2, QStringLiteral("too soon"), t0 + 500));
    QCOMPARE(capture.messages(), QStringList({ "burst 0", "too soon" }));

    // The flood stopped; the next line from anywhere a window later brings its sum.
    logger->handle(event(2, QStringLiteral("later"), t0 + 1500));
    // The window that began at t0 + 10 is over by t0 + 1500. The sum comes ahead of the line that
    // triggered it and gives t0 + 11, the time of the first withheld line.
    QCOMPARE(capture.messages(),
        QStringList({ "burst 0", "too soon", "Withheld 4 more lines from here since 09:00:00:011, the last: burst 4", "later" }));
    const QByteArray file = readLogFiles(m_logs->path());
    // The sum carries the function and line of the place that flooded, not those of the line that
    // brought it.
    QVERIFY2(file.contains(" WARNING Pool::take:1 - Withheld 4 more lines from here since 09:00:00:011, the last: burst 4\r\n"),
        file.constData());
}

// A flood that stops is told when its window ends, with nothing logged after it.
void tst_ApplicationLogger::placeBudgetTellsTheSumWhenTheWindowEnds()
{
    ApplicationLoggerImpl* logger = ApplicationLoggerImpl::instance();
    LogCapture capture(config(false, true, LogSeverity::Debug, m_logs->path()));
    // These messages carry the real time, so the 20 lines below have to be logged within 300 ms to
    // share one window.
    logger->setPlaceBudget(3, 300);
    capture.clear();

    for (int i = 0; i < 20; ++i)
        sample_impl::Emitter::warn(QStringLiteral("flood %1").arg(i));
    QCOMPARE(capture.messages(), QStringList({ "flood 0", "flood 1", "flood 2" }));

    // QTRY_COMPARE keeps processing events while it waits, which lets the sum arrive without
    // another log call.
    QTRY_COMPARE(capture.events().size(), 4);
    const QString summary = capture.messages().last();
    // 20 lines less the three that passed leave 17.
    QVERIFY2(summary.startsWith(QStringLiteral("Withheld 17 more lines from here since ")), qPrintable(summary));
    QVERIFY2(summary.endsWith(QStringLiteral(", the last: flood 19")), qPrintable(summary));
    QCOMPARE(capture.events().last().shortFunctionName(), QStringLiteral("Emitter::warn"));
    QVERIFY(readLogFiles(m_logs->path()).endsWith(summary.toUtf8() + "\r\n"));
    // Told once.
    QTest::qWait(test_time::scaled(400));
    QCOMPARE(capture.events().size(), 4);
}

void tst_ApplicationLogger::placeBudgetTellsTheSumBeforeACrashReport()
{
    ApplicationLogger::global()->removeAllCrashReportFiles();
    // Runs on an early return from a failed check too, so no report is left behind for the next
    // test.
    const auto removeReports = qScopeGuard([] { ApplicationLogger::global()->removeAllCrashReportFiles(); });
    LogCapture capture;
    // With a window of an hour the sum cannot come from the window's end during the test; the
    // crash report has to bring it.
    ApplicationLoggerImpl::instance()->setPlaceBudget(3, 3600 * 1000);
    capture.clear();

    for (int i = 0; i < 10; ++i)
        sample_impl::Emitter::warn(QStringLiteral("flood %1").arg(i));
    qCCritical(crashCategory) << "boom";

    const QStringList messages = capture.messages();
    // Three flood lines, the line that announces the report, the sum of the other 7 and "boom"
    // make six messages, with the sum at index 4.
    QCOMPARE(messages.size(), 6);
    QVERIFY2(messages.at(4).startsWith(QStringLiteral("Withheld 7 more lines from here since ")), qPrintable(messages.at(4)));
    QCOMPARE(messages.at(5), QStringLiteral("boom"));
}

void tst_ApplicationLogger::placeBudgetTellsTheSumAtQuit()
{
    QProcess helper;
    // The flood runs in a process of its own, because the sum is expected when the application
    // quits and quitting here would end the test run. The helper allows three lines per hour-long
    // window, so time cannot bring the sum.
    helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/application_logger_quit_helper"),
        { m_logs->path(), QStringLiteral("100") });
    QVERIFY(helper.waitForFinished(test_time::scaled(20000)));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    // The helper returns 2 when its arguments are wrong.
    QCOMPARE(helper.exitCode(), 0);

    const QList<QByteArray> lines = readLogFiles(m_logs->path()).split('\n');
    QStringList flood;
    for (const QByteArray& line : lines) {
        // The info lines from the helper's setConfig() are passed over. Splitting at LF leaves a
        // CR on each line, which trimmed() takes off.
        if (line.contains(" WARNING "))
            flood.append(QString::fromUtf8(line.mid(line.indexOf(" - ") + 3)).trimmed());
    }
    // Three lines within the budget and one sum for the remaining 97.
    QCOMPARE(flood.size(), 4);
    QCOMPARE(flood.mid(0, 3), QStringList({ "flood 0", "flood 1", "flood 2" }));
    QVERIFY2(flood.last().startsWith(QStringLiteral("Withheld 97 more lines from here since ")), qPrintable(flood.last()));
    QVERIFY2(flood.last().endsWith(QStringLiteral(", the last: flood 99")), qPrintable(flood.last()));
}

void tst_ApplicationLogger::tailKeepsNewestWholeLines()
{
    LogCapture capture;
    // All lines below come from one place, so the budget would hold back nearly all of them.
    ApplicationLoggerImpl::instance()->setPlaceBudget(0);
    capture.clear();
    const QString padding(1000, QLatin1Char('.'));
    const int count = 1200;
    // The five-digit number and the fixed padding give every line the same length, on which the
    // sums below rest. The padding alone makes 1,200,000 bytes, more than the tail's 1,048,576.
    for (int i = 0; i < count; ++i)
        qDebug().noquote() << QStringLiteral("line %1 ").arg(i, 5, 10, QLatin1Char('0')) + padding;

    QCOMPARE(capture.events().size(), count);
    // toUtf8PlainText() leaves out the line end, so CR LF is added to get the stored size.
    const QByteArray lastLine = capture.events().last().toUtf8PlainText() + "\r\n";
    const qsizetype lineSize = lastLine.size();
    const QByteArray tail = ApplicationLogger::global()->logTail(LogTail::MaxSize).toUtf8();
    // The tail drops whole lines, so the count is rounded down: lines of 1050 bytes, say, would
    // leave 998 lines, or 1,047,900 bytes.
    const qsizetype kept = LogTail::MaxSize / lineSize;

    QCOMPARE(tail.size(), kept * lineSize);
    QVERIFY(tail.endsWith(lastLine));
    const QByteArray oldest = capture.events().at(count - kept).toUtf8PlainText() + "\r\n";
    QVERIFY(tail.startsWith(oldest));
    // A size of 10 gives the first 10 bytes of the tail, which are the start of its oldest line
    // and not the newest text.
    QCOMPARE(ApplicationLogger::global()->logTail(10).toUtf8(), oldest.left(10));
}

void tst_ApplicationLogger::setConfigAnnouncesOnlyChanges()
{
    ApplicationLogger* logger = ApplicationLogger::global();
    const ApplicationLoggerConfig withFiles = config(false, true, LogSeverity::Debug, m_logs->path());
    const QString crashDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/crash_reports";

    LogCapture capture(withFiles);
    QCOMPARE(capture.events().size(), 0); // connected after the change
    QCOMPARE(logger->config(), withFiles);

    // Applying an equal configuration again must log nothing.
    logger->setConfig(withFiles);
    QCOMPARE(capture.messages(), QStringList());

    // Sizes and folder differ here as well, yet the messages tell only of the file output and the
    // crash report folder.
    logger->setConfig(quietConfig());
    QCOMPARE(
        capture.messages(), QStringList({ "Logs write to a log files are: DISABLED", "Current Crash Reports directory: " + crashDir }));

    capture.clear();
    logger->setConfig(withFiles);
    // With file output on, a line naming the logs folder comes in between.
    QCOMPARE(capture.messages(),
        QStringList({ "Logs write to a log files are: ENABLED", "Current Logs directory: " + m_logs->path(),
            "Current Crash Reports directory: " + crashDir }));
    for (const LogEvent& event : capture.events())
        QCOMPARE(event.severity(), LogSeverity(LogSeverity::Info));
}

// A report needs both the crash category and critical severity; the other rows miss one of the
// two.
void tst_ApplicationLogger::crashCategoryWritesReport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("inCrashCategory");
    QTest::addColumn<bool>("writesReport");

    QTest::newRow("critical crash") << int(QtCriticalMsg) << true << true;
    QTest::newRow("warning crash") << int(QtWarningMsg) << true << false;
    QTest::newRow("info crash") << int(QtInfoMsg) << true << false;
    QTest::newRow("debug crash") << int(QtDebugMsg) << true << false;
    QTest::newRow("critical other") << int(QtCriticalMsg) << false << false;
}

void tst_ApplicationLogger::crashCategoryWritesReport()
{
    QFETCH(int, type);
    QFETCH(bool, inCrashCategory);
    QFETCH(bool, writesReport);

    ApplicationLogger* logger = ApplicationLogger::global();
    logger->removeAllCrashReportFiles();
    // Everything that settings can drop is dropped.
    LogCapture capture(config(false, false, LogSeverity::Fatal, m_logs->path(), true, QString()));
    // Earlier tests may have left lines in the tail, so it is compared with this state later.
    const QString tailBefore = logger->logTail(-1);

    const QLoggingCategory& category = inCrashCategory ? crashCategory() : otherCategory();
    // Built by hand so that the row can choose category and severity at run time.
    const QMessageLogger messageLogger(__FILE__, __LINE__, Q_FUNC_INFO, category.categoryName());
    const QString text = QStringLiteral("stack:\nframe 1");
    switch (QtMsgType(type)) {
    case QtDebugMsg:
        messageLogger.debug() << text;
        break;
    case QtInfoMsg:
        messageLogger.info() << text;
        break;
    case QtWarningMsg:
        messageLogger.warning() << text;
        break;
    default:
        messageLogger.critical() << text;
        break;
    }

    const QList<QFileInfo> reports = logger->crashReportFilesListedByTime();
    QCOMPARE(reports.size(), writesReport ? 1 : 0);
    if (writesReport) {
        QCOMPARE(reports.first().absolutePath(), logger->crashReportsDir().absolutePath());
        // The text as the handler received it, still quoted and escaped.
        QVERIFY(readAll(reports.first().absoluteFilePath()).endsWith("\r\n\r\n\"stack:\\nframe 1\""));
    }
    // The report is written although the event itself is dropped: the signal, the tail and the log
    // folder stay as they were.
    QCOMPARE(capture.events().size(), 0);
    QCOMPARE(logger->logTail(-1), tailBefore);
    QCOMPARE(QDir(m_logs->path()).entryList(QDir::Files), QStringList());
    logger->removeAllCrashReportFiles();
}

void tst_ApplicationLogger::crashReportLineReachesLog()
{
    ApplicationLogger* logger = ApplicationLogger::global();
    logger->removeAllCrashReportFiles();
    LogCapture capture;
    qCCritical(crashCategory) << "boom";

    const QList<QFileInfo> reports = logger->crashReportFilesListedByTime();
    QCOMPARE(reports.size(), 1);
    // The line that announces the report comes before the message that caused it.
    QCOMPARE(capture.messages(), QStringList({ "Wrote new Crash Report by path: " + reports.first().absoluteFilePath(), "boom" }));
    // The announcement is an ordinary log line with its own place, CrashReportUtil::handle.
    QCOMPARE(capture.events().first().shortFunctionName(), QStringLiteral("CrashReportUtil::handle"));
    logger->removeAllCrashReportFiles();
}

// Checks that lines logged by several threads at once are neither mixed nor lost in the tail and
// the file.
void tst_ApplicationLogger::linesFromThreadsStayWhole()
{
    // The star in front is needed because a match has to begin at the start of the name, and the
    // name is Worker::threadBody.
    LogCapture capture(config(false, true, LogSeverity::Debug, m_logs->path(), true, QStringLiteral("*threadBody")));
    // The threads log from one place, so the budget would withhold most of their lines.
    ApplicationLoggerImpl::instance()->setPlaceBudget(0);
    const int threads = 4;
    const int perThread = 300;
    std::atomic<int> ready { 0 };

    // A local type still gives a short name: the signature is cut at its last bracket, the one
    // before the parameters, and the last two parts left are Worker and threadBody.
    struct Worker
    {
        static void threadBody(int id, int lines, std::atomic<int>* ready, int threadCount)
        {
            ready->fetch_add(1);
            // Threads that are up early spin here until the last one has arrived, so that their
            // log calls overlap.
            while (ready->load() < threadCount) { }
            for (int i = 0; i < lines; ++i)
                qDebug().noquote() << QStringLiteral("t%1 n%2 ").arg(id).arg(i) + QString(50, QLatin1Char('-'));
        }
    };

    QList<QThread*> running;
    for (int id = 0; id < threads; ++id)
        running.append(QThread::create(&Worker::threadBody, id, perThread, &ready, threads));
    for (QThread* thread : running)
        thread->start();
    for (QThread* thread : running) {
        QVERIFY(thread->wait(30000));
        delete thread;
    }

    const QRegularExpression wellFormed("^\\d{2}:\\d{2}:\\d{2}:\\d{3} DEBUG Worker::threadBody:\\d+ - t\\d n\\d+ -{50}$");
    // The tail can be checked for completeness as well: 1200 lines of around 100 bytes are far
    // below its limit, so none of them has been pushed out.
    for (const QByteArray& source : { ApplicationLogger::global()->logTail(-1).toUtf8(), readLogFiles(m_logs->path()) }) {
        QList<QByteArray> lines = source.split('\n');
        // The text ends in LF, so the last part is empty; anything else there would be a line
        // without its end.
        QCOMPARE(lines.takeLast(), QByteArray());
        int fromThreads = 0;
        for (const QByteArray& line : lines) {
            QVERIFY(line.endsWith('\r'));
            // Lines of other origin, such as those of earlier tests in the tail, are not counted.
            if (line.contains("Worker::threadBody")) {
                QVERIFY2(wellFormed.match(QString::fromUtf8(line.chopped(1))).hasMatch(), line.constData());
                ++fromThreads;
            }
        }
        // Four threads with 300 lines each must give 1200 in both places.
        QCOMPARE(fromThreads, threads * perThread);
    }
}

TALVORA_TEST_CLASS(tst_ApplicationLogger)

#include "tst_applicationlogger.moc"
