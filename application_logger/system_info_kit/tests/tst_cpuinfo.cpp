/*
 * Checks that a default CpuInfo is null and empty, and that a real fetch yields a clean processor
 * name without logging.
 */
#include "system_info_kit/cpuinfo.h"

#include "test_support/messagecounter.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_CpuInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultIsNull();
    void fetchNamesTheProcessorQuietly();
};

void tst_CpuInfo::defaultIsNull()
{
    const CpuInfo info;
    QVERIFY(info.isNull());
    QVERIFY(info.brandName().isEmpty());
    QVERIFY(!info.isTranslated());
}

void tst_CpuInfo::fetchNamesTheProcessorQuietly()
{
    // Has to exist before the fetch so that it sees the messages logged during it.
    const MessageCounter messages;
    const CpuInfo info = CpuInfo::fetch();

    QVERIFY(!info.isNull());
    QVERIFY(!info.brandName().isEmpty());
    // A null character would point to a raw buffer converted with the wrong length.
    QVERIFY(!info.brandName().contains(QChar(0)));
    // Equal to its trimmed form means no blanks or line end left over from reading.
    QCOMPARE(info.brandName(), info.brandName().trimmed());
    // Nothing translates binaries here, and saying so is not worth a message.
    QVERIFY(!info.isTranslated());
    QCOMPARE(messages.count(), 0);
}

TALVORA_TEST_CLASS(tst_CpuInfo)
#include "tst_cpuinfo.moc"
