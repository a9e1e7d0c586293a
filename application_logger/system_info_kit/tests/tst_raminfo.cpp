/*
 * Checks that a default RamInfo is null with zero figures, and that fetched figures stand in a
 * sensible relation to each other.
 */
#include "system_info_kit/raminfo.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_RamInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultIsNull();
    void fetchGivesPlausibleFigures();
};

void tst_RamInfo::defaultIsNull()
{
    const RamInfo info;
    QVERIFY(info.isNull());
    QCOMPARE(info.systemTotal(), 0);
    QCOMPARE(info.systemFree(), 0);
    QCOMPARE(info.process(), 0);
}

void tst_RamInfo::fetchGivesPlausibleFigures()
{
    const RamInfo info = RamInfo::fetch();
    QVERIFY(!info.isNull());
    // 64 MiB is a floor any test machine exceeds; a figure in kilobytes or pages would most likely
    // fall below it.
    QVERIFY(info.systemTotal() >= 64 * 1024 * 1024);
    QVERIFY(info.systemFree() > 0);
    QVERIFY(info.systemFree() <= info.systemTotal());
    QVERIFY(info.process() > 0);
    // The process can hold just a part of the machine's memory.
    QVERIFY(info.process() < info.systemTotal());
}

TALVORA_TEST_CLASS(tst_RamInfo)
#include "tst_raminfo.moc"
