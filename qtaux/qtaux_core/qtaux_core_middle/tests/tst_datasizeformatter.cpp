/*
 * Pins how byte counts turn into short texts: units step by 1024, decimals shrink as the whole
 * part grows, and digits are cut off rather than rounded. One table covers each unit and the edges
 * between them; a separate test covers a negative count together with its log line.
 */
#include "qtaux_core_middle/datasizeformatter.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_DataSizeFormatter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void format_data();
    void format();
    void negativeCountIsLoggedAsZero();
};

void tst_DataSizeFormatter::format_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    // 64-bit constants, because products such as MB * MB * MB (2 to the power of 60) do not fit 32
    // bits.
    const qint64 KB = 1024;
    const qint64 MB = KB * KB;
    QTest::newRow("zero") << qint64(0) << "0B";
    QTest::newRow("bytes") << qint64(500) << "500B";
    QTest::newRow("999 bytes") << qint64(999) << "999B";
    // The unit changes at 1000, not 1024, which avoids four-digit numbers: 1000 / 1024 = 0.976,
    // cut to 0.97.
    QTest::newRow("1000 bytes is the next unit") << qint64(1000) << "0.97KB";
    QTest::newRow("1023 bytes") << qint64(1023) << "0.99KB";
    QTest::newRow("one KB") << KB << "1.00KB";
    // 102 / 1024 = 0.0996 gives .09 and must keep its leading zero; 103 / 1024 = 0.1006 in the
    // next row gives .10.
    QTest::newRow("fraction below a tenth") << KB + 102 << "1.09KB";
    QTest::newRow("fraction of a tenth") << KB + 103 << "1.10KB";
    QTest::newRow("one and a half KB") << qint64(1536) << "1.50KB";
    QTest::newRow("two digits keep one decimal") << 10 * KB << "10.0KB";
    QTest::newRow("two digits and a half") << 99 * KB + 512 << "99.5KB";
    QTest::newRow("three digits keep none") << 100 * KB << "100KB";
    // Just under 1000 KB: rounding would show 1000KB here.
    QTest::newRow("999 KB") << 999 * KB + 1023 << "999KB";
    QTest::newRow("1000 KB is the next unit") << qint64(1024000) << "0.97MB";
    QTest::newRow("one MB") << MB << "1.00MB";
    QTest::newRow("one GB") << MB * KB << "1.00GB";
    QTest::newRow("one TB and a quarter") << MB * MB + MB * MB / 4 << "1.25TB";
    QTest::newRow("one PB") << MB * MB * KB << "1.00PB";
    QTest::newRow("one EB") << MB * MB * MB << "1.00EB";
    // One byte short of 8 EB, so cutting gives 7.99 where rounding would give 8.00.
    QTest::newRow("largest count") << std::numeric_limits<qint64>::max() << "7.99EB";
}

void tst_DataSizeFormatter::format()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(DataSizeFormatter::format(bytes), text);
}

void tst_DataSizeFormatter::negativeCountIsLoggedAsZero()
{
    // Created before the call, so that the critical line is captured.
    LogCapture log;
    QCOMPARE(DataSizeFormatter::format(-1), QStringLiteral("0B"));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Invalid dataSize: -1") });
}

TALVORA_TEST_CLASS(tst_DataSizeFormatter)
#include "tst_datasizeformatter.moc"
