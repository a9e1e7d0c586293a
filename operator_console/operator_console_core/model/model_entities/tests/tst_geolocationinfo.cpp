/*
 * Pins the text form and the comparison rules of GeoLocationInfo. Qt Test calls toString() once
 * per row of toString_data(), while equality() builds its own values through berlin(), whose
 * latitude can be varied on its own.
 */
#include "test_support/testrunner.h"

#include "model_entities/geolocationinfo.h"

#include <QTest>

#include <limits>

class tst_GeoLocationInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toString_data();
    void toString();
    void equality();
};

namespace {

// Only the latitude is a parameter, so two results can differ in one double and agree in the rest.
GeoLocationInfo berlin(double latitude = 52.5200066)
{
    return GeoLocationInfo(latitude, 13.404954, "DE", "Berlin", "Berlin", "10117", 60, 60, "Example Telecom", "example.net");
}

} // namespace

void tst_GeoLocationInfo::toString_data()
{
    QTest::addColumn<GeoLocationInfo>("location");
    QTest::addColumn<QString>("expected");

    QTest::newRow("null") << GeoLocationInfo() << "GeoLocationInfo[Null]";
    // Numbers are cut to six significant digits and trailing zeros go: 52.5200066 prints as 52.52
    // and 13.404954 as 13.405. Very small ones switch to exponent form, as in the last row.
    QTest::newRow("six significant digits, country first")
        << berlin()
        << "GeoLocationInfo[m_countryCode=DE, m_latitude=52.52, m_longitude=13.405, m_region=Berlin, m_city=Berlin, m_zipCode=10117, "
           "m_timeZoneOffsetMins=60, m_dayLightSavingMins=60, m_ispBusinessName=Example Telecom, m_ispDomainName=example.net]";
    QTest::newRow("tiny and negative numbers")
        << GeoLocationInfo(0.0000123, -122.419416, "US", "", "", "", -480, 0, "", "")
        << "GeoLocationInfo[m_countryCode=US, m_latitude=1.23e-05, m_longitude=-122.419, m_region=, m_city=, m_zipCode=, "
           "m_timeZoneOffsetMins=-480, m_dayLightSavingMins=0, m_ispBusinessName=, m_ispDomainName=]";
}

void tst_GeoLocationInfo::toString()
{
    QFETCH(GeoLocationInfo, location);
    QFETCH(QString, expected);

    QCOMPARE(location.toString(), expected);
}

void tst_GeoLocationInfo::equality()
{
    QVERIFY(berlin() == berlin());
    QVERIFY(!(berlin() != berlin()));
    // 52.5200066 and 52.52 print alike but must compare unequal, so equality cannot be built on
    // toString().
    QVERIFY(berlin() != berlin(52.52));
    QVERIFY(GeoLocationInfo() == GeoLocationInfo());
    // The null flag counts: a known location at 0/0 is not "unknown".
    QVERIFY(GeoLocationInfo() != GeoLocationInfo(0, 0, "", "", "", "", 0, 0, "", ""));
    // NaN is unequal even to itself, so operator!= must hold for one and the same object; a
    // shortcut on the address would break this.
    const GeoLocationInfo nowhere = berlin(std::numeric_limits<double>::quiet_NaN());
    QVERIFY(nowhere != nowhere);
}

TALVORA_TEST_CLASS(tst_GeoLocationInfo)
#include "tst_geolocationinfo.moc"
