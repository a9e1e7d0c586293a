/*
 * Checks how saved map settings and palette changes reach the renderer's options, and when the
 * minute timer exists. Each test builds a page on a fresh profile with a clock set by hand, causes
 * a change and reads the options back from the renderer. The time in the options tells what
 * happened: updateGeoMapTime writes the clock's time there, and applying the settings again puts
 * it back to 0.
 */
#include "application_config_core/applicationconfig.h"
#include "fakeviewmodel.h"
#include "geo_location_map_view/geolocationmapconfig.h"
#include "geo_location_map_view/src/impl/geolocationmapviewimpl.h"
#include "geo_map_renderer/geomaprenderer.h"
#include "test_support/testrunner.h"

#include <QTest>
#include <QTimer>

using namespace geo_location_map_view_impl;

namespace {

// 2024-06-21 12:00:30 UTC.
constexpr qint64 Start = 1718971230000;

// Each fixture has a profile of its own: the settings store outlives it.
int configuratorProfiles = 0;

struct ConfiguratorFixture
{
    ConfiguratorFixture()
        : config(nullptr)
        , profile(config.getOrCreateProfile(QStringLiteral("map%1").arg(++configuratorProfiles)))
    {
        palette.setInstanceOn(&parent);
        // The page reads the time through this function, so a test moves the clock by assigning
        // now.
        page = new GeoLocationMapViewImpl(profile, &viewModel, &parent, [this] { return now; });
    }

    void save(const std::function<void(GeoLocationMapConfig*)>& change)
    {
        GeoLocationMapConfig section = GeoLocationMapConfig::getFrom(profile);
        change(&section);
        section.saveTo(profile);
        // The profile announces the change one event-loop turn later.
        QTest::qWait(1);
        // Carries out pending deleteLater calls, so a timer that was dropped is really gone before
        // a test looks for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const GeoMapRenderingOptions& options() const { return page->geoMapRenderer()->renderingOptions(); }

    ApplicationConfig config;
    Profile* profile;
    FakeViewModel viewModel;
    MPalette palette;
    // Declared after config, viewModel and palette, so it is destroyed before them and deletes its
    // child, the page, while they still live.
    QWidget parent;
    GeoLocationMapViewImpl* page;
    qint64 now = Start;
};

} // namespace

class tst_Configurator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsBecomeRenderingOptions();
    void minuteTimerOnlyWhileShadowOrClocks();
    void oneBackgroundPerMinute();
    void intervalAloneReappliesEverything();
    void paletteChangeReapplies();
};

void tst_Configurator::settingsBecomeRenderingOptions()
{
    ConfiguratorFixture f;
    // All four start switched on, so the checks after the save can show that only the two changed
    // ones moved.
    QVERIFY(f.options().showGrid && f.options().showClocks && f.options().showDayNightShadow && f.options().colorizeTimeZones);
    f.save([](GeoLocationMapConfig* c) {
        c->m_showGrid = false;
        c->m_colorizeTimeZones = false;
    });
    QVERIFY(!f.options().showGrid);
    QVERIFY(!f.options().colorizeTimeZones);
    QVERIFY(f.options().showClocks && f.options().showDayNightShadow);
    QCOMPARE(f.options().colorScheme, GeoMapColorScheme(&f.palette));
}

void tst_Configurator::minuteTimerOnlyWhileShadowOrClocks()
{
    ConfiguratorFixture f;
    Configurator* configurator = f.page->configurator();
    QVERIFY(configurator->minuteTimer());
    QVERIFY(configurator->minuteTimer()->isActive());
    QCOMPARE(configurator->minuteTimer()->interval(), Configurator::TimeCheckIntervalMillis);

    // Either the clocks or the shadow alone keeps the timer; it goes once both are off and returns
    // when one is switched on again.
    f.save([](GeoLocationMapConfig* c) { c->m_showClocksTimeZones = false; });
    QVERIFY(configurator->minuteTimer());
    f.save([](GeoLocationMapConfig* c) { c->m_showDayNightShadow = false; });
    QVERIFY(!configurator->minuteTimer());
    // Looks among the children too: the timer must be deleted, not just stopped and forgotten.
    QVERIFY(configurator->findChildren<QTimer*>().isEmpty());
    f.save([](GeoLocationMapConfig* c) { c->m_showClocksTimeZones = true; });
    QVERIFY(configurator->minuteTimer());
}

void tst_Configurator::oneBackgroundPerMinute()
{
    ConfiguratorFixture f;
    Configurator* configurator = f.page->configurator();
    QCOMPARE(f.options().timeMsecs, 0);

    // The first check after applying always asks.
    configurator->updateGeoMapTime();
    QCOMPARE(f.options().timeMsecs, Start);
    // What counts is the minute on the clock, not 60 seconds passed: Start is at 12:00:30, so 29 s
    // later is 12:00:59, the same minute, and 30 s later is 12:01:00, a new one.
    f.now = Start + 29000;
    configurator->updateGeoMapTime();
    QCOMPARE(f.options().timeMsecs, Start);
    f.now = Start + 30000;
    configurator->updateGeoMapTime();
    QCOMPARE(f.options().timeMsecs, Start + 30000);
    // This is 12:01:59, the last second of the minute already shown, so the time stays at
    // 12:01:00.
    f.now = Start + 89000;
    configurator->updateGeoMapTime();
    QCOMPARE(f.options().timeMsecs, Start + 30000);
}

void tst_Configurator::intervalAloneReappliesEverything()
{
    ConfiguratorFixture f;
    f.page->configurator()->updateGeoMapTime();
    QCOMPARE(f.options().timeMsecs, Start);
    f.save([](GeoLocationMapConfig* c) { c->m_showNewVisitorToolTipIntervalSec = 45; });
    // The interval is not among the options read here; the time going back to 0 shows that saving
    // it applied the settings again.
    QCOMPARE(f.options().timeMsecs, 0);
}

void tst_Configurator::paletteChangeReapplies()
{
    ConfiguratorFixture f;
    f.page->configurator()->updateGeoMapTime();
    // Copied rather than referenced, since the comparison below needs the colours from before the
    // palette change.
    const GeoMapColorScheme light = f.options().colorScheme;
    f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QCOMPARE(f.options().timeMsecs, 0);
    QVERIFY(f.options().colorScheme != light);
    QCOMPARE(f.options().colorScheme.nightShadow, QColor(0, 0, 0, 64));
}

TALVORA_TEST_CLASS(tst_Configurator)
#include "tst_configurator.moc"
