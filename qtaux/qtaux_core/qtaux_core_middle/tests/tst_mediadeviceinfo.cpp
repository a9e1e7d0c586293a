/*
 * Checks the value type for a media device: the name it shows, its text form, equality, passage
 * through a QVariant and the search for the nearest listed device. A device with neither id nor
 * name stands for the system default, and its shown name depends on the display language. That
 * language is global state in Tr, so the tests set it per row and reset it after each run.
 */
#include "qtaux_core_middle/mediadeviceinfo.h"

#include "qtaux_core_base/tr.h"

#include "test_support/testrunner.h"

#include <QTest>
#include <QVariant>

class tst_MediaDeviceInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void displayName_data();
    void displayName();
    void toStringAndEquality();
    void travelsInAVariant();
    void findNearest_data();
    void findNearest();
};

void tst_MediaDeviceInfo::cleanup()
{
    // Runs after each data row, even a failed one, so a row that chose German cannot change the
    // "Use System Setting" text that toStringAndEquality() expects.
    Tr::setDisplayLanguage(Tr::English);
}

void tst_MediaDeviceInfo::displayName_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("displayName");

    QTest::newRow("named device") << "id1"
                                  << "Speakers" << int(Tr::English) << "Speakers";
    // An id alone makes the device a specific one, so the default text must not appear although
    // there is no name to show.
    QTest::newRow("id without a name shows nothing") << "x"
                                                     << "" << int(Tr::English) << "";
    QTest::newRow("name without an id") << ""
                                        << "Speakers" << int(Tr::English) << "Speakers";
    QTest::newRow("default in English") << ""
                                        << "" << int(Tr::English) << "Use System Setting";
    QTest::newRow("default in German") << ""
                                       << "" << int(Tr::German) << "Systemeinstellung verwenden";
    QTest::newRow("default in Chinese") << ""
                                        << "" << int(Tr::Chinese) << "使用系统设置";
    QTest::newRow("default in Vietnamese falls back to English") << ""
                                                                 << "" << int(Tr::Vietnamese) << "Use System Setting";
    QTest::newRow("default in Romanian falls back to English") << ""
                                                               << "" << int(Tr::Romanian) << "Use System Setting";
}

void tst_MediaDeviceInfo::displayName()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(QString, displayName);

    // The language has to be set before displayName() is called below; the column holds it as an
    // int, hence the cast back.
    Tr::setDisplayLanguage(Tr::LanguageId(language));
    const MediaDeviceInfo device(id, name);
    // Both parts must be empty for the default: the rows with only an id or only a name expect
    // false here.
    QCOMPARE(device.isDefault(), id.isEmpty() && name.isEmpty());
    QCOMPARE(device.displayName(), displayName);
}

void tst_MediaDeviceInfo::toStringAndEquality()
{
    QCOMPARE(MediaDeviceInfo(QStringLiteral("a1"), QStringLiteral("Desk")).toString(),
        QStringLiteral("MediaDeviceInfo[m_id=a1, m_name=Desk, m_displayName=Desk]"));
    QCOMPARE(MediaDeviceInfo().toString(), QStringLiteral("MediaDeviceInfo[m_id=, m_name=, m_displayName=Use System Setting]"));

    const MediaDeviceInfo device(QStringLiteral("a1"), QStringLiteral("Desk"));
    QVERIFY(device == MediaDeviceInfo(QStringLiteral("a1"), QStringLiteral("Desk")));
    // Names are compared case-sensitively, so "desk" differs from "Desk" under the same id.
    QVERIFY(device != MediaDeviceInfo(QStringLiteral("a1"), QStringLiteral("desk")));
    QVERIFY(device != MediaDeviceInfo(QStringLiteral("a2"), QStringLiteral("Desk")));
}

void tst_MediaDeviceInfo::travelsInAVariant()
{
    const MediaDeviceInfo device(QStringLiteral("a1"), QStringLiteral("Desk"));
    const QVariant variant = QVariant::fromValue(device);
    QVERIFY(variant.canConvert<MediaDeviceInfo>());
    QCOMPARE(variant.value<MediaDeviceInfo>(), device);
}

void tst_MediaDeviceInfo::findNearest_data()
{
    QTest::addColumn<MediaDeviceInfoList>("devices");
    QTest::addColumn<MediaDeviceInfo>("wanted");
    QTest::addColumn<MediaDeviceInfo>("nearest");

    const MediaDeviceInfo builtIn(QStringLiteral("id-1"), QStringLiteral("Built-in"));
    const MediaDeviceInfo headsetA(QStringLiteral("id-2"), QStringLiteral("Headset"));
    const MediaDeviceInfo headsetB(QStringLiteral("id-3"), QStringLiteral("Headset"));
    const MediaDeviceInfoList devices { builtIn, headsetA, headsetB };

    QTest::newRow("empty list gives the default") << MediaDeviceInfoList() << headsetA << MediaDeviceInfo();
    QTest::newRow("default gives the first") << devices << MediaDeviceInfo() << builtIn;
    // headsetB is last in the list and shares its name with headsetA. A single pass that accepted
    // the first equal name would stop at headsetA, so the whole list has to be tried for an exact
    // match first.
    QTest::newRow("exact match wins over an earlier same name") << devices << headsetB << headsetB;
    // No listed device has id-9, so the name decides, and of the two called "Headset" the earlier
    // one is taken.
    QTest::newRow("changed id, listed name") << devices << MediaDeviceInfo(QStringLiteral("id-9"), QStringLiteral("Headset")) << headsetA;
    // id-2 is listed, but under the name "Headset". An equal id with another name is no match, so
    // the result is the first device, not headsetA.
    QTest::newRow("nothing matches gives the first")
        << devices << MediaDeviceInfo(QStringLiteral("id-2"), QStringLiteral("Gone")) << builtIn;
}

void tst_MediaDeviceInfo::findNearest()
{
    QFETCH(MediaDeviceInfoList, devices);
    QFETCH(MediaDeviceInfo, wanted);
    QFETCH(MediaDeviceInfo, nearest);
    QCOMPARE(devices.findNearestMediaDeviceInfoTo(wanted), nearest);
}

TALVORA_TEST_CLASS(tst_MediaDeviceInfo)
#include "tst_mediadeviceinfo.moc"
