/*
 * Checks two text helpers for times: one fills a duration into a pattern of d, h, m, s and z
 * fields, the other pads a number with zeros on the left. The rows also fix the edge behaviour for
 * negative values, values too wide for their field, and pattern letters that were meant as plain
 * text.
 */
#include "qtaux_core_middle/timeutil.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_TimeUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatDuration_data();
    void formatDuration();
    void toStringWithLeadingZeros_data();
    void toStringWithLeadingZeros();
};

void tst_TimeUtil::formatDuration_data()
{
    QTest::addColumn<qint64>("millis");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // 90061001 ms is 86400000 + 3600000 + 60000 + 1000 + 1, so each field from days to
    // milliseconds holds exactly 1.
    QTest::newRow("all fields") << Q_INT64_C(90061001) << "d:hh:mm:ss.zzz"
                                << "1:01:01:01.001";
    QTest::newRow("clock") << Q_INT64_C(3723000) << "hh:mm:ss"
                           << "01:02:03";
    QTest::newRow("zero, four-digit days") << Q_INT64_C(0) << "dddd"
                                           << "0000";
    QTest::newRow("three-digit days, no widths") << Q_INT64_C(90061001) << "ddd h m s z"
                                                 << "001 1 1 1 1";
    // A field width is a minimum: 123 days stay three digits in "dd". The product exceeds 32 bits,
    // hence the 64-bit first factor.
    QTest::newRow("value wider than token") << Q_INT64_C(123) * 86400000 << "dd"
                                            << "123";
    // Patterns have no quoting. The "s" of "sec" is a field of its own and also becomes 5.
    QTest::newRow("plain letter replaced too") << Q_INT64_C(5000) << "s sec"
                                               << "5 5ec";
    // -61000 ms splits into -1 minute and -1 second, and both keep their sign. "-1" already fills
    // the two places of "ss", so no zero is added.
    QTest::newRow("negative keeps sign per field") << Q_INT64_C(-61000) << "m:ss"
                                                   << "-1:-1";
    QTest::newRow("no tokens") << Q_INT64_C(5000) << "--"
                               << "--";
}

void tst_TimeUtil::formatDuration()
{
    QFETCH(qint64, millis);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);

    QCOMPARE(TimeUtil::formatDuration(millis, pattern), expected);
}

void tst_TimeUtil::toStringWithLeadingZeros_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    QTest::newRow("padded") << Q_INT64_C(5) << 3 << "005";
    QTest::newRow("exact width") << Q_INT64_C(42) << 2 << "42";
    QTest::newRow("longer stays") << Q_INT64_C(1234) << 2 << "1234";
    // The sign counts as a character and the zeros go in front of the whole text, so "-5" at width
    // 3 becomes "0-5".
    QTest::newRow("zeros go before the sign") << Q_INT64_C(-5) << 3 << "0-5";
    QTest::newRow("width 0") << Q_INT64_C(0) << 0 << "0";
}

void tst_TimeUtil::toStringWithLeadingZeros()
{
    QFETCH(qint64, value);
    QFETCH(int, width);
    QFETCH(QString, expected);

    QCOMPARE(TimeUtil::toStringWithLeadingZeros(value, width), expected);
}

TALVORA_TEST_CLASS(tst_TimeUtil)
#include "tst_timeutil.moc"
