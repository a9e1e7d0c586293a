/*
 * Checks the images that MCheckBoxIconDrawer paints for check boxes, radio buttons, toggle
 * switches, rotary triangles and chevrons. The tests set the fields of a drawer, call one of its
 * draw methods and sample the returned QImage at fixed points, or scan it, against colours from an
 * MPalette. Tests with a "dark" column run once on the palette as constructed and once after
 * setDarkColors. The drawer takes the palette by pointer, so the local palette is declared before
 * the drawer and outlives it. The sample points belong to one size of figure: a change of size
 * needs new points.
 */
#include "qtaux_widgets_base/mcheckboxicondrawer.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/imagecontrast.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_MCheckBoxIconDrawer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultCheckBox();
    void sizeAtRatio();
    void disabledBoxesDifferOnlyByTheTick_data();
    void disabledBoxesDifferOnlyByTheTick();
    void checkedFiguresUseTheHighlight_data();
    void checkedFiguresUseTheHighlight();
    void toggleSwitchHalfway();
    void disabledSwitchStillTellsOnFromOff_data();
    void disabledSwitchStillTellsOnFromOff();
    void partsStandOutInBothModes_data();
    void partsStandOutInBothModes();
    void marksReadOnTheWindow_data();
    void marksReadOnTheWindow();
    void chevronIsCentred();
};

void tst_MCheckBoxIconDrawer::defaultCheckBox()
{
    // No field is set here, so the size, the ratio, the state and the palette are the drawer's own
    // defaults, and the numbers below pin them.
    const QImage image = MCheckBoxIconDrawer().drawCheckBox();
    QCOMPARE(image.size(), QSize(16, 16));
    QCOMPARE(image.pixelColor(8, 8), QColor(255, 255, 255));
    // The border runs along x = 0.5.
    QCOMPARE(image.pixelColor(0, 8).rgb(), QColor(0x75, 0x75, 0x75).rgb());
}

void tst_MCheckBoxIconDrawer::sizeAtRatio()
{
    MCheckBoxIconDrawer drawer;
    drawer.size = QSize(17, 17);
    drawer.devicePixelRatio = 2.0;
    // The size is in logical pixels and the image in device pixels: 17 at a ratio of 2.0 gives 34.
    // The image must also carry the ratio, or a painter would show it at twice its size.
    for (const QImage& image : { drawer.drawCheckBox(), drawer.drawRadioButton(), drawer.drawRotarySwitch(), drawer.drawUpDownSwitch() }) {
        QCOMPARE(image.size(), QSize(34, 34));
        QCOMPARE(image.devicePixelRatio(), 2.0);
    }
}

// Qt Test calls the function ending in _data first, then runs the test of the same name once for
// each row. QFETCH finds a column by its name and type, so a renamed column must be changed in
// both places.
void tst_MCheckBoxIconDrawer::disabledBoxesDifferOnlyByTheTick_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_MCheckBoxIconDrawer::disabledBoxesDifferOnlyByTheTick()
{
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    MCheckBoxIconDrawer drawer;
    drawer.palette = &palette;
    drawer.enabled = false;
    // The same drawer paints both images, and just "checked" changes in between, so a difference
    // between them comes from that field alone.
    const QImage unchecked = drawer.drawCheckBox();
    drawer.checked = true;
    const QImage checked = drawer.drawCheckBox();
    // The expected fill is worked out from the palette, not written as a number, so the test
    // follows the palette into dark mode.
    const QColor fill = ColorUtil::arithmeticMean({ palette.gray4, palette.gray5 });
    // (3, 3) lies inside the border and clear of the tick, so it must show the bare fill in both
    // images. (6, 11) lies on the tick.
    QCOMPARE(unchecked.pixelColor(3, 3), fill);
    QCOMPARE(checked.pixelColor(3, 3), fill);
    QVERIFY(checked.pixelColor(6, 11) != fill);
    // The tick tells a disabled checked box from an empty one.
    QVERIFY2(ColorUtil::contrastRatio(checked.pixelColor(6, 11), fill) >= 3.0,
        qPrintable(checked.pixelColor(6, 11).name() + QLatin1String(" on ") + fill.name()));
}

