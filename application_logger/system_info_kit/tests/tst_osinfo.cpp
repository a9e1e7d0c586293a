/*
 * Checks OsInfo against the running system: the process list must have about as many entries as
 * there are ids and must contain this test's own executable. A path that cannot be read must come
 * back empty and leave a debug message.
 */
#include "system_info_kit/osinfo.h"
#include "system_info_kit/osinfofetcher.h"

#include "test_support/messagecounter.h"
#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

class tst_OsInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fetchListsEveryProcess();
    void unreadablePathIsEmpty();
};

void tst_OsInfo::fetchListsEveryProcess()
{
    // Processes of other users and kernel threads each log that their path is unreadable.
    const MessageCounter quiet;
    const OsInfo info = OsInfo::fetch();

    QVERIFY(!info.isNull());
    QVERIFY(!info.name().isEmpty());
    QVERIFY(!info.name().contains(QChar(0)));

    // One entry per id, readable or not.
    const QList<qint32> pids = system_info_kit_impl::getProcessesPids();
    QVERIFY(pids.contains(static_cast<qint32>(getpid())));
    // The two listings are taken one after the other, so the sizes may differ a little.
    QVERIFY(qAbs(info.processPaths().size() - pids.size()) < 20); // processes come and go meanwhile
    for (const QString& path : info.processPaths())
        QVERIFY2(!path.contains(QChar(0)), qPrintable(path));

    // The path read from the system has its symbolic links resolved, so the test's own path must
    // be resolved too before comparing.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    QVERIFY2(info.processPaths().contains(self), qPrintable(self));
}

void tst_OsInfo::unreadablePathIsEmpty()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Error on call readlink"));
    // The id lies above the highest one Linux hands out, so no process can have it.
    QCOMPARE(system_info_kit_impl::getProcessPathNameByPid(0x7ffffff0), QString());
}

TALVORA_TEST_CLASS(tst_OsInfo)
#include "tst_osinfo.moc"
