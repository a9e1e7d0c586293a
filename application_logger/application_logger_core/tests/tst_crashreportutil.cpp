/*
 * Exercises the crash report files on disk: their content, their names, their removal and their
 * permissions. The tests share one real folder below the application data location, so reports are
 * cleared before each test and the whole folder goes at the end. Most tests write through handle()
 * and then find the result with crashReportFilesListedByTime(), as the file name depends on the
 * time of the call.
 */
#include "testsupport.h"

#include "test_support/filemode.h"
#include "test_support/testrunner.h"

#include "application_logger_core/crashreportutil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>

using namespace application_logger_impl;

class tst_CrashReportUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanupTestCase();
    void reportHoldsHeaderAndRawText();
    void namesStayUniqueWithinOneSecond();
    void removeAllTouchesOnlyReports();
    void reportsArePrivate_data();
    void reportsArePrivate();
};

// Qt Test calls this before every test function and every data row. The exact file counts checked
// below depend on starting without reports.
void tst_CrashReportUtil::init()
{
    CrashReportUtil::removeAllCrashReportFiles();
}

void tst_CrashReportUtil::cleanupTestCase()
{
    QDir(CrashReportUtil::crashReportsDir()).removeRecursively();
}

void tst_CrashReportUtil::reportHoldsHeaderAndRawText()
{
    const QDir dir = CrashReportUtil::crashReportsDir();
    QCOMPARE(dir.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/crash_reports");

    // The text mixes a real line break, a backslash followed by the letter n, quotes and a
    // non-ASCII letter, so any escaping or quoting on the way to the file would change it.
    const QString text = QStringLiteral("Fatal signal 11\nat frame \\n \"x\" ü");
    CrashReportUtil::handle(text);

    const QList<QFileInfo> files = CrashReportUtil::crashReportFilesListedByTime();
    // QCOMPARE leaves the function on failure, so first() is not reached with an empty list.
    QCOMPARE(files.size(), 1);
    QVERIFY2(
        QRegularExpression("^crash-\\d{2}-\\d{2}-\\d{4}-\\d{2}-\\d{2}-\\d{2}(-\\d+)?\\.log$").match(files.first().fileName()).hasMatch(),
        qPrintable(files.first().fileName()));

    const QByteArray content = readAll(files.first().absoluteFilePath());
    // Header lines end in CR LF. Splitting at LF leaves the CR on each of them, which is why the
    // expected values end in "\r".
    const QList<QByteArray> lines = content.split('\n');
    QCOMPARE(lines.at(0), QByteArray("Please, send this crash report to application manufacturer.\r"));
    QCOMPARE(lines.at(1), QByteArray("\r"));
    QVERIFY(lines.at(2).startsWith("Timestamp: "));
    // Skips the 11 characters of "Timestamp: " and drops the trailing CR before parsing.
    const QDateTime stamp = QDateTime::fromString(QString::fromUtf8(lines.at(2).mid(11).chopped(1)), Qt::TextDate);
    QVERIFY2(stamp.isValid(), lines.at(2).constData());
    QCOMPARE(lines.at(3), "Application: " + QCoreApplication::applicationName().toUtf8() + "\r");
    QCOMPARE(lines.at(4), "Version: " + QCoreApplication::applicationVersion().toUtf8() + "\r");
    QCOMPARE(lines.at(5), "Platform: " + QSysInfo::prettyProductName().toUtf8() + "\r");
    QCOMPARE(lines.at(6), QByteArray("\r"));
    // The report text follows the blank line as plain UTF-8, its own line break still a bare LF
    // and nothing added after it.
    QVERIFY(content.endsWith("\r\n\r\n" + text.toUtf8()));
}

void tst_CrashReportUtil::namesStayUniqueWithinOneSecond()
{
    const QDateTime second(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    const QDir dir = CrashReportUtil::crashReportsDir();

    QStringList made;
    for (int i = 0; i < 3; ++i) {
        // Offsets of 0, 100 and 200 ms stay within one second, so all three calls start from the
        // same base name. Creating the file in each round is what makes the next call move on: the
        // first clash gets -2, the second -3.
        made.append(CrashReportUtil::createCrashReportFileName(second.addMSecs(i * 100)));
        QFile file(dir.filePath(made.last()));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(made, QStringList({ "crash-05-03-2024-14-07-09.log", "crash-05-03-2024-14-07-09-2.log", "crash-05-03-2024-14-07-09-3.log" }));

    // Two reports in a row keep both texts.
    CrashReportUtil::removeAllCrashReportFiles();
    // The three empty files made above had to go first, or the count below would be 5 and not 2.
    CrashReportUtil::handle(QStringLiteral("first"));
    CrashReportUtil::handle(QStringLiteral("second"));
    const QList<QFileInfo> files = CrashReportUtil::crashReportFilesListedByTime();
    QCOMPARE(files.size(), 2);
    QStringList endings;
    for (const QFileInfo& file : files)
        endings.append(QString::fromUtf8(readAll(file.absoluteFilePath()).split('\n').last()));
    // Sorting makes the comparison independent of the order in which the two reports are listed.
    endings.sort();
    QCOMPARE(endings, QStringList({ "first", "second" }));
}

void tst_CrashReportUtil::removeAllTouchesOnlyReports()
{
    const QDir dir = CrashReportUtil::crashReportsDir();
    CrashReportUtil::handle(QStringLiteral("a"));
    // Opening for writing creates the file, which stays on disk after the temporary QFile is
    // destroyed.
    QVERIFY(QFile(dir.filePath("keep.txt")).open(QIODevice::WriteOnly));
    // A directory whose name ends like a report must be neither listed nor removed, so matching
    // the name alone is not enough.
    QVERIFY(dir.mkpath("kept.log"));

    QCOMPARE(CrashReportUtil::crashReportFilesListedByTime().size(), 1);
    CrashReportUtil::removeAllCrashReportFiles();
    QCOMPARE(CrashReportUtil::crashReportFilesListedByTime().size(), 0);
    QVERIFY(QFile::exists(dir.filePath("keep.txt")));
    QVERIFY(QDir(dir.filePath("kept.log")).exists());
}

void tst_CrashReportUtil::reportsArePrivate_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("folder made now") << false;
    QTest::newRow("folder an earlier run left open") << true;
}

void tst_CrashReportUtil::reportsArePrivate()
{
    QFETCH(bool, folderExists);

    // With this mask new folders default to 0755 and new files to 0644, so the 0600 and 0700
    // expected below cannot come from the defaults.
    const ScopedUmask umask(022);
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/crash_reports";
    QDir(path).removeRecursively();
    // Covers a folder that is already there with mode 0755: its permissions have to be tightened,
    // since setting them only on creation would leave it readable by others.
    if (folderExists) {
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(permissionBits(path), 0755);
    }

    CrashReportUtil::handle(QStringLiteral("Fatal signal 11 while showing a visitor's message"));

    const QList<QFileInfo> files = CrashReportUtil::crashReportFilesListedByTime();
    QCOMPARE(files.size(), 1);
    QCOMPARE(permissionBits(files.first().absoluteFilePath()), 0600);
    QCOMPARE(permissionBits(path), 0700);
}

TALVORA_TEST_CLASS(tst_CrashReportUtil)

#include "tst_crashreportutil.moc"
