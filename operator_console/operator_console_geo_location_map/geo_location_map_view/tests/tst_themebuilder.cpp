/*
 * Renders the theme's marks and checks their pixels: sizes, colours, transparency and contrast
 * with the map. Where a colour matters the image is first converted to plain ARGB, because
 * premultiplied channels are scaled by alpha. Flat areas are compared exactly, blended ones with a
 * tolerance or by the colour that dominates. For contrast, the map's colours are taken from a
 * light or a dark palette and handed to the builder, and the marks it returns are measured against
 * them.
 */
#include "geo_location_map_view/src/impl/resources.h"
#include "geo_location_map_view/src/impl/themebuilder.h"
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace geo_location_map_view_impl;

namespace {

// The colour of a pixel with its premultiplication undone.
QColor colourAt(const QImage& image, int x, int y)
{
    // fromRgba keeps the alpha, which the QColor constructor taking a QRgb would drop.
    return QColor::fromRgba(image.convertToFormat(QImage::Format_ARGB32).pixel(x, y));
}

// Counts each pixel with an alpha above 0, so half-transparent edges count as well.
int opaquePixels(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(argb.pixel(x, y)) > 0;
    }
    return count;
}

// The colour that covers most of the opaque pixels of a mark.
QRgb dominantColour(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            // Smooth edges are blends and would split into many colours, so only fully covered
            // pixels vote.
            if (qAlpha(argb.pixel(x, y)) == 255)
                ++counts[argb.pixel(x, y)];
        }
    }
    // 0 has alpha 0 and so cannot be a key: its count reads as 0 and the first real colour beats
    // it. With no fully covered pixel the result stays 0.
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(best))
            best = it.key();
    }
    return best;
}

} // namespace

class tst_ThemeBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void visitorDotAndPulseKeepTheirColours();
    void chatMarksKeepTheirColours();
    void marksShowOnTheMap_data();
    void marksShowOnTheMap();
    void newVisitorWordReadsOnItsDisc();
    void newVisitorPinHasItsTipAtTheBottomCentre();
    void artworkIsBundled();
    void pulseFadesOut_data();
    void pulseFadesOut();
    void pulseGrowsToFillItsFrame();
};

void tst_ThemeBuilder::visitorDotAndPulseKeepTheirColours()
{
    // A red visitor and a green page pulse, in light and dark alike.
    const QColor dotFill = QColor::fromString(QLatin1String(ThemeBuilder::VisitorColour));
    // darker(175) divides the brightness by 1.75.
    const QColor dotOutline = dotFill.darker(175);
    const QColor pulseFill = QColor::fromString(QLatin1String(ThemeBuilder::ChattingColour));
    const Theme theme = ThemeBuilder().build();
    QVERIFY(!theme.isNull);
    QCOMPARE(theme.visitorMark.size(), QSize(12, 12));
    QCOMPARE(colourAt(theme.visitorMark, 6, 6), dotFill);
    // Outside the inscribed circle from (1, 1) only the outline's edge reaches.
    // (Partly covered: undoing the premultiplication may be off by one.)
    const QColor outline = colourAt(theme.visitorMark, 6, 0);
    QVERIFY(qAbs(outline.red() - dotOutline.red()) <= 1 && qAbs(outline.green() - dotOutline.green()) <= 1
        && qAbs(outline.blue() - dotOutline.blue()) <= 1);
    QCOMPARE(qAlpha(theme.visitorMark.pixel(0, 0)), 0);

    QCOMPARE(theme.navigationAnimation.size(), 40);
    // Frame 20 is drawn at opacity 0.730.
    const QColor pulse = colourAt(theme.navigationAnimation[20], 40, 40);
    QVERIFY(qAbs(pulse.red() - pulseFill.red()) <= 1 && qAbs(pulse.green() - pulseFill.green()) <= 1
        && qAbs(pulse.blue() - pulseFill.blue()) <= 1);
    // The opacity ends up as alpha: 0.730 x 255 = 186.15.
    QVERIFY(qAbs(pulse.alpha() - 186) <= 1);
}

