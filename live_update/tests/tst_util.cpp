/*
 * Exercises the live update's helpers for building requests, for adding query items and for
 * computing the two checksums of a file, a 64-bit multiplying hash and SHA-256. The 64-bit hash is
 * compared with fixed numbers and with a simple loop kept here as a reference, which the chunked
 * reading has to match at awkward sizes. Files are written to a temporary folder that is removed
 * when the test function returns.
 */
#include "live_update/src/impl/util.h"

#include "live_update/liveupdateconfig.h"
#include "updateservicesupport.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace live_update_impl;
using namespace live_update_test;

class tst_Util : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestPattern_data();
    void requestPattern();
    void queryItemsKeepTheirOrderAndText();
    void int64HashCode_data();
    void int64HashCode();
    void int64HashCodeOverChunkBoundaries();
    void unreadableFilesLeaveTheHashUnchanged_data();
    void unreadableFilesLeaveTheHashUnchanged();
    void sha256Hex();
};

namespace {

// Byte by byte, as the update service computes it.
qint64 referenceHash(const QByteArray& data)
{
    // Unsigned, so that overflow wraps modulo 2^64 instead of being undefined. For "abc" the steps
    // are 97, then 97 * 31 + 98 = 3105, then 3105 * 31 + 99 = 96354. The cast to signed char makes
    // bytes from 0x80 up negative on platforms with an unsigned char too.
    quint64 h = 0;
    for (const char c : data)
        h = h * 31 + quint64(qint64(static_cast<signed char>(c)));
    return qint64(h);
}

} // namespace

// The base address with and without a trailing slash must give the same URL, with exactly one
// slash before the command, and an explicit port has to survive.
void tst_Util::requestPattern_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("expectedUrl");

    QTest::newRow("no trailing slash") << "https://update.example.com/operator-console-update"
                                       << "https://update.example.com/operator-console-update/get-checksum?target-platform=linux";
    QTest::newRow("trailing slash") << "https://update.example.com/operator-console-update/"
                                    << "https://update.example.com/operator-console-update/get-checksum?target-platform=linux";
    QTest::newRow("port") << "https://127.0.0.1:4443/operator-console-update"
                          << "https://127.0.0.1:4443/operator-console-update/get-checksum?target-platform=linux";
}

void tst_Util::requestPattern()
{
    QFETCH(QString, baseUrl);
    QFETCH(QString, expectedUrl);
    const QNetworkRequest request = Util::requestPattern(configWithBaseUrl(baseUrl), QStringLiteral("get-checksum"));
    QCOMPARE(request.url().toString(QUrl::FullyEncoded), expectedUrl);
    // Compares the complete list in its order, so any further raw header fails here.
    QCOMPARE(request.rawHeaderList(), QList<QByteArray>({ "Connection", "Pragma" }));
    QCOMPARE(request.rawHeader("Connection"), QByteArray("close"));
    QCOMPARE(request.rawHeader("Pragma"), QByteArray("no-cache"));
}

void tst_Util::queryItemsKeepTheirOrderAndText()
{
    QUrl url(QStringLiteral("https://update.example.com/x?target-platform=linux"));
    // The value holds "&", which would split the item in two if it were added without encoding.
    Util::addQueryItem(QStringLiteral("accounts"), QStringLiteral("acme:anna,bob;zeta & co"), &url);
    Util::addQueryItem(QStringLiteral("b"), QStringLiteral("2"), &url);
    Util::addQueryItem(QStringLiteral("a"), QStringLiteral("1"), &url);
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // The item already in the URL stays first and the three new ones follow; "b" before "a" shows
    // that nothing is sorted.
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(1), qMakePair(QStringLiteral("accounts"), QStringLiteral("acme:anna,bob;zeta & co")));
    QCOMPARE(items.at(2).first, QStringLiteral("b"));
    QCOMPARE(items.at(3).first, QStringLiteral("a"));
}

