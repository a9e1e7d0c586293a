/*
 * These tests run LogFileUtil against real folders and check the order of log files, the removal
 * of old ones, the size limit, the choice of folder and the access rights. A test describes its
 * setup with fileConfig, writes through writeLine, which holds the global mutex, and then reads
 * the folder back with logFilesSortedByModificationTimeAsc. The current log file outlives a single
 * write, so init and cleanup close it around each test's temporary folder.
 */
#include "testsupport.h"

#include "test_support/filemode.h"
#include "test_support/testrunner.h"

#include "application_logger_core/globalmutex.h"
#include "application_logger_core/logfileutil.h"

#include <QDateTime>
#include <QFile>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace application_logger_impl;

namespace {

// Console output and the filter are off, file output is on, and the size limit is always one MiB,
// so tests vary just the folder and the number of files kept.
ApplicationLoggerConfig fileConfig(const QString& folder, int maxFileCount)
{
    return ApplicationLoggerConfig(false, true, LogSeverity::Debug, MiB, maxFileCount, false, QString(), folder);
}

// The mutex is held for this one write and released on return.
void writeLine(const ApplicationLoggerConfig& config, const QByteArray& line)
{
    const QMutexLocker locker(GlobalMutex::instance());
    LogFileUtil::write(config, line);
}

bool createFile(const QString& path, const QDateTime& modified)
{
    QFile file(path);
    // "old\r\n" is 5 bytes. The flush has to come before the time is set, because buffered data
    // written later would move the modification time back to now.
    if (!file.open(QIODevice::WriteOnly) || file.write("old\r\n") != 5 || !file.flush())
        return false;
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

QStringList names(const QList<QFileInfo>& files)
{
    QStringList result;
    for (const QFileInfo& file : files)
        result.append(file.fileName());
    return result;
}

} // namespace

class tst_LogFileUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newFileRemovesOldestBeyondCount_data();
    void newFileRemovesOldestBeyondCount();
    void fileClosesOnlyAfterExceedingSize();
    void logsDirFallsBackToAppData();
    void filesAndFoldersArePrivate_data();
    void filesAndFoldersArePrivate();

private:
    QTemporaryDir* m_dir = nullptr; // Owned.
};

// Runs before every data row, so each row starts with an empty folder and no log file left open by
// an earlier test.
void tst_LogFileUtil::init()
{
    closeCurrentLogFile();
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

// The log file is closed first: some systems refuse to delete an open file, and a later write
// could otherwise still go to the removed folder. Deleting the QTemporaryDir removes the folder
// and its content.
void tst_LogFileUtil::cleanup()
{
    closeCurrentLogFile();
    delete m_dir;
    m_dir = nullptr;
}

void tst_LogFileUtil::newFileRemovesOldestBeyondCount_data()
{
    // The order in which the old files are made, and whether they are an hour
    // apart or were all stamped in one tick of the file system's clock; the
    // order of making keeps the folder's own listing from matching the names.
    QTest::addColumn<QList<int>>("makingOrder");
    QTest::addColumn<bool>("oneTick");

    QTest::newRow("an hour apart") << QList<int> { 1, 2, 3, 4, 5 } << false;
    QTest::newRow("one tick, made in order") << QList<int> { 1, 2, 3, 4, 5 } << true;
    QTest::newRow("one tick, made backwards") << QList<int> { 5, 4, 3, 2, 1 } << true;
    QTest::newRow("one tick, made shuffled") << QList<int> { 3, 5, 1, 4, 2 } << true;
}

// Six log files exist once the new one is made and three may stay, so the old files 1, 2 and 3 go.
// When all old files share one time, the name has to decide which is oldest.
void tst_LogFileUtil::newFileRemovesOldestBeyondCount()
{
    QFETCH(QList<int>, makingOrder);
    QFETCH(bool, oneTick);

    const QString folder = m_dir->path();
    const QDateTime now = QDateTime::currentDateTime();
    QStringList old;
    for (int i = 1; i <= 5; ++i)
        old.append(QStringLiteral("2020-01-01-00-00-0%1-000.log").arg(i));
    // File 1 is dated five hours back and file 5 one hour back; with oneTick all five are dated
    // one hour back. The name and time of a file depend on i, not on its place in the making
    // order.
    for (int i : makingOrder)
        QVERIFY(createFile(folder + "/" + old.at(i - 1), now.addSecs(oneTick ? -3600 : -3600 * (6 - i))));
    // Older than every log file, yet not log files: never listed nor deleted.
    const QDateTime ancient = now.addDays(-30);
    QVERIFY(createFile(folder + "/notes.txt", ancient));
    QVERIFY(createFile(folder + "/shout.LOG", ancient));
    QVERIFY(createFile(folder + "/old.log.bak", ancient));
    QVERIFY(QDir(folder).mkdir("archive.log"));
    QVERIFY(createFile(folder + "/archive.log/inner.log", ancient));

    const ApplicationLoggerConfig config = fileConfig(folder, 3);
    QCOMPARE(names(LogFileUtil::logFilesSortedByModificationTimeAsc(config)), old);

    writeLine(config, "new line\r\n");

    const QList<QFileInfo> files = LogFileUtil::logFilesSortedByModificationTimeAsc(config);
    QCOMPARE(files.size(), 3);
    QCOMPARE(files.at(0).fileName(), old.at(3));
    QCOMPARE(files.at(1).fileName(), old.at(4));
    // The name is the local or other clock reading down to the millisecond with fixed-width
    // fields, so sorting names as text also sorts them by that reading.
    QVERIFY(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-\\d{3}\\.log$").match(files.at(2).fileName()).hasMatch());
    QFile fresh(files.at(2).absoluteFilePath());
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    QCOMPARE(fresh.readAll(), QByteArray("new line\r\n"));

    // The inner file also vouches for its folder: had archive.log been deleted as a log file, the
    // inner file would be gone too.
    for (const char* other : { "notes.txt", "shout.LOG", "old.log.bak", "archive.log/inner.log" })
        QVERIFY2(QFile::exists(folder + "/" + other), other);
}

// A file may pass the limit by its last write: that line goes in whole, and the next write starts
// a new file. The count limit of 10 keeps removal of old files out of this test.
void tst_LogFileUtil::fileClosesOnlyAfterExceedingSize()
{
    const ApplicationLoggerConfig config = fileConfig(m_dir->path(), 10);
    // 1022 characters and the line ending make 1024 bytes, so 1024 writes fill exactly 1,048,576
    // bytes, one MiB.
    const QByteArray line = QByteArray(1022, 'x') + "\r\n";
    for (int i = 0; i < 1024; ++i)
        writeLine(config, line);
    QList<QFileInfo> files = LogFileUtil::logFilesSortedByModificationTimeAsc(config);
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().size(), MiB);

    writeLine(config, line); // at the limit, not beyond it: same file
    files = LogFileUtil::logFilesSortedByModificationTimeAsc(config);
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().size(), MiB + line.size());

    // A new file is named by the millisecond; keep the two names apart.
    QThread::msleep(2);
    writeLine(config, "next\r\n");
    files = LogFileUtil::logFilesSortedByModificationTimeAsc(config);
    QCOMPARE(files.size(), 2);
    // The file system may stamp both files in one tick of its clock; make it
    // so whatever this machine's clock does.
    const QDateTime tick = QDateTime::currentDateTime().addSecs(-60);
    // as_const keeps the loop from detaching the shared list.
    for (const QFileInfo& file : std::as_const(files)) {
        QFile stamped(file.absoluteFilePath());
        // Setting the time needs an open file. ReadWrite leaves the content alone, while WriteOnly
        // would empty the file and spoil the size checks below.
        QVERIFY(stamped.open(QIODevice::ReadWrite));
        QVERIFY(stamped.setFileTime(tick, QFileDevice::FileModificationTime));
    }
    files = LogFileUtil::logFilesSortedByModificationTimeAsc(config);
    QCOMPARE(files.size(), 2);
    // With equal times the earlier name comes first, so the full file precedes the one holding the
    // 6 bytes of "next\r\n".
    QCOMPARE(files.at(0).size(), MiB + line.size());
    QCOMPARE(files.at(1).size(), qint64(6));
}

