/*
 * Takes the default colours from the global palette and compares options field by field.
 */
#include "geo_map_renderer/geomaprenderingoptions.h"

GeoMapRenderingOptions::GeoMapRenderingOptions()
    : colorScheme(MPalette::global())
{ }

bool GeoMapRenderingOptions::operator==(const GeoMapRenderingOptions& other) const
{
    // Two objects with time 0 are equal, so the renderer keeps its document until something else
    // differs.
    return colorScheme == other.colorScheme && showGrid == other.showGrid && showDayNightShadow == other.showDayNightShadow
        && colorizeTimeZones == other.colorizeTimeZones && showClocks == other.showClocks && timeMsecs == other.timeMsecs;
}
