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
    return QColor::fromRgba(image.convertToFormat(QImage::Format_ARGB32).pixel(x, y));
}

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
            if (qAlpha(argb.pixel(x, y)) == 255)
                ++counts[argb.pixel(x, y)];
        }
    }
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
    void notChattingMarkShowsOnTheMap_data();
    void notChattingMarkShowsOnTheMap();
    void newVisitorPinHasItsTipAtTheBottomCentre();
    void artworkIsBundled();
    void pulseFadesOut_data();
    void pulseFadesOut();
    void pulseGrowsToFillItsFrame();
};

void tst_ThemeBuilder::visitorDotAndPulseKeepTheirColours()
{
    // A red visitor and a green page pulse, in light and dark alike.
    const QColor dotFill("#ff0000");
    const QColor dotOutline("#800000");
    const QColor pulseFill("#00ff00");
    const Theme theme = ThemeBuilder().build();
    QVERIFY(!theme.isNull);
    QCOMPARE(theme.visitorMark.size(), QSize(12, 12));
    QCOMPARE(colourAt(theme.visitorMark, 6, 6), dotFill);
    // Outside the inscribed circle from (1, 1) only the outline's edge reaches.
    // (Partly covered: undoing the premultiplication may be off by one.)
    const QColor outline = colourAt(theme.visitorMark, 6, 0);
    QVERIFY(qAbs(outline.red() - dotOutline.red()) <= 1 && qAbs(outline.green() - dotOutline.green()) <= 1 && outline.blue() == 0);
    QCOMPARE(qAlpha(theme.visitorMark.pixel(0, 0)), 0);

    QCOMPARE(theme.navigationAnimation.size(), 40);
    // Frame 20 is drawn at opacity 0.730.
    const QColor pulse = colourAt(theme.navigationAnimation[20], 40, 40);
    QCOMPARE(pulse.rgb(), pulseFill.rgb());
    QVERIFY(qAbs(pulse.alpha() - 186) <= 1);
}

void tst_ThemeBuilder::chatMarksKeepTheirColours()
{
    const Theme theme = ThemeBuilder().build();
    const QList<QPair<QImage, QRgb>> marks { { theme.chattingMark1, qRgb(0x00, 0xff, 0x00) },
        { theme.chattingMark3, qRgb(0xff, 0x80, 0x00) }, { theme.chattingMark2, qRgb(0x40, 0x60, 0x60) } };
    for (const auto& [mark, colour] : marks) {
        QCOMPARE(mark.size(), QSize(40, 40));
        QVERIFY(opaquePixels(mark) > 100);
        QCOMPARE(dominantColour(mark), colour);
    }
}

void tst_ThemeBuilder::notChattingMarkShowsOnTheMap_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The grey-teal mark stands out from land and sea at 3:1 on the map of
// either mode; the light map keeps its own grey-teal, the dark one a lighter
// one of the same hue. The other marks keep their colours.
void tst_ThemeBuilder::notChattingMarkShowsOnTheMap()
{
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    const GeoMapColorScheme map(&palette);
    const Theme theme = ThemeBuilder(map).build();
    const QColor mark = QColor::fromRgb(dominantColour(theme.chattingMark2));
    for (const QColor& surface : { map.land, map.oceanTop, map.oceanBottom })
        QVERIFY2(ColorUtil::contrastRatio(mark, surface) >= 2.95, qPrintable(mark.name() + QLatin1Char(' ') + surface.name()));
    if (!dark)
        QCOMPARE(mark, QColor(0x40, 0x60, 0x60));
    QCOMPARE(mark.hue(), QColor(0x40, 0x60, 0x60).hue());
    QCOMPARE(dominantColour(theme.chattingMark1), qRgb(0x00, 0xff, 0x00));
    QCOMPARE(dominantColour(theme.chattingMark3), qRgb(0xff, 0x80, 0x00));
}

void tst_ThemeBuilder::newVisitorPinHasItsTipAtTheBottomCentre()
{
    const QImage pin = ThemeBuilder().drawNewVisitorMark();
    QCOMPARE(pin.size(), QSize(40, 60));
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
    QVERIFY(!resources.chattingMarkSvg.contains("style="));
    QVERIFY(!resources.newVisitorMarkSvg.isEmpty());
    QVERIFY(!resources.optionsPageIcon.isNull());
    QVERIFY(!resources.optionsPageIcon.toImage(QSize(16, 16)).isNull());
}

void tst_ThemeBuilder::pulseFadesOut_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<double>("opacity");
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
            if (qAbs(x - 39.5) > 2 || qAbs(y - 39.5) > 2)
                QCOMPARE(qAlpha(frames[0].pixel(x, y)), 0);
        }
    }
    // Frame 39 fills the frame edge to edge, faint.
    QVERIFY(qAlpha(frames[39].pixel(40, 1)) > 0);
    QVERIFY(qAlpha(frames[39].pixel(1, 40)) > 0);
    QVERIFY(qAlpha(frames[39].pixel(40, 40)) < 20);
}

TALVORA_TEST_CLASS(tst_ThemeBuilder)
#include "tst_themebuilder.moc"
