/*
 * Pins down how ApplicationLoggerConfig behaves when it is constructed, stored as hex and read
 * back. Table-driven tests fix the byte layout, the limits on file size and file count, and the
 * result of reading broken records. Constructor and reader are expected to agree: values out of
 * range are pulled to the nearest limit on both paths. Damage to the structure gives a null
 * configuration, while an unknown severity still gives a usable one.
 */
#include "testsupport.h"

#include "test_support/testrunner.h"

#include "application_logger_core/applicationloggerconfig.h"
#include "application_logger_core/configutil.h"

#include <QTest>
#include <QtEndian>

using namespace application_logger_impl;

// Qt Test runs the private slots as tests, except that a slot ending in _data supplies rows to the
// test of the same name, which then runs once per row and reads its values with QFETCH.
class tst_ApplicationLoggerConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullConfiguration();
    void storedForm_data();
    void storedForm();
    void clamps_data();
    void clamps();
    void damagedStoredForm_data();
    void damagedStoredForm();
    void equalityIgnoresOnlyNullFlag();
};

// A null configuration keeps zero for size and count, values below the minimum of 1 MiB and one
// file that the other constructor enforces, so code reading these limits has to check isNull()
// first.
void tst_ApplicationLoggerConfig::nullConfiguration()
{
    const ApplicationLoggerConfig config;
    QVERIFY(config.isNull());
    QVERIFY(!config.isConsoleOutputEnabled());
    QVERIFY(!config.isFileOutputEnabled());
    QCOMPARE(config.maxSeverity(), LogSeverity(LogSeverity::Critical));
    QCOMPARE(config.maxFileSize(), 0);
    QCOMPARE(config.maxFileCount(), 0);
    QVERIFY(!config.isFilterEnabled());
    QVERIFY(config.filter().isEmpty());
    QVERIFY(config.logsFolder().isEmpty());
}

// The hex strings fix the stored format, so changing one means that records already saved may no
// longer read back. The last constructor argument has no bytes in the record; the rows leave it
// empty so that the configuration read back can equal the original.
void tst_ApplicationLoggerConfig::storedForm_data()
{
    QTest::addColumn<ApplicationLoggerConfig>("config");
    QTest::addColumn<QString>("hex");

    // Byte by byte: 01 version, 01 and 00 the first two flags, 02 Warning, then 5 MiB (0x500000)
    // as eight little-endian bytes, 3 as four bytes, 01 for the filter flag, 03000000 for the
    // filter length and 616263 for "abc". The header is thus 21 bytes, or 42 hex digits.
    QTest::newRow("filter abc") << ApplicationLoggerConfig(true, false, LogSeverity::Warning, 5 * MiB, 3, true, QStringLiteral("abc"),
        QString()) << "010100020000500000000000030000000103000000616263";
    QTest::newRow("fresh installation") << ApplicationLoggerConfig(false, false, LogSeverity::Debug, MiB, 10, false, QString(), QString())
                                        << "0100000400001000000000000a0000000000000000";
    QTest::newRow("default") << ApplicationLoggerConfig::defaultConfiguration() << "0101010400001000000000000a0000000000000000";
    // The filter has two characters but a stored length of 3, because the length counts UTF-8
    // bytes: c3 a9 for the accented letter and 2a for the asterisk.
    QTest::newRow("utf8 filter, largest values") << ApplicationLoggerConfig(false, true, LogSeverity::Fatal, 1024 * MiB, 1024, false,
        QStringLiteral("é*"), QString()) << "010001000000004000000000000400000003000000c3a92a";
}

void tst_ApplicationLoggerConfig::storedForm()
{
    QFETCH(ApplicationLoggerConfig, config);
    QFETCH(QString, hex);

    QCOMPARE(config.toHex(), hex);
    const ApplicationLoggerConfig read = ApplicationLoggerConfig::fromHex(hex);
    QVERIFY(!read.isNull());
    QCOMPARE(read, config);
    // Writing yields lower-case digits, but reading has to accept upper case as well.
    QCOMPARE(ApplicationLoggerConfig::fromHex(hex.toUpper()), config);
}

// Sizes are kept within 1 MiB to 1024 MiB and counts within 1 to 1024. Qt Test checks the type of
// each streamed value against its column, hence the qint64(0) and the LL suffix.
void tst_ApplicationLoggerConfig::clamps_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("expectedSize");
    QTest::addColumn<int>("expectedCount");

    QTest::newRow("zero") << qint64(0) << 0 << MiB << 1;
    QTest::newRow("negative") << qint64(-5) << -3 << MiB << 1;
    QTest::newRow("half MiB, one file") << 512 * 1024LL << 1 << MiB << 1;
    // One byte over the minimum survives unchanged, which shows that sizes are clamped and not
    // rounded to whole MiB.
    QTest::newRow("just above minimum") << MiB + 1 << 2 << MiB + 1 << 2;
    QTest::newRow("1 GiB, 1024 files") << 1024 * MiB << 1024 << 1024 * MiB << 1024;
    QTest::newRow("2 GiB, 5000 files") << 2048 * MiB << 5000 << 1024 * MiB << 1024;
}