// logsDir also creates the folder it returns, missing parents included, which is why existence is
// checked right after each call.
void tst_LogFileUtil::logsDirFallsBackToAppData()
{
    const QString appDataLogs = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/logs";

    QCOMPARE(LogFileUtil::logsDir(fileConfig(QString(), 10)).absolutePath(), appDataLogs);
    QVERIFY(QDir(appDataLogs).exists());

    const QString custom = m_dir->path() + "/a/b";
    QCOMPARE(LogFileUtil::logsDir(fileConfig(custom, 10)).absolutePath(), custom);
    QVERIFY(QDir(custom).exists());

    // A regular file stands where a parent folder would be needed, so the named folder cannot be
    // made and the application data folder is used instead.
    QVERIFY(createFile(m_dir->path() + "/plain", QDateTime::currentDateTime()));
    QCOMPARE(LogFileUtil::logsDir(fileConfig(m_dir->path() + "/plain/sub", 10)).absolutePath(), appDataLogs);
}

void tst_LogFileUtil::filesAndFoldersArePrivate_data()
{
    // "<tmp>" stands for the test's own folder; an empty folder means the
    // application data folder's "logs".
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("existingMode"); // 0: the folder is missing
    QTest::addColumn<int>("expectedFolderMode");

    QTest::newRow("app data folder, made now") << QString() << 0 << 0700;
    QTest::newRow("app data folder an earlier run left open") << QString() << 0755 << 0700;
    QTest::newRow("named folder, made now") << "<tmp>/named/logs" << 0 << 0700;
    QTest::newRow("named folder the user made") << "<tmp>/named/logs" << 0755 << 0755;
}

void tst_LogFileUtil::filesAndFoldersArePrivate()
{
    QFETCH(QString, folder);
    QFETCH(int, existingMode);
    QFETCH(int, expectedFolderMode);

    // Under this mask default creation would give 0644 for files and 0755 for folders, so the
    // expected 0600 and 0700 can come only from rights set on purpose.
    const ScopedUmask umask(022);
    // The placeholder is filled in here because m_dir does not exist yet while the _data slot
    // runs; init creates it later, for each row.
    folder.replace(QStringLiteral("<tmp>"), m_dir->path());
    const QString path = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/logs" : folder;
    // The application data folder lies outside the temporary one, so what earlier rows or runs
    // left there has to be removed here.
    QDir(path).removeRecursively();
    if (existingMode != 0) {
        // mkpath asks for 0777, and the mask 022 turns that into the 0755 the rows name.
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(permissionBits(path), existingMode);
    }

    const ApplicationLoggerConfig config = fileConfig(folder, 10);
    writeLine(config, "visitor wrote: my card is ...\r\n");

    const QList<QFileInfo> files = LogFileUtil::logFilesSortedByModificationTimeAsc(config);
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().absolutePath(), path);
    QCOMPARE(permissionBits(files.first().absoluteFilePath()), 0600);
    // The application's own folder is narrowed even if it already existed, but a named folder
    // keeps the rights its user gave it. The log file itself is 0600 in both cases.
    QCOMPARE(permissionBits(path), expectedFolderMode);
}

TALVORA_TEST_CLASS(tst_LogFileUtil)

#include "tst_logfileutil.moc"