void tst_ThemeBuilder::chatMarksKeepTheirColours()
{
    const Theme theme = ThemeBuilder().build();
    const auto rgb = [](const char* name) { return QColor::fromString(QLatin1String(name)).rgb(); };
    const QList<QPair<QImage, QRgb>> marks { { theme.chattingMark1, rgb(ThemeBuilder::ChattingColour) },
        { theme.chattingMark3, rgb(ThemeBuilder::OtherChatColour) }, { theme.chattingMark2, rgb(ThemeBuilder::NotChattingColour) } };
    for (const auto& [mark, colour] : marks) {
        QCOMPARE(mark.size(), QSize(40, 40));
        // Out of 1600 pixels; catches a mark that came out empty or nearly so.
        QVERIFY(opaquePixels(mark) > 100);
        QCOMPARE(dominantColour(mark), colour);
    }
}

void tst_ThemeBuilder::marksShowOnTheMap_data()
{
    QTest::addColumn<bool>("dark");
    // The number selects the mark in the test's switch and its original colour in the array given
    // there, so all three must stay in step.
    QTest::addColumn<int>("mark");
    for (bool dark : { false, true }) {
        const char* mode = dark ? "dark" : "light";
        QTest::addRow("visitor, %s", mode) << dark << 0;
        QTest::addRow("chat in the room shown, %s", mode) << dark << 1;
        QTest::addRow("chat of no room of mine, %s", mode) << dark << 2;
        QTest::addRow("chat in another room, %s", mode) << dark << 3;
        QTest::addRow("page opened, %s", mode) << dark << 4;
        QTest::addRow("new visitor's pin, %s", mode) << dark << 5;
    }
}

// Every mark stands out from land and sea at 3:1 on the map of either mode and
// keeps its hue, so that its colour means the same in both.
void tst_ThemeBuilder::marksShowOnTheMap()
{
    QFETCH(bool, dark);
    QFETCH(int, mark);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    const GeoMapColorScheme map(&palette);
    const Theme theme = ThemeBuilder(map).build();
    const char* given[] = { ThemeBuilder::VisitorColour, ThemeBuilder::ChattingColour, ThemeBuilder::NotChattingColour,
        ThemeBuilder::OtherChatColour, ThemeBuilder::ChattingColour, ThemeBuilder::NewVisitorColour };
    QColor colour;
    switch (mark) {
    case 0:
        colour = colourAt(theme.visitorMark, 6, 6);
        break;
    case 1:
        colour = QColor::fromRgb(dominantColour(theme.chattingMark1));
        break;
    case 2:
        colour = QColor::fromRgb(dominantColour(theme.chattingMark2));
        break;
    case 3:
        colour = QColor::fromRgb(dominantColour(theme.chattingMark3));
        break;
    case 4:
        // Frame 10 is the last at full opacity; later ones fade.
        colour = colourAt(theme.navigationAnimation[10], 40, 40);
        break;
    default:
        // Near the tip, away from the white disc and its word.
        colour = colourAt(theme.newVisitorMark, 20, 50);
        break;
    }
    colour.setAlpha(255);
    // Each surface is tested alone, as a mark may lie on land or on either sea colour; 2.95 leaves
    // a little room below 3:1.
    for (const QColor& surface : { map.land, map.oceanTop, map.oceanBottom })
        QVERIFY2(ColorUtil::contrastRatio(colour, surface) >= 2.95, qPrintable(colour.name() + QLatin1Char(' ') + surface.name()));
    // Lightness may change with the map, but hue by 8 degrees at most.
    QVERIFY2(qAbs(colour.hue() - QColor::fromString(QLatin1String(given[mark])).hue()) <= 8, qPrintable(colour.name()));
}

void tst_ThemeBuilder::newVisitorWordReadsOnItsDisc()
{
    // The word "NEW" is text on the pin's white disc.
    const QImage pin = ThemeBuilder().drawNewVisitorMark();
    // 1 is the lowest contrast there is. The best pixel decides, since the edges of letters are
    // blended with the disc and come out lighter than the letters' own colour.
    double best = 1;
    for (int x = 8; x < 32; ++x) {
        for (int y = 14; y < 26; ++y) {
            const QColor c = colourAt(pin, x, y);
            if (c.alpha() == 255)
                best = std::max(best, ColorUtil::contrastRatio(c, Qt::white));
        }
    }
    QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
}