void tst_ApplicationLoggerConfig::clamps()
{
    QFETCH(qint64, size);
    QFETCH(int, count);
    QFETCH(qint64, expectedSize);
    QFETCH(int, expectedCount);

    const ApplicationLoggerConfig config(false, false, LogSeverity::Debug, size, count, false, QString(), QString());
    QCOMPARE(config.maxFileSize(), expectedSize);
    QCOMPARE(config.maxFileCount(), expectedCount);

    // A stored record goes through the same clamping.
    QByteArray record = ConfigUtil::toByteArray(config);
    // The constructor has already clamped the values in this record, so the raw ones are written
    // over them to reach the reader unclamped. The size sits at offset 4, after four single-byte
    // fields, and takes eight bytes, which puts the count at offset 12.
    qToLittleEndian<qint64>(size, record.data() + 4);
    qToLittleEndian<qint32>(count, record.data() + 12);
    const ApplicationLoggerConfig read = ConfigUtil::fromByteArray(record);
    QCOMPARE(read.maxFileSize(), expectedSize);
    QCOMPARE(read.maxFileCount(), expectedCount);
}

void tst_ApplicationLoggerConfig::damagedStoredForm_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<QString>("critical");

    // Positions in the rows below count hex digits, two per byte: digit 0 starts the version,
    // digit 6 the severity and digit 34 the filter length. QString(valid) makes a copy because
    // replace() edits in place.
    const QString valid = QStringLiteral("010100020000500000000000030000000103000000616263");

    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("odd length") << valid.chopped(1) << true << "Wrong hexEncoded arg:";
    QTest::newRow("not hexadecimal") << QString(valid).replace(0, 2, "zz") << true << "Wrong hexEncoded arg:";
    // Number parsers such as QString::toInt accept a leading plus sign, so the digits have to be
    // checked one by one.
    QTest::newRow("sign is not a digit") << QString(valid).replace(0, 2, "+1") << true << "Wrong hexEncoded arg:";
    // Forty digits are 20 bytes, one short of the fixed header.
    QTest::newRow("shorter than header") << valid.left(40) << true << "";
    QTest::newRow("version 2") << QString(valid).replace(0, 2, "02") << true << "";
    QTest::newRow("filter shorter than declared") << valid.chopped(2) << true << "";
    QTest::newRow("filter longer than declared") << valid + "64" << true << "";
    // Keeps the first 17 bytes and then declares a length of -1, which must be refused before it
    // is used to take bytes from the record.
    QTest::newRow("negative filter length") << valid.left(34) + "ffffffff" << true << "";
    // Severity 9 does not void the record: it is read as Debug, and one critical message reports
    // it.
    QTest::newRow("unknown severity") << QString(valid).replace(6, 2, "09") << false << "Unexpected value:";
}

void tst_ApplicationLoggerConfig::damagedStoredForm()
{
    QFETCH(QString, hex);
    QFETCH(bool, isNull);
    QFETCH(QString, critical);

    // The capture has to exist before fromHex() runs, or the messages logged while parsing would
    // be missed.
    LogCapture capture;
    const ApplicationLoggerConfig config = ApplicationLoggerConfig::fromHex(hex);
    QCOMPARE(config.isNull(), isNull);
    if (!isNull)
        QCOMPARE(config.maxSeverity(), LogSeverity(LogSeverity::Debug));

    QStringList criticals;
    for (const LogEvent& event : capture.events()) {
        if (event.severity() == LogSeverity::Critical)
            criticals.append(event.message());
    }
    // An empty expectation means that no critical message may appear at all, so these records are
    // rejected without one. Otherwise exactly one is required, matched by its beginning since the
    // rest can vary with the input.
    if (critical.isEmpty()) {
        QCOMPARE(criticals, QStringList());
    } else {
        QCOMPARE(criticals.size(), 1);
        QVERIFY2(criticals.first().startsWith(critical), qPrintable(criticals.first()));
    }
}

// Each inequality below changes a single constructor argument of base, so a field dropped from the
// comparison shows up on its own line. Even the trailing space in "abc " counts.
void tst_ApplicationLoggerConfig::equalityIgnoresOnlyNullFlag()
{
    const ApplicationLoggerConfig base(true, false, LogSeverity::Warning, 5 * MiB, 3, true, QStringLiteral("abc"), QString());
    QCOMPARE(ApplicationLoggerConfig::fromHex(base.toHex()), base);
    QVERIFY(base != ApplicationLoggerConfig(true, false, LogSeverity::Warning, 5 * MiB, 3, true, QStringLiteral("abc "), QString()));
    QVERIFY(
        base != ApplicationLoggerConfig(true, false, LogSeverity::Warning, 5 * MiB, 3, true, QStringLiteral("abc"), QStringLiteral("/x")));
    QVERIFY(base != ApplicationLoggerConfig(true, false, LogSeverity::Warning, 5 * MiB, 3, false, QStringLiteral("abc"), QString()));
    QVERIFY(base != ApplicationLoggerConfig(true, false, LogSeverity::Info, 5 * MiB, 3, true, QStringLiteral("abc"), QString()));
}

TALVORA_TEST_CLASS(tst_ApplicationLoggerConfig)

#include "tst_applicationloggerconfig.moc"