void tst_MCheckBoxIconDrawer::checkedFiguresUseTheHighlight_data()
{
    QTest::addColumn<bool>("dark");
    // The figure numbers are 0 for the check box, 1 for the radio button and 2 for the rotary
    // triangle. The test below picks the draw method by them.
    QTest::addColumn<int>("figure");
    QTest::addColumn<QPoint>("point");

    for (bool dark : { false, true }) {
        // Each point must hit the filled part and miss the white mark: (2, 13) is in a corner of
        // the box away from the tick, and (8, 2) is near the top of the disc, above its dot.
        QTest::addRow("%s check box", dark ? "dark" : "light") << dark << 0 << QPoint(2, 13);
        QTest::addRow("%s radio button", dark ? "dark" : "light") << dark << 1 << QPoint(8, 2);
        QTest::addRow("%s rotary triangle", dark ? "dark" : "light") << dark << 2 << QPoint(10, 11);
    }
}

// The selection colour, on which white text and ticks read; a turned
// triangle, which carries no white mark, takes it as a mark that reads on
// the window.
void tst_MCheckBoxIconDrawer::checkedFiguresUseTheHighlight()
{
    QFETCH(bool, dark);
    QFETCH(int, figure);
    QFETCH(QPoint, point);

    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    MCheckBoxIconDrawer drawer;
    drawer.palette = &palette;
    drawer.checked = true;
    const QImage image = figure == 0 ? drawer.drawCheckBox() : figure == 1 ? drawer.drawRadioButton() : drawer.drawRotarySwitch();
    // The comparison is exact, so the point must lie where the fill covers the whole pixel. On an
    // antialiased edge the colour would be a blend and the test would fail.
    QCOMPARE(image.pixelColor(point), figure == 2 ? palette.highlightMark : palette.qpalette().color(QPalette::Highlight));
}

void tst_MCheckBoxIconDrawer::toggleSwitchHalfway()
{
    // The drawer below gets no palette, so the expected highlight comes from the global one.
    const QColor highlight = MPalette::global()->qpalette().color(QPalette::Highlight);
    const QColor halfway = MCheckBoxIconDrawer::colorForTransition(QColor(0x80, 0x80, 0x80), highlight, 0.5);
    // Integer division cuts towards zero, which decides the result for odd differences. For a
    // highlight component of 0x33 (51) the difference from 0x80 (128) is -77, half of it is -38,
    // and the expected value is 90.
    QCOMPARE(
        halfway, QColor(0x80 + (highlight.red() - 0x80) / 2, 0x80 + (highlight.green() - 0x80) / 2, 0x80 + (highlight.blue() - 0x80) / 2));

    MCheckBoxIconDrawer drawer;
    drawer.size = QSize(32, 16);
    drawer.switchPosition = 0.5;
    const QImage image = drawer.drawToggleSwitch();
    // x = 3 is left of the knob and x = 28 is right of it. Both must have the same blended colour,
    // so the track changes as a whole and is not split at the knob.
    QCOMPARE(image.pixelColor(3, 8), halfway);
    // The knob spans 8.5 .. 23.5: white at its centre.
    QCOMPARE(image.pixelColor(16, 8), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(28, 8), halfway);
}

