/*
 * Checks how the map's settings section is written as stored text and read back. Booleans are
 * stored as TRUE or FALSE and the interval as a decimal number. One unreadable value brings the
 * section to its defaults with a single critical message, and a section that is missing altogether
 * gives defaults and a message too. The tests capture the log to check these messages.
 */
#include "application_config_core/configsections.h"
#include "geo_location_map_view/geolocationmapconfig.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

#include <memory>

using geo_location_map_view_impl::GeoLocationMapConfig;

class tst_GeoLocationMapConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsAndStoredForm();
    void readsWhatItStores();
    void unreadableValuesFallBack_data();
    void unreadableValuesFallBack();
    void missingSectionGivesDefaults();
};

void tst_GeoLocationMapConfig::defaultsAndStoredForm()
{
    const GeoLocationMapConfig config;
    QCOMPARE(config.subKey(), QString("geolocation"));
    QCOMPARE(config.className(), QString("GeoLocationMapConfig"));
    const Opts opts = config.toOpts();
    // The key names and the spelling of the values are the stored format; changing them would
    // leave settings saved earlier unread.
    QCOMPARE(opts.getString("m_showClocksTimeZones", QString()), QString("TRUE"));
    QCOMPARE(opts.getString("m_showGrid", QString()), QString("TRUE"));
    QCOMPARE(opts.getString("m_showNewVisitorToolTipIntervalSec", QString()), QString("30"));
    QCOMPARE(opts.getString("m_showDayNightShadow", QString()), QString("TRUE"));
    QCOMPARE(opts.getString("m_colorizeTimeZones", QString()), QString("TRUE"));
    QVERIFY(config == GeoLocationMapConfig::getDefault());
}

void tst_GeoLocationMapConfig::readsWhatItStores()
{
    GeoLocationMapConfig config;
    config.m_showClocksTimeZones = false;
    // Zero lies below what the options page accepts, yet it comes back unchanged: the section
    // itself doesn't limit the interval.
    config.m_showNewVisitorToolTipIntervalSec = 0;
    config.m_colorizeTimeZones = false;
    GeoLocationMapConfig read;
    read.fromOpts(config.toOpts());
    QVERIFY(read == config);
    QCOMPARE(read.toOpts().getString("m_showClocksTimeZones", QString()), QString("FALSE"));

    // Equality looks at each of the five values.
    std::unique_ptr<ConfigSection> clone(config.clone());
    QVERIFY(clone->onSubclassEquals(config));
    // read equalled config until now, so this one differing value must be enough to make them
    // unequal.
    read.m_showGrid = false;
    QVERIFY(!read.onSubclassEquals(config));
}

void tst_GeoLocationMapConfig::unreadableValuesFallBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("bool") << "m_showGrid"
                          << "yes";
    // The default is 30 as well, so it is the critical message that tells a rejected "30s" from
    // one read as 30.
    QTest::newRow("number") << "m_showNewVisitorToolTipIntervalSec"
                            << "30s";
}

void tst_GeoLocationMapConfig::unreadableValuesFallBack()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    Opts opts = GeoLocationMapConfig().toOpts();
    opts.putString(key, value);
    GeoLocationMapConfig config;
    // Both fields are moved off their defaults first, so the match below proves that fromOpts set
    // them and didn't just leave the object untouched.
    config.m_showGrid = false;
    config.m_showNewVisitorToolTipIntervalSec = 5;
    // Must exist before fromOpts runs, or the message would not be captured.
    const LogCapture log;
    config.fromOpts(opts);
    QVERIFY(config == GeoLocationMapConfig::getDefault());
    QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
}

void tst_GeoLocationMapConfig::missingSectionGivesDefaults()
{
    const LogCapture log;
    // A lookup in an empty set still gives a usable section, and the log names the class that was
    // not found.
    const GeoLocationMapConfig& config = GeoLocationMapConfig::getFrom(ConfigSections());
    QVERIFY(config == GeoLocationMapConfig::getDefault());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "ConfigSection not found by configSectionClassName=GeoLocationMapConfig" });
}

TALVORA_TEST_CLASS(tst_GeoLocationMapConfig)
#include "tst_geolocationmapconfig.moc"
