/*
 * Checks how a colour scheme is derived from a palette in light and dark mode: which palette shade
 * a map colour comes from, whether the result stays readable, and how tint, fixed colours and
 * alpha behave. The palette gets its colours first, and the scheme is then built from a pointer to
 * it. Grey palettes pin exact shades, while a tinted one brings out the saturation step.
 */
#include "geo_map_renderer/geomapcolorscheme.h"
#include "geo_map_renderer/geomaprenderingoptions.h"
#include "qtaux_gui/colorutil.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_GeoMapColorScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void greyPaletteKeepsColours_data();
    void greyPaletteKeepsColours();
    void mapReadsInBothModes_data();
    void mapReadsInBothModes();
    void tintedColoursGetMoreSaturated();
    void fixedColoursIgnoreThePalette();
    void antarcticaHasHalfTheLandAlpha();
    void equality();
};

void tst_GeoMapColorScheme::greyPaletteKeepsColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_GeoMapColorScheme::greyPaletteKeepsColours()
{
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    // A fresh palette has to be light and setDarkColors has to make it dark. Otherwise the shade
    // numbers chosen by the flag below would be compared with a scheme of the other mode.
    QCOMPARE(palette.isDark(), dark);

    const GeoMapColorScheme scheme(&palette);
    // Grey colours come through the saturation step unchanged (it works on
    // 8-bit ARGB values).
    QCOMPARE(scheme.gridLines.rgba(), QColor(palette.gridLine).rgba());
    QCOMPARE(scheme.gridNumbers.rgba(), QColor(palette.text(0)).rgba());
    QCOMPARE(scheme.countryBorders.rgba(), QColor(palette.gridLine).rgba());
    QCOMPARE(scheme.oceanTop.rgba(), QColor(palette.bg(dark ? 2 : 5)).rgba());
    QCOMPARE(scheme.oceanBottom.rgba(), QColor(palette.bg(dark ? 3 : 6)).rgba());
    QCOMPARE(scheme.lakes.rgba(), scheme.oceanTop.rgba());
    QCOMPARE(scheme.clockBar.rgba(), QColor(palette.bg(5)).rgba());
    QCOMPARE(scheme.clockNumbers.rgba(), QColor(palette.text(1)).rgba());
    QCOMPARE(scheme.land.rgba(), QColor(dark ? palette.bg(5) : palette.bg(0)).rgba());
    QCOMPARE(scheme.clockOddCells.rgba(), QColor(dark ? palette.bg(4) : palette.bg(1)).rgba());
    // The shadow is black in both modes; only its alpha doubles, from 32 to 64 of 255, on the dark
    // map.
    QCOMPARE(scheme.nightShadow.rgba(), qRgba(0, 0, 0, dark ? 64 : 32));
}

void tst_GeoMapColorScheme::mapReadsInBothModes_data()
{
    // Both tests fetch the same single column, so they share the rows; a row added there runs here
    // too.
    greyPaletteKeepsColours_data();
}

// With every switch off only land and sea are left: they must differ, the
// hours must read on their bar and the degrees on the map.
void tst_GeoMapColorScheme::mapReadsInBothModes()
{
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    const GeoMapColorScheme scheme(&palette);
    const double top = ColorUtil::contrastRatio(scheme.land, scheme.oceanTop);
    const double bottom = ColorUtil::contrastRatio(scheme.land, scheme.oceanBottom);
    // The sea is a gradient, so land is measured against both of its ends. A ratio of 1 means
    // equal luminance, so 1.2 asks for a visible difference and not for legible text.
    QVERIFY2(top >= 1.2, qPrintable(QString::number(top)));
    QVERIFY2(bottom >= 1.2, qPrintable(QString::number(bottom)));
    for (const QColor& cell : { scheme.clockBar, scheme.clockOddCells }) {
        const double ratio = ColorUtil::contrastRatio(scheme.clockNumbers, cell);
        // 4.5 to 1 is the WCAG AA minimum for text of normal size.
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }
    // The degrees are small text on land and sea.
    for (const QColor& surface : { scheme.land, scheme.oceanTop, scheme.oceanBottom }) {
        const double ratio = ColorUtil::contrastRatio(scheme.gridNumbers, surface);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }
}

// Needs a real tint: a grey has zero saturation and passes through the step unchanged, so it could
// not show an increase.
void tst_GeoMapColorScheme::tintedColoursGetMoreSaturated()
{
    MPalette palette;
    palette.setLightColors(QColor(0x40, 0x80, 0xc0));
    const GeoMapColorScheme scheme(&palette);
    QVERIFY(scheme.oceanTop != palette.bg(3));
    QVERIFY(scheme.oceanTop.hsvSaturation() > palette.bg(3).hsvSaturation());
    QCOMPARE(scheme.oceanTop.alpha(), palette.bg(3).alpha());
}

void tst_GeoMapColorScheme::fixedColoursIgnoreThePalette()
{
    MPalette palette;
    palette.setLightColors(QColor(0x40, 0x80, 0xc0));
    const GeoMapColorScheme scheme(&palette);
    QCOMPARE(scheme.timeZones1, QColor(0xa7, 0xdb, 0xbd, 32));
    QCOMPARE(scheme.timeZones2, QColor(0x82, 0x8d, 0x33, 32));
    QCOMPARE(scheme.timeZones3, QColor(0x20, 0x60, 0x49, 32));
    QCOMPARE(scheme.specialTimeZones, QColor(0x44, 0x40, 0x2e, 32));
    // The shadow follows the mode but not the tint: this palette is light, hence 32 and not the 64
    // of dark mode.
    QCOMPARE(scheme.nightShadow, QColor(0, 0, 0, 32));
}

void tst_GeoMapColorScheme::antarcticaHasHalfTheLandAlpha()
{
    MPalette palette;
    const GeoMapColorScheme scheme(&palette);
    QCOMPARE(scheme.land.alpha(), 255);
    // Half of 255 is 127.5, and the fraction is dropped.
    QCOMPARE(scheme.antarctica.alpha(), 127);
    // rgb() leaves out the alpha, so only the three colour channels are compared.
    QCOMPARE(scheme.antarctica.rgb(), scheme.land.rgb());
}

void tst_GeoMapColorScheme::equality()
{
    MPalette light;
    MPalette dark;
    dark.setDarkColors(QColor(0x80, 0x80, 0x80));
    QVERIFY(GeoMapColorScheme(&light) == GeoMapColorScheme(&light));
    QVERIFY(GeoMapColorScheme(&light) != GeoMapColorScheme(&dark));

    GeoMapRenderingOptions a;
    GeoMapRenderingOptions b;
    QVERIFY(a == b);
    b.timeMsecs = 1;
    QVERIFY(a != b);
    // Going back to a before each change leaves one differing field at a time, so each inequality
    // proves that this very field takes part in the comparison.
    b = a;
    b.showClocks = false;
    QVERIFY(a != b);
    b = a;
    b.colorScheme = GeoMapColorScheme(&dark);
    QVERIFY(a != b);
}

// The include below is needed because the Q_OBJECT class is defined in a .cpp file, so its moc
// output has to be compiled in here.
TALVORA_TEST_CLASS(tst_GeoMapColorScheme)
#include "tst_geomapcolorscheme.moc"
