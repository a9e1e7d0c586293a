#pragma once

#include "qtaux_gui/mpalette.h"

#include <QColor>

/// The colours of the map background, taken from a palette.
class GeoMapColorScheme
{
public:
    explicit GeoMapColorScheme(const MPalette* palette);

    bool operator==(const GeoMapColorScheme& other) const;
    bool operator!=(const GeoMapColorScheme& other) const { return !(*this == other); }

    QColor oceanTop;
    QColor oceanBottom;
    QColor gridLines;
    QColor clockNumbers;
    QColor clockBar;
    QColor clockOddCells;
    QColor gridNumbers;
    QColor land;
    QColor countryBorders;
    QColor antarctica;
    QColor lakes;
    QColor nightShadow;
    QColor timeZones1;
    QColor timeZones2;
    QColor timeZones3;
    QColor specialTimeZones;

private:
    // Makes the tinted palette colours (the first eleven) a little more vivid.
    void tweakSaturation();
};
