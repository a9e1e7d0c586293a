/*
 * Carries the profile's map settings, the palette and the time to the renderer and the scene. A
 * profile or palette change leads to applyConfig, which sets rendering options and theme and then
 * starts or stops the timer. The timer calls updateGeoMapTime, which passes on the time when the
 * minute has changed.
 */
#include "geo_location_map_view/src/impl/configurator.h"

#include "application_config_core/profile.h"
#include "geo_location_map_view/geolocationmapconfig.h"
#include "geo_location_map_view/src/impl/geolocationmapviewimpl.h"
#include "geo_location_map_view/src/impl/scene.h"
#include "geo_location_map_view/src/impl/themebuilder.h"
#include "geo_map_renderer/geomaprenderer.h"

#include <QDateTime>
#include <QTimer>

namespace geo_location_map_view_impl {

namespace {

constexpr qint64 MillisPerMinute = 60000;

} // namespace

Configurator::Configurator(GeoLocationMapViewImpl* page, Clock clock)
    : QObject(page)
    , m_page(page)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
    connect(m_page->profile(), &Profile::profileUpdated, this, &Configurator::onProfileUpdated);
    connect(MPalette::instance(this), &MPalette::changed, this, &Configurator::applyConfig);
    // Uses the page's renderer and scene at once, so the page must have created both before its
    // Configurator.
    applyConfig();
}

void Configurator::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Profile updates that leave the map's section equal are ignored, which spares the renderer
    // and the theme a rebuild.
    if (GeoLocationMapConfig::getFrom(event.oldConfigSections()) != GeoLocationMapConfig::getFrom(event.newConfigSections()))
        applyConfig();
}

void Configurator::applyConfig()
{
    const GeoLocationMapConfig& config = GeoLocationMapConfig::getFrom(m_page->profile());
    const MPalette* palette = MPalette::instance(this);
    GeoMapRenderingOptions options;
    options.colorScheme = GeoMapColorScheme(palette);
    options.showGrid = config.m_showGrid;
    options.showDayNightShadow = config.m_showDayNightShadow;
    options.colorizeTimeZones = config.m_colorizeTimeZones;
    options.showClocks = config.m_showClocksTimeZones;
    m_page->geoMapRenderer()->setRenderingOptions(options);
    // The theme is built from the same colour scheme the renderer got, so marks and background
    // match.
    m_page->scene()->setTheme(ThemeBuilder(options.colorScheme).build());
    // Must come after setRenderingOptions, because it reads the switches back from the renderer.
    adjustGeoMapTimeTimer();
}

void Configurator::adjustGeoMapTimeTimer()
{
    const GeoMapRenderingOptions& options = m_page->geoMapRenderer()->renderingOptions();
    // Only the shadow and the clocks need the time. A timer that already runs is left alone, so
    // repeated config changes do not restart its interval.
    if (options.showDayNightShadow || options.showClocks) {
        if (!m_minuteTimer) {
            m_minuteTimer = new QTimer(this);
            m_minuteTimer->setInterval(TimeCheckIntervalMillis);
            connect(m_minuteTimer, &QTimer::timeout, this, &Configurator::updateGeoMapTime);
            m_minuteTimer->start();
        }
    } else if (m_minuteTimer) {
        m_minuteTimer->deleteLater();
        // Cleared at once, so switching a clock or shadow back on creates a new timer.
        m_minuteTimer = nullptr;
    }
}

void Configurator::updateGeoMapTime()
{
    GeoMapRenderingOptions options = m_page->geoMapRenderer()->renderingOptions();
    const qint64 now = m_clock();
    // Integer division compares whole minutes: 60000 and 119999 both give 1 and return here, while
    // 120000 gives 2 and updates the map.
    if (options.timeMsecs / MillisPerMinute == now / MillisPerMinute)
        return;
    options.timeMsecs = now;
    m_page->geoMapRenderer()->setRenderingOptions(options);
}

} // namespace geo_location_map_view_impl