void tst_MCheckBoxIconDrawer::disabledSwitchStillTellsOnFromOff_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// A switch that cannot be changed (the last active profile's) still shows
// which way it stands: its "on" track keeps the selection's hue against the
// grey "off" track, and its knob (no black one) stands out from the track.
void tst_MCheckBoxIconDrawer::disabledSwitchStillTellsOnFromOff()
{
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    const QColor window = palette.qpalette().color(QPalette::Window);
    // Each call starts from a fresh drawer, so nothing carries over from the "on" image to the
    // "off" one. The palette is captured by reference and shared by both.
    const auto draw = [&](bool checked) {
        MCheckBoxIconDrawer drawer;
        drawer.palette = &palette;
        drawer.enabled = false;
        drawer.checked = checked;
        // The position is set along with "checked", because the drawer holds them as separate
        // fields: 1.0 puts the knob at the right end, 0.0 at the left.
        drawer.switchPosition = checked ? 1.0 : 0.0;
        drawer.size = QSize(32, 16);
        return drawer.drawToggleSwitch();
    };
    const QImage on = draw(true);
    const QImage off = draw(false);
    // The colours are combined with the window before they are compared, since the eye sees a
    // figure on the window and not the raw pixel. The track is sampled at the end the knob has
    // left: x = 3 when on, x = 28 when off.
    const QColor onTrack = ColorUtil::combineColors(window, on.pixelColor(3, 8));
    const QColor offTrack = ColorUtil::combineColors(window, off.pixelColor(28, 8));
    const QColor onKnob = ColorUtil::combineColors(window, on.pixelColor(24, 8));
    const QColor highlight = palette.qpalette().color(QPalette::Highlight);
    // The saturation is checked along with the hue because a near-grey colour can have a matching
    // hue and still look grey. QColor gives a hue of -1 for a colour without one.
    QVERIFY2(std::abs(onTrack.hslHue() - highlight.hslHue()) <= 10 && onTrack.hslSaturation() > 60, qPrintable(onTrack.name()));
    QVERIFY2(offTrack.hslSaturation() < 20, qPrintable(offTrack.name()));
    // A disabled switch has to reach 2:1 here, less than the 3:1 asked of the enabled switches in
    // partsStandOutInBothModes.
    QVERIFY2(ColorUtil::contrastRatio(onKnob, onTrack) >= 2.0, qPrintable(onKnob.name() + QLatin1Char(' ') + onTrack.name()));
}

// A knob, an empty box or disc stands out from its track or its border in
// both modes (3:1, as a control's parts need): never black on a dark track.
void tst_MCheckBoxIconDrawer::partsStandOutInBothModes_data()
{
    QTest::addColumn<bool>("dark");
    // The numbering differs from that of the other tests: 0 is the toggle switch, 1 the check box
    // and 2 the radio button.
    QTest::addColumn<int>("figure");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QPoint>("part");
    QTest::addColumn<QPoint>("around");

    for (bool dark : { false, true }) {
        const char* mode = dark ? "dark" : "light";
        // The values follow the order of the columns: dark, figure, checked, enabled, part,
        // around. The knob of a switch that is off is at the left, so the part is at x = 8 and the
        // track at x = 28; when on, they are at 24 and 3.
        QTest::addRow("%s switch off", mode) << dark << 0 << false << true << QPoint(8, 8) << QPoint(28, 8);
        QTest::addRow("%s switch on", mode) << dark << 0 << true << true << QPoint(24, 8) << QPoint(3, 8);
        QTest::addRow("%s empty check box", mode) << dark << 1 << false << true << QPoint(8, 8) << QPoint(0, 8);
        QTest::addRow("%s empty radio button", mode) << dark << 2 << false << true << QPoint(8, 8) << QPoint(0, 8);
        QTest::addRow("%s checked radio button", mode) << dark << 2 << true << true << QPoint(8, 8) << QPoint(8, 2);
        // A chosen option that cannot be changed keeps its dot, in a disc
        // that stands on the window (the corner, where nothing is drawn).
        QTest::addRow("%s disabled checked radio button", mode) << dark << 2 << true << false << QPoint(8, 8) << QPoint(8, 2);
        QTest::addRow("%s disabled checked radio button's disc", mode) << dark << 2 << true << false << QPoint(8, 2) << QPoint(0, 0);
    }
}

void tst_MCheckBoxIconDrawer::partsStandOutInBothModes()
{
    QFETCH(bool, dark);
    QFETCH(int, figure);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(QPoint, part);
    QFETCH(QPoint, around);

    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    MCheckBoxIconDrawer drawer;
    drawer.palette = &palette;
    drawer.checked = checked;
    drawer.enabled = enabled;
    drawer.switchPosition = checked ? 1.0 : 0.0;
    // The switch needs the 32 pixel width, as its points reach x = 28. The other figures are
    // sampled within 16 by 16.
    drawer.size = figure == 0 ? QSize(32, 16) : QSize(16, 16);
    const QImage image = figure == 0 ? drawer.drawToggleSwitch() : figure == 1 ? drawer.drawCheckBox() : drawer.drawRadioButton();
    const QColor surface = palette.qpalette().color(QPalette::Window);
    const QColor partColour = ColorUtil::combineColors(surface, image.pixelColor(part));
    const QColor aroundColour = ColorUtil::combineColors(surface, image.pixelColor(around));
    // Contrast alone would let a black knob through on a light enough track, so black is refused
    // separately.
    QVERIFY2(partColour != QColor(0, 0, 0), qPrintable(partColour.name()));
    QVERIFY2(ColorUtil::contrastRatio(partColour, aroundColour) >= 3.0,
        qPrintable(QStringLiteral("%1 on %2").arg(partColour.name(), aroundColour.name())));
}

