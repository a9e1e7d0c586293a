/*
 * Checks the two /proc parsers against fixed texts and the live queries against the machine the
 * test runs on. The parser tests are table driven: each _data() function fills the rows that the
 * function of the same name then fetches one at a time. Since the live answers differ between
 * machines, they are only held to relations that must be true anywhere, such as free memory not
 * exceeding the total.
 */
#include "system_info/systeminfoplatform.h"

#include <QTest>

#include <unistd.h>

class tst_SystemInfoPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cpuBrandNameFromCpuInfo_data();
    void cpuBrandNameFromCpuInfo();
    void residentPagesFromStatm_data();
    void residentPagesFromStatm();
    void answersOnThisMachine();
    void unreadableProcessHasNoPath();
};

void tst_SystemInfoPlatform::cpuBrandNameFromCpuInfo_data()
{
    QTest::addColumn<QByteArray>("cpuInfo");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("brand");

    const QByteArray x86 = "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n"
                           "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\ncpu MHz\t\t: 800.000\n\n"
                           "processor\t: 1\nmodel name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n";
    // Holds both "Processor" and "processor". Were case ignored in the match, this sample could no
    // longer show that the name wins over the index 0.
    const QByteArray oldArm = "Processor\t: ARMv7 Processor rev 4 (v7l)\nprocessor\t: 0\nBogoMIPS\t: 38.40\n";
    // Has none of the first three keys, so the answer comes from "Hardware", the fourth.
    const QByteArray arm64 = "processor\t: 0\nBogoMIPS\t: 108.00\nCPU implementer\t: 0x41\nHardware\t: BCM2835\n";
    const QByteArray power = "processor\t: 0\ncpu\t\t: POWER9 (architected), altivec supported\nclock\t\t: 2200.000000MHz\n";

    // clang-format off
    QTest::newRow("x86, first of several") << x86 << true << QByteArray("Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
    QTest::newRow("older ARM") << oldArm << true << QByteArray("ARMv7 Processor rev 4 (v7l)");
    QTest::newRow("ARM board") << arm64 << true << QByteArray("BCM2835");
    QTest::newRow("POWER, not cpu family") << power << true << QByteArray("POWER9 (architected), altivec supported");
    QTest::newRow("no brand key") << QByteArray("processor\t: 0\nBogoMIPS\t: 108.00\n") << false << QByteArray();
    // The key matches but its value trims to nothing, which must count as not found and not as an
    // empty name.
    QTest::newRow("empty value") << QByteArray("model name\t:\n") << false << QByteArray();
    QTest::newRow("empty file") << QByteArray() << false << QByteArray();
    // clang-format on
}

void tst_SystemInfoPlatform::cpuBrandNameFromCpuInfo()
{
    QFETCH(QByteArray, cpuInfo);
    QFETCH(bool, found);
    QFETCH(QByteArray, brand);

    const std::optional<QByteArray> result = SystemInfoPlatform::cpuBrandNameFromCpuInfo(cpuInfo);
    QCOMPARE(result.has_value(), found);
    // Without a result there is nothing to compare, and dereferencing an empty optional is
    // undefined.
    if (found)
        QCOMPARE(*result, brand);
}

void tst_SystemInfoPlatform::residentPagesFromStatm_data()
{
    QTest::addColumn<QByteArray>("statm");
    QTest::addColumn<qint64>("pages");

    // clang-format off
    QTest::newRow("usual") << QByteArray("61251 3890 2961 2 0 7321 0\n") << qint64(3890);
    QTest::newRow("two fields") << QByteArray("10 7") << qint64(7);
    // -1 stands for "no answer" in this table. The parser refuses negative numbers, so it cannot
    // be mistaken for a real count.
    QTest::newRow("one field") << QByteArray("61251\n") << qint64(-1);
    QTest::newRow("not a number") << QByteArray("61251 x 2961") << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
    // clang-format on
}

void tst_SystemInfoPlatform::residentPagesFromStatm()
{
    QFETCH(QByteArray, statm);
    QFETCH(qint64, pages);

    const std::optional<qint64> result = SystemInfoPlatform::residentPagesFromStatm(statm);
    QCOMPARE(result.value_or(-1), pages);
}

void tst_SystemInfoPlatform::answersOnThisMachine()
{
    const std::optional<QList<qint32>> pids = SystemInfoPlatform::processIds();
    QVERIFY(pids.has_value());
    // The test's own process is the one that surely exists while the list is read.
    QVERIFY(pids->contains(static_cast<qint32>(getpid())));

    const std::optional<QByteArray> ownPath = SystemInfoPlatform::processPath(getpid());
    QVERIFY(ownPath.has_value());
    // Ties the test to the name of its binary: building it under another name makes this line
    // fail.
    QVERIFY(ownPath->endsWith("/tst_system_info"));
    // A zero byte would mean that unused buffer space was taken into the path along with the text
    // from readlink().
    QVERIFY(!ownPath->contains('\0'));

    const std::optional<SystemInfoPlatform::SystemMemory> memory = SystemInfoPlatform::systemMemory();
    QVERIFY(memory.has_value());
    QVERIFY(memory->total > 0);
    QVERIFY(memory->free > 0 && memory->free <= memory->total);

    const std::optional<qint64> resident = SystemInfoPlatform::processResidentMemory();
    QVERIFY(resident.has_value());
    // The total in bytes also bounds the resident size, so a wrong unit in either value is likely
    // to show here.
    QVERIFY(*resident > 0 && *resident < memory->total);

    QVERIFY(!SystemInfoPlatform::isProcessTranslated());
}

void tst_SystemInfoPlatform::unreadableProcessHasNoPath()
{
    // No process can have this id: pid_max never exceeds 2^22.
    QVERIFY(!SystemInfoPlatform::processPath(0x7ffffff0).has_value());
}

QTEST_GUILESS_MAIN(tst_SystemInfoPlatform)
#include "tst_systeminfoplatform.moc"