void tst_Util::int64HashCode_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("abc") << QByteArray("abc") << qint64(96354);
    QTest::newRow("0xFF is -1") << QByteArray("\xff", 1) << qint64(-1);
    // 0x80 counts as -128, so the result is -128 * 31 + 1 = -3967.
    QTest::newRow("0x80 0x01") << QByteArray("\x80\x01", 2) << qint64(-3967);
    // With bytes of 127 the sum outgrows 64 bits at the 13th byte, so 40 bytes make it wrap many
    // times.
    QTest::newRow("wraps") << QByteArray(40, '\x7f') << referenceHash(QByteArray(40, '\x7f'));
}

void tst_Util::int64HashCode()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.tar.gz"));
    QVERIFY(writeFile(path, content));
    // A start value other than 0 shows that the result is overwritten, not continued: the empty
    // file must turn it into 0.
    qint64 hash = 12345;
    QVERIFY(Util::int64HashCode(path, &hash));
    QCOMPARE(hash, expected);
}

void tst_Util::int64HashCodeOverChunkBoundaries()
{
    // The file is read in 1 MiB chunks and hashed eight bytes at a time: sizes
    // around both boundaries must give the byte-by-byte result.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.tar.gz"));
    // Leaves 13 bytes for the second chunk, which is one step of eight bytes and a rest of five.
    const QByteArray content = sampleContent(int(Util::HashBufferSize) + 13);
    for (const qsizetype size : { qsizetype(1), qsizetype(7), qsizetype(8), qsizetype(9), qsizetype(Util::HashBufferSize - 3),
             qsizetype(Util::HashBufferSize), content.size() }) {
        // Rewrites the same path each time; writeFile() truncates, so no bytes of an earlier size
        // remain.
        QVERIFY(writeFile(path, content.left(size)));
        qint64 hash = 0;
        QVERIFY(Util::int64HashCode(path, &hash));
        QCOMPARE(hash, referenceHash(content.left(size)));
    }
    // Passing the hash of the first 5 bytes as the start value for the next 100 must equal hashing
    // all 105 at once. This is what lets a file be hashed piece by piece, and 5 is no multiple of
    // eight.
    QCOMPARE(Util::int64HashCode(Util::int64HashCode(0, content.constData(), 5), content.constData() + 5, 100),
        referenceHash(content.left(105)));
}

void tst_Util::unreadableFilesLeaveTheHashUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedLog");

    QTest::newRow("missing") << "missing.tar.gz"
                             << "File does not exist:";
    QTest::newRow("folder") << "folder"
                            << "Cannot open file:";
}

void tst_Util::unreadableFilesLeaveTheHashUnchanged()
{
    QFETCH(QString, name);
    QFETCH(QString, expectedLog);
    QTemporaryDir dir;
    // The folder exists but cannot be opened as a file, so it passes the existence check and fails
    // one step later than the missing file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = dir.filePath(name);
    // Marker values: both functions must report failure by their return value and leave these
    // untouched.
    qint64 hash = 77;
    QString digest = QStringLiteral("unchanged");
    LogCapture log;
    QVERIFY(!Util::int64HashCode(path, &hash));
    QVERIFY(!Util::sha256Hex(path, &digest));
    QCOMPARE(hash, qint64(77));
    QCOMPARE(digest, QStringLiteral("unchanged"));
    const QStringList lines = log.texts(QtCriticalMsg);
    // One critical line from each of the two calls; only the first, from int64HashCode(), has its
    // text checked.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith(expectedLog + QLatin1Char(' ') + path), qPrintable(lines.at(0)));
}

void tst_Util::sha256Hex()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.tar.gz"));
    QVERIFY(writeFile(path, "abc"));
    QString digest;
    QVERIFY(Util::sha256Hex(path, &digest));
    // The well-known SHA-256 example for "abc". The comparison also fixes lower-case digits.
    QCOMPARE(digest, QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

TALVORA_TEST_CLASS(tst_Util)

#include "tst_util.moc"