// A figure's mark reads at 3:1 on the window around it, enabled or not, at
// the sizes the usual fonts give a figure: an empty box's, disc's or
// triangle's outline, a turned triangle, the chevron, a disabled chosen disc.
// (A checked box or disc tells its state by the white mark on the selection.)
void tst_MCheckBoxIconDrawer::marksReadOnTheWindow_data()
{
    QTest::addColumn<bool>("dark");
    // Here 0 is the check box, 1 the radio button, 2 the rotary triangle and 3 the chevron. The
    // last branch of the test takes any other number as the chevron too.
    QTest::addColumn<int>("figure");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    for (bool dark : { false, true }) {
        const char* mode = dark ? "dark" : "light";
        for (bool enabled : { true, false }) {
            const char* state = enabled ? "enabled" : "disabled";
            QTest::addRow("%s %s empty check box", mode, state) << dark << 0 << false << enabled;
            QTest::addRow("%s %s empty radio button", mode, state) << dark << 1 << false << enabled;
            QTest::addRow("%s %s empty triangle", mode, state) << dark << 2 << false << enabled;
            QTest::addRow("%s %s turned triangle", mode, state) << dark << 2 << true << enabled;
            QTest::addRow("%s %s chevron", mode, state) << dark << 3 << false << enabled;
        }
        QTest::addRow("%s disabled checked radio button", mode) << dark << 1 << true << false;
        QTest::addRow("%s disabled checked check box", mode) << dark << 0 << true << false;
    }
}

void tst_MCheckBoxIconDrawer::marksReadOnTheWindow()
{
    QFETCH(bool, dark);
    QFETCH(int, figure);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    const QColor window = palette.qpalette().color(QPalette::Window);
    // The sides from 15 to 20 take in odd and even sizes, for which a thin line can fall on or
    // between pixel rows and come out paler.
    for (int side = 15; side <= 20; ++side) {
        MCheckBoxIconDrawer drawer;
        drawer.palette = &palette;
        drawer.size = QSize(side, side);
        drawer.checked = checked;
        drawer.enabled = enabled;
        const QImage image = figure == 0 ? drawer.drawCheckBox()
            : figure == 1                ? drawer.drawRadioButton()
            : figure == 2                ? drawer.drawRotarySwitch()
                                         : drawer.drawUpDownSwitch();
        // The image gives one figure for its strongest contrast, so no sample point has to be
        // moved as the side changes. The failure text names the side and the ratio reached.
        const double best = test_support::strongestContrast(image, window, ColorUtil::contrastRatio);
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1 px: %2").arg(side).arg(best)));
    }
}

void tst_MCheckBoxIconDrawer::chevronIsCentred()
{
    MCheckBoxIconDrawer drawer;
    drawer.size = QSize(17, 17);
    const QImage image = drawer.drawUpDownSwitch();
    // The starting values lie outside the image on opposite sides, 17 and -1 here. If nothing is
    // painted they stay so, and the check that bottom is greater than top fails.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    QVERIFY(bottom > top);
    // The empty rows above are compared with those below. Ink in rows 5 to 11 of 17 leaves 5 above
    // and 17 - 1 - 11 = 5 below. One row of difference is allowed, as an even number of inked rows
    // cannot be centred in 17.
    QVERIFY(std::abs(top - (image.height() - 1 - bottom)) <= 1);
}

// The class is declared in a .cpp file with Q_OBJECT, so the .moc file has to be included after
// it; without that its meta-object code would be missing.
TALVORA_TEST_CLASS(tst_MCheckBoxIconDrawer)

#include "tst_mcheckboxicondrawer.moc"
