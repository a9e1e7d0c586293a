#include "geo_map_renderer/geomapcolorscheme.h"

#include "qtaux_gui/hslfilter.h"

namespace {

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace

GeoMapColorScheme::GeoMapColorScheme(const MPalette* palette)
{
    const bool dark = palette->isDark();
    // Land and sea two or more levels apart: neighbouring levels would leave
    // the map one flat colour once the time zones and the shadow are off.
    oceanTop = dark ? palette->bg(2) : palette->bg(5);
    oceanBottom = dark ? palette->bg(3) : palette->bg(6);
    gridLines = palette->gridLine;
    // The hours and degrees are read, not only seen: text levels, not lines.
    clockNumbers = palette->text(1);
    clockBar = palette->bg(5);
    clockOddCells = dark ? palette->bg(4) : palette->bg(1);
    // The degrees are tiny text on land, sea, stripes and shadow: full strength,
    // as anti-aliasing leaves their thin strokes fainter than the colour.
    gridNumbers = palette->text(0);
    land = dark ? palette->bg(5) : palette->bg(0);
    countryBorders = palette->gridLine;
    antarctica = withAlpha(land, land.alpha() / 2);
    lakes = oceanTop;
    nightShadow = QColor(0, 0, 0, dark ? 64 : 32);
    timeZones1 = withAlpha(QColor(0xa7, 0xdb, 0xbd), 32);
    timeZones2 = withAlpha(QColor(0x82, 0x8d, 0x33), 32);
    timeZones3 = withAlpha(QColor(0x20, 0x60, 0x49), 32);
    specialTimeZones = withAlpha(QColor(0x44, 0x40, 0x2e), 32);
    tweakSaturation();
}

void GeoMapColorScheme::tweakSaturation()
{
    const HslFilter filter(0, 20, 0, QColor());
    for (QColor* color : { &oceanTop, &oceanBottom, &gridLines, &clockNumbers, &clockBar, &clockOddCells, &gridNumbers, &land,
             &countryBorders, &antarctica, &lakes }) {
        filter.apply(color);
    }
}

bool GeoMapColorScheme::operator==(const GeoMapColorScheme& other) const
{
    return oceanTop == other.oceanTop && oceanBottom == other.oceanBottom && gridLines == other.gridLines
        && clockNumbers == other.clockNumbers && clockBar == other.clockBar && clockOddCells == other.clockOddCells
        && gridNumbers == other.gridNumbers && land == other.land && countryBorders == other.countryBorders
        && antarctica == other.antarctica && lakes == other.lakes && nightShadow == other.nightShadow && timeZones1 == other.timeZones1
        && timeZones2 == other.timeZones2 && timeZones3 == other.timeZones3 && specialTimeZones == other.specialTimeZones;
}
