#pragma once

#include "geo_map_renderer/geomapcolorscheme.h"

#include <QtGlobal>

/// The switches, time and colours of one map background.
class GeoMapRenderingOptions
{
public:
    /// Everything on, the colours of the application palette, the time "now".
    GeoMapRenderingOptions();

    bool operator==(const GeoMapRenderingOptions& other) const;
    bool operator!=(const GeoMapRenderingOptions& other) const { return !(*this == other); }

    GeoMapColorScheme colorScheme;
    bool showGrid = true;
    bool showDayNightShadow = true;
    bool colorizeTimeZones = true;
    bool showClocks = true;
    /// Milliseconds since the epoch, UTC, of the night shadow and the clocks;
    /// 0 is the moment the background is built.
    qint64 timeMsecs = 0;
};
