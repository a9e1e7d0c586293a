/*
 * Tests integer parsing through Scalars::fromString and the key order of OrderedMap. Each _data()
 * slot fills a table, and Qt Test runs the slot of the same name once per row, where QFETCH reads
 * the columns by name and type. Failing rows expect the value the target held before the call, so
 * the tables and the start values in the slots must change together.
 */
#include "qtaux_core_base/orderedmap.h"
#include "qtaux_core_base/scalars.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_Scalars : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void int32_data();
    void int32();
    void int64AcceptsWhatInt32Rejects();
    void uint16_data();
    void uint16();
    void orderedMapKeepsFirstPosition();
};

void tst_Scalars::int32_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << "42" << 10 << true << 42;
    QTest::newRow("negative") << "-7" << 10 << true << -7;
    QTest::newRow("hex") << "ff" << 16 << true << 255;
    // Base 0 lets the prefix choose the base, so "0x10" is read as hexadecimal 16.
    QTest::newRow("prefix base 0") << "0x10" << 0 << true << 16;
    QTest::newRow("max") << "2147483647" << 10 << true << 2147483647;
    // One above the qint32 maximum; the expected -1 is the start value set in int32().
    QTest::newRow("overflow") << "2147483648" << 10 << false << -1;
    QTest::newRow("trailing letter") << "42a" << 10 << false << -1;
    QTest::newRow("empty") << "" << 10 << false << -1;
}

void tst_Scalars::int32()
{
    QFETCH(QString, text);
    QFETCH(int, base);
    QFETCH(bool, ok);
    QFETCH(int, expected);

    qint32 value = -1;
    QCOMPARE(Scalars::fromString(text, &value, base), ok);
    QCOMPARE(value, expected); // unchanged (-1) on failure
}

void tst_Scalars::int64AcceptsWhatInt32Rejects()
{
    qint64 value = 0;
    QVERIFY(Scalars::fromString(QStringLiteral("2147483648"), &value, 10));
    QCOMPARE(value, Q_INT64_C(2147483648));
}

void tst_Scalars::uint16_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expected");

    QTest::newRow("max") << "65535" << true << 65535;
    QTest::newRow("overflow") << "65536" << false << 9;
    // Must be rejected, not wrapped to 65535; 9 is the start value in uint16().
    QTest::newRow("negative") << "-1" << false << 9;
}

void tst_Scalars::uint16()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, expected);

    quint16 value = 9;
    QCOMPARE(Scalars::fromString(text, &value, 10), ok);
    QCOMPARE(int(value), expected);
}

void tst_Scalars::orderedMapKeepsFirstPosition()
{
    OrderedMap<QString, QString> map;
    map.insert("a", "1");
    map.insert("b", "2");
    // Replaces the value but keeps "a" at index 0.
    map.insert("a", "3");
    QCOMPARE(map.keys(), QList<QString>({"a", "b"}));
    QCOMPARE(map.value("a"), QString("3"));

    QString key, value;
    QVERIFY(map.entryAt(1, &key, &value));
    QCOMPARE(key, QString("b"));
    // With two entries, 2 is the first index past the end.
    QVERIFY(!map.entryAt(2, &key, &value));
    QVERIFY(!map.entryAt(-1, &key, &value));
}

TALVORA_TEST_CLASS(tst_Scalars)
#include "tst_scalars.moc"
