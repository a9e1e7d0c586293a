/*
 * Tests reading a whole file into a byte array and the log output that goes with it. Each row
 * names a kind of target, which readAll() builds under the same name in a new temporary folder;
 * for "missing" it builds nothing.
 */
#include "qtaux_core_middle/fileutil.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_FileUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readAll_data();
    void readAll();
};

void tst_FileUtil::readAll_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("expectedLogStart");

    // The explicit length keeps the zero byte and what follows; without it the array would end
    // after "a". The line ending must come back unchanged as well.
    QTest::newRow("small file") << "file" << QByteArray("a\0b\r\n", 5) << true << "";
    QTest::newRow("empty file") << "file" << QByteArray() << true << "";
    // More than two chunks, not a whole number of them.
    QByteArray large(FileUtil::ReadChunkSize * 2 + 17, Qt::Uninitialized);
    // i * 7 alone repeats every 256 bytes; adding i / 1024 makes neighbouring blocks of 1024 bytes
    // differ, so bytes read twice or in the wrong order show up.
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + i / 1024);
    QTest::newRow("several chunks") << "file" << large << true << "";
    QTest::newRow("missing") << "missing" << QByteArray() << false << "File does not exist: ";
    QTest::newRow("folder cannot be read") << "folder" << QByteArray() << false << "Cannot open file: ";
}

void tst_FileUtil::readAll()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, expected);
    QFETCH(QString, expectedLogStart);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("target"));
    if (kind == QLatin1String("file")) {
        // The file object ends with this block, which flushes and closes the file before it is
        // read back.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target")));
    }

    LogCapture log;
    // A marker value: after a failure the caller's array must still hold what it held before.
    QByteArray data("untouched");
    QCOMPARE(FileUtil::readAll(path, &data), expected);
    QCOMPARE(data, expected ? content : QByteArray("untouched"));
    if (expectedLogStart.isEmpty()) {
        QCOMPARE(log.count(), 0);
    } else {
        QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
        QVERIFY2(log.texts(QtCriticalMsg).first().startsWith(expectedLogStart), qPrintable(log.texts(QtCriticalMsg).first()));
        QVERIFY(log.texts(QtCriticalMsg).first().contains(path));
    }
}

TALVORA_TEST_CLASS(tst_FileUtil)
#include "tst_fileutil.moc"
