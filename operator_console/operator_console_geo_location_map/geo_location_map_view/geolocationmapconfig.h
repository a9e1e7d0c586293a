#pragma once

#include "config/configsectiontemplate.h"

class Profile;

namespace geo_location_map_view_impl {

/// Per profile, group "geolocation": what the world map shows.
class GeoLocationMapConfig : public config_impl::ConfigSectionTemplate<GeoLocationMapConfig>
{
public:
    static const QString ClassName;

    GeoLocationMapConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const GeoLocationMapConfig& getFrom(const Profile* profile);

    bool operator==(const GeoLocationMapConfig& other) const;
    bool operator!=(const GeoLocationMapConfig& other) const { return !(*this == other); }

    bool m_showClocksTimeZones = true;
    bool m_showGrid = true;
    /// Read as stored; only the options page keeps it within 1 to 999.
    int m_showNewVisitorToolTipIntervalSec = 30;
    bool m_showDayNightShadow = true;
    bool m_colorizeTimeZones = true;
};

} // namespace geo_location_map_view_impl