void tst_ThemeBuilder::newVisitorPinHasItsTipAtTheBottomCentre()
{
    const QImage pin = ThemeBuilder().drawNewVisitorMark();
    QCOMPARE(pin.size(), QSize(40, 60));
    // Row 57 is covered in the middle but empty at x = 2 and at its mirror image 37 (39 - 2), so
    // the pin has narrowed towards its tip.
    QVERIFY(qAlpha(pin.pixel(20, 57)) > 0);
    QCOMPARE(qAlpha(pin.pixel(2, 57)), 0);
    QCOMPARE(qAlpha(pin.pixel(37, 57)), 0);
    // The white disc in the head, above the word.
    QCOMPARE(colourAt(pin, 20, 8), QColor(Qt::white));
}

void tst_ThemeBuilder::artworkIsBundled()
{
    const Resources& resources = Resources::global();
    // The chat marks are recoloured by replacing the text of their one path.
    QCOMPARE(resources.chattingMarkSvg.count("<path "), 1);
    // In SVG a style attribute overrides a fill attribute, so one in the artwork could defeat a
    // colour set on the path.
    QVERIFY(!resources.chattingMarkSvg.contains("style="));
    QVERIFY(!resources.newVisitorMarkSvg.isEmpty());
    QVERIFY(!resources.optionsPageIcon.isNull());
    QVERIFY(!resources.optionsPageIcon.toImage(QSize(16, 16)).isNull());
}

void tst_ThemeBuilder::pulseFadesOut_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<double>("opacity");
    // Full opacity lasts through frame 10, then the fall speeds up: 0.157 from frame 20 to 25,
    // 0.190 from 30 to 35. Frame 39, the last, is still just above 0.
    QTest::newRow("0") << 0 << 1.0;
    QTest::newRow("10") << 10 << 1.0;
    QTest::newRow("11") << 11 << 0.981;
    QTest::newRow("15") << 15 << 0.874;
    QTest::newRow("20") << 20 << 0.730;
    QTest::newRow("25") << 25 << 0.573;
    QTest::newRow("30") << 30 << 0.402;
    QTest::newRow("35") << 35 << 0.212;
    QTest::newRow("38") << 38 << 0.088;
    QTest::newRow("39") << 39 << 0.044;
}

void tst_ThemeBuilder::pulseFadesOut()
{
    QFETCH(int, frame);
    QFETCH(double, opacity);
    // The expected values are rounded to three places and may be off by 0.0005.
    QVERIFY2(qAbs(ThemeBuilder::navigationFrameOpacity(frame) - opacity) < 0.0006,
        qPrintable(QString::number(ThemeBuilder::navigationFrameOpacity(frame))));
}

void tst_ThemeBuilder::pulseGrowsToFillItsFrame()
{
    const QList<QImage> frames = ThemeBuilder().drawNavigationAnimation();
    QCOMPARE(frames.first().size(), QSize(80, 80));
    // Frame 0: a circle of 2 pixels at the centre.
    QVERIFY(opaquePixels(frames[0]) > 0);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            // The centre of 80 pixels lies between 39 and 40, at 39.5. Pixel 38 is 1.5 away and
            // may be covered, 37 is 2.5 away and must be clear, so only the 4 x 4 block from 38 to
            // 41 is exempt.
            if (qAbs(x - 39.5) > 2 || qAbs(y - 39.5) > 2)
                QCOMPARE(qAlpha(frames[0].pixel(x, y)), 0);
        }
    }
    // Frame 39 fills the frame edge to edge, faint.
    QVERIFY(qAlpha(frames[39].pixel(40, 1)) > 0);
    QVERIFY(qAlpha(frames[39].pixel(1, 40)) > 0);
    // At opacity 0.044 the alpha is about 11, since 0.044 x 255 = 11.2.
    QVERIFY(qAlpha(frames[39].pixel(40, 40)) < 20);
}

TALVORA_TEST_CLASS(tst_ThemeBuilder)
#include "tst_themebuilder.moc"
