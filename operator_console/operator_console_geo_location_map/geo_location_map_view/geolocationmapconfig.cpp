/*
 * Converts the world map's settings to and from key/value Opts and compares two sets of them.
 * toOpts and fromOpts share the same keys, so what one writes the other reads back, and fromOpts
 * supplies a default for a missing key.
 */
#include "geo_location_map_view/geolocationmapconfig.h"

#include "application_config_core/profile.h"

namespace geo_location_map_view_impl {

namespace {

// These strings match the member names but are independent of them: a member can be renamed
// freely, while a changed key no longer finds the value stored under the old one.
const QString ShowClocksKey = QStringLiteral("m_showClocksTimeZones");
const QString ShowGridKey = QStringLiteral("m_showGrid");
const QString IntervalKey = QStringLiteral("m_showNewVisitorToolTipIntervalSec");
const QString ShowShadowKey = QStringLiteral("m_showDayNightShadow");
const QString ColorizeKey = QStringLiteral("m_colorizeTimeZones");

} // namespace

const QString GeoLocationMapConfig::ClassName = QStringLiteral("GeoLocationMapConfig");

GeoLocationMapConfig::GeoLocationMapConfig()
    : ConfigSectionTemplate(QStringLiteral("geolocation"))
{
    // An empty Opts holds no keys, so the fallbacks in fromOpts decide the initial values and
    // override the initialisers in the class.
    fromOpts(Opts());
}

Opts GeoLocationMapConfig::toOpts() const
{
    Opts opts;
    opts.putBool(ShowClocksKey, m_showClocksTimeZones);
    opts.putBool(ShowGridKey, m_showGrid);
    opts.putInt32(IntervalKey, m_showNewVisitorToolTipIntervalSec);
    opts.putBool(ShowShadowKey, m_showDayNightShadow);
    opts.putBool(ColorizeKey, m_colorizeTimeZones);
    return opts;
}

void GeoLocationMapConfig::fromOpts(const Opts& opts)
{
    m_showClocksTimeZones = opts.getBool(ShowClocksKey, true);
    m_showGrid = opts.getBool(ShowGridKey, true);
    m_showNewVisitorToolTipIntervalSec = opts.getInt32(IntervalKey, 30);
    m_showDayNightShadow = opts.getBool(ShowShadowKey, true);
    m_colorizeTimeZones = opts.getBool(ColorizeKey, true);
}

bool GeoLocationMapConfig::onSubclassEquals(const ConfigSection& other) const
{
    // The cast is unchecked: other must already be a GeoLocationMapConfig.
    return *this == static_cast<const GeoLocationMapConfig&>(other);
}

const GeoLocationMapConfig& GeoLocationMapConfig::getFrom(const Profile* profile)
{
    return getFrom(profile->configSections());
}

// Configurator relies on this to notice a profile change, so a field left out here could change
// without reaching the map.
bool GeoLocationMapConfig::operator==(const GeoLocationMapConfig& other) const
{
    return m_showClocksTimeZones == other.m_showClocksTimeZones && m_showGrid == other.m_showGrid
        && m_showNewVisitorToolTipIntervalSec == other.m_showNewVisitorToolTipIntervalSec
        && m_showDayNightShadow == other.m_showDayNightShadow && m_colorizeTimeZones == other.m_colorizeTimeZones;
}

} // namespace geo_location_map_view_impl
