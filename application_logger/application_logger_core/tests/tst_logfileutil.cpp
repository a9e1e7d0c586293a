#include "testsupport.h"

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

constexpr qint64 MiB = 1024 * 1024;

ApplicationLoggerConfig fileConfig(const QString& folder, int maxFileCount)
{
    return ApplicationLoggerConfig(false, true, LogSeverity::Debug, MiB, maxFileCount, false, QString(), folder);
}

void writeLine(const ApplicationLoggerConfig& config, const QByteArray& line)
{
    const QMutexLocker locker(GlobalMutex::instance());
    LogFileUtil::write(config, line);
}

bool createFile(const QString& path, const QDateTime& modified)
{
    QFile file(path);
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
    void newFileRemovesOldestBeyondCount();
    void fileClosesOnlyAfterExceedingSize();
    void logsDirFallsBackToAppData();

private:
    QTemporaryDir* m_dir = nullptr; // Owned.
};

void tst_LogFileUtil::init()
{
    closeCurrentLogFile();
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void tst_LogFileUtil::cleanup()
{
    closeCurrentLogFile();
    delete m_dir;
    m_dir = nullptr;
}

void tst_LogFileUtil::newFileRemovesOldestBeyondCount()
{
    const QString folder = m_dir->path();
    const QDateTime now = QDateTime::currentDateTime();
    QStringList old;
    for (int i = 1; i <= 5; ++i) {
        old.append(QStringLiteral("2020-01-01-00-00-0%1-000.log").arg(i));
        QVERIFY(createFile(folder + "/" + old.last(), now.addSecs(-3600 * (6 - i))));
    }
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
    QVERIFY(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-\\d{3}\\.log$").match(files.at(2).fileName()).hasMatch());
    QFile fresh(files.at(2).absoluteFilePath());
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    QCOMPARE(fresh.readAll(), QByteArray("new line\r\n"));

    for (const char* other : { "notes.txt", "shout.LOG", "old.log.bak", "archive.log/inner.log" })
        QVERIFY2(QFile::exists(folder + "/" + other), other);
}

void tst_LogFileUtil::fileClosesOnlyAfterExceedingSize()
{
    const ApplicationLoggerConfig config = fileConfig(m_dir->path(), 10);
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
    QCOMPARE(files.at(0).size(), MiB + line.size());
    QCOMPARE(files.at(1).size(), qint64(6));
}

void tst_LogFileUtil::logsDirFallsBackToAppData()
{
    const QString appDataLogs = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/logs";

    QCOMPARE(LogFileUtil::logsDir(fileConfig(QString(), 10)).absolutePath(), appDataLogs);
    QVERIFY(QDir(appDataLogs).exists());

    const QString custom = m_dir->path() + "/a/b";
    QCOMPARE(LogFileUtil::logsDir(fileConfig(custom, 10)).absolutePath(), custom);
    QVERIFY(QDir(custom).exists());

    QVERIFY(createFile(m_dir->path() + "/plain", QDateTime::currentDateTime()));
    QCOMPARE(LogFileUtil::logsDir(fileConfig(m_dir->path() + "/plain/sub", 10)).absolutePath(), appDataLogs);
}

TALVORA_TEST_CLASS(tst_LogFileUtil)

#include "tst_logfileutil.moc"
