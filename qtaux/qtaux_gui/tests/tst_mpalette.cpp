/*
 * Checks MPalette, which derives its colours from one tint and a light or dark mode, and the
 * ColorUtil arithmetic it is compared against. The first tests pin default colours, the alphas of
 * the contrast levels and the QPalette made from them. The next ones attach palettes to QObject
 * trees and follow how instance() finds the nearest one as attachments come and go. The last ones
 * work on results rather than fixed colours: they measure the contrast of text on the surfaces it
 * is drawn on, and how far marked rows differ from the field.
 */
#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_gui/mpalette.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

class tst_MPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshPaletteIsLightGrey();
    void darkColorsFromGrey();
    void contrastLevelAlphas_data();
    void contrastLevelAlphas();
    void outOfRangeLevelsClampWithOneLine_data();
    void outOfRangeLevelsClampWithOneLine();
    void settersAlwaysAnnounce();
    void derivedQPalette();
    void instanceFindsTheNearestAttachment();
    void attachmentsComeAndGo();
    void highlightClickable_data();
    void highlightClickable();
    void combineColors_data();
    void combineColors();
    void meanInvertedBright();
    void disabledColor();
    void contrast();
    void textRolesAreReadable_data();
    void textRolesAreReadable();
    void rowsOfAMeaningAreToldApart();
};

void tst_MPalette::freshPaletteIsLightGrey()
{
    MPalette palette;
    QCOMPARE(palette.tone(), QColor(0x80, 0x80, 0x80));
    // Compared through rgba(), which rounds to 8 bits a channel; QColor's own comparison uses
    // 16-bit channels and could fail on a blended colour that looks the same.
    QCOMPARE(palette.bg(0).rgba(), qRgba(255, 255, 255, 255));
    QCOMPARE(palette.text(0), QColor(0, 0, 0, 255));
    QVERIFY(!palette.isDark());
    // The palette's blue, darker until white reads on it.
    QCOMPARE(palette.highlight, ColorUtil::withContrast(QColor(0x41, 0x9F, 0xD9), QColor(255, 255, 255), 4.5));
    QVERIFY(palette.highlight.lightness() < QColor(0x41, 0x9F, 0xD9).lightness());
    QCOMPARE(palette.magenta, QColor(0xFF, 0x00, 0xFF));
    // The tests here only read the global palette. One that recoloured it without restoring it
    // would break this check and others that fall back to it, depending on the order of the run.
    QCOMPARE(MPalette::global()->tone(), QColor(0x80, 0x80, 0x80));
    QVERIFY(!MPalette::global()->isDark());
}

void tst_MPalette::darkColorsFromGrey()
{
    MPalette palette;
    palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QCOMPARE(palette.bg(0).rgba(), qRgba(0, 0, 0, 255));
    QCOMPARE(palette.text(0), QColor(255, 255, 255, 255));
    QCOMPARE(palette.text(3), QColor(255, 255, 255, 75));
    QVERIFY(palette.isDark());
    QCOMPARE(palette.magenta, QColor(0xFF, 0x00, 0xFF));
    QCOMPARE(palette.highlight, QColor(0x19, 0x66, 0xB3));
    QCOMPARE(palette.highlightHover, QColor(0x19, 0x66, 0xB3, 76));
    // The strong highlight moves away from the background: lighter in dark mode, darker in light
    // mode, as checked below.
    QCOMPARE(palette.highlightStrong, QColor(0x19, 0x66, 0xB3).lighter(240));
    QCOMPARE(palette.gray6, QColor(0x1C, 0x1C, 0x1E));

    // The same object is switched back, so a colour left over from dark mode would show. Level 3
    // text has alpha 76 here and 75 in dark mode because the two modes round differently.
    palette.setLightColors(QColor(0x80, 0x80, 0x80));
    QCOMPARE(palette.text(3), QColor(0, 0, 0, 76));
    QVERIFY(!palette.isDark());
    QCOMPARE(palette.highlightStrong, palette.highlight.darker(180));
}

void tst_MPalette::contrastLevelAlphas_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lightText");
    QTest::addColumn<int>("darkText");
    QTest::addColumn<int>("lightOverlay");
    QTest::addColumn<int>("darkOverlay");

    // Each level has two thirds of the previous level's unrounded alpha. Level 3 is 255 * 8 / 27 =
    // 75.6, which light mode rounds to 76 and dark mode cuts to 75.
    const int lightText[] = { 255, 170, 113, 76, 50, 34, 22, 15, 10, 7 };
    const int darkText[] = { 255, 170, 113, 75, 50, 33, 22, 14, 9, 6 };
    // The light overlay fades by 4 % a level: 255 * 0.96 = 244.8, rounded to 245.
    const int lightOverlay[] = { 255, 245, 235, 226, 217, 208, 200, 192, 184, 177 };
    // These values fit a fade of 10 % a level with one step skipped after level 0: level 1 is 255
    // * 0.9 * 0.9 = 206.6, rounded to 207, and level 2 is 185.9, rounded to 186.
    const int darkOverlay[] = { 255, 207, 186, 167, 151, 136, 122, 110, 99, 89 };
    // The four arrays need an entry for each level up to ContrastLevelCount; raising that constant
    // means extending them, or this loop reads past their ends.
    for (int level = 0; level < MPalette::ContrastLevelCount; ++level) {
        QTest::addRow("level %d", level) << level << lightText[level] << darkText[level] << lightOverlay[level] << darkOverlay[level];
    }
}

void tst_MPalette::contrastLevelAlphas()
{
    QFETCH(int, level);
    QFETCH(int, lightText);
    QFETCH(int, darkText);
    QFETCH(int, lightOverlay);
    QFETCH(int, darkOverlay);

    // A black tint shows the white overlay's alpha as the grey value, a white
    // tint shows the black overlay's alpha as 255 minus the grey value.
    MPalette palette;
    palette.setLightColors(QColor(0, 0, 0));
    QCOMPARE(palette.text(level).alpha(), lightText);
    QCOMPARE(palette.bg(level).red(), lightOverlay);
    QCOMPARE(palette.bg(level).alpha(), 255);

    palette.setDarkColors(QColor(255, 255, 255));
    QCOMPARE(palette.text(level).alpha(), darkText);
    // For level 3 the black overlay has alpha 167, so the white tint is left at 88 and 255 - 88
    // gives 167 again.
    QCOMPARE(255 - palette.bg(level).red(), darkOverlay);
    // The static function must give the same colour without a palette object; its last argument
    // selects dark mode.
    QCOMPARE(MPalette::makeBgColor(level, QColor(255, 255, 255), true).rgba(), palette.bg(level).rgba());
}

void tst_MPalette::outOfRangeLevelsClampWithOneLine_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("clampedTo");

    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("above nine") << 12 << 9;
}

void tst_MPalette::outOfRangeLevelsClampWithOneLine()
{
    QFETCH(int, level);
    QFETCH(int, clampedTo);

    MPalette palette;
    {
        // The inner block ends this capture before the next one starts, so the lines from bg() and
        // text() are counted apart. The clamped call is in range and adds none.
        LogCapture log;
        QCOMPARE(palette.bg(level), palette.bg(clampedTo));
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Wrong contrastLevel arg, out of range.") });
    }
    LogCapture log;
    QCOMPARE(palette.text(level), palette.text(clampedTo));
    QCOMPARE(log.count(), 1);
}

void tst_MPalette::settersAlwaysAnnounce()
{
    MPalette palette;
    QSignalSpy changed(&palette, &MPalette::changed);
    palette.setLightColors(QColor(0x80, 0x80, 0x80));
    // The same tint again still emits changed(), so a listener cannot take the signal as proof
    // that a colour differs.
    palette.setLightColors(QColor(0x80, 0x80, 0x80));
    palette.setDarkColors(QColor(0x20, 0x40, 0x60));
    QCOMPARE(changed.size(), 3);
    QCOMPARE(palette.tone(), QColor(0x20, 0x40, 0x60));
}

void tst_MPalette::derivedQPalette()
{
    MPalette palette;
    const QPalette& light = palette.qpalette();
    QCOMPARE(light.color(QPalette::Active, QPalette::Window), palette.bg(3));
    // In light mode fields use level 0 and windows level 3, so fields stand out as the brighter
    // surface. Dark mode takes level 2 for fields.
    QCOMPARE(light.color(QPalette::Active, QPalette::Base), palette.bg(0));
    QCOMPARE(light.color(QPalette::Disabled, QPalette::Text), QColor(0x80, 0x80, 0x80));
    QCOMPARE(light.color(QPalette::Disabled, QPalette::Highlight), palette.bg(4));
    // One selection, active or not, and one link colour, read on every surface.
    QCOMPARE(light.color(QPalette::Active, QPalette::Highlight), palette.highlight);
    QCOMPARE(light.color(QPalette::Inactive, QPalette::Highlight), palette.highlight);
    QCOMPARE(light.color(QPalette::Active, QPalette::Link), palette.link);
    // The highlight and link are blues darkened for contrast; only their lightness may move, and
    // the hue has one degree of slack for rounding to 8-bit channels.
    QVERIFY(std::abs(palette.highlight.hslHue() - QColor(0x41, 0x9F, 0xD9).hslHue()) <= 1);
    QVERIFY(std::abs(palette.link.hslHue() - QColor(0x16, 0x8A, 0xCD).hslHue()) <= 1);
    QCOMPARE(light.color(QPalette::Active, QPalette::ToolTipBase), QColor(0xFF, 0xFF, 0xE0));
    // The mean ignores alpha, so the light tool tip text is opaque black.
    QCOMPARE(light.color(QPalette::Active, QPalette::ToolTipText), QColor(0, 0, 0));
    QCOMPARE(light.color(QPalette::Active, QPalette::BrightText), QColor(255, 255, 255, 255));

    palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    // Fetched again after the switch; the light reference is not read past this point.
    const QPalette& dark = palette.qpalette();
    QCOMPARE(dark.color(QPalette::Active, QPalette::Base), palette.bg(2));
    // Dark mode's own selection and link read as they are.
    QCOMPARE(dark.color(QPalette::Active, QPalette::Highlight), QColor(0x19, 0x66, 0xB3));
    QCOMPARE(dark.color(QPalette::Active, QPalette::Link), QColor(0x54, 0xA9, 0xF3));
    QCOMPARE(dark.color(QPalette::Disabled, QPalette::Highlight), palette.bg(6));
    QCOMPARE(dark.color(QPalette::Active, QPalette::ToolTipText), palette.text(1));
    QCOMPARE(dark.color(QPalette::Active, QPalette::Shadow), QColor(255, 255, 255));
    // The hint is opaque, fainter than the text and at least half-strength white over the field.
    const QColor hint = dark.color(QPalette::Active, QPalette::PlaceholderText);
    QCOMPARE(hint.alpha(), 255);
    QVERIFY(hint.lightness() >= ColorUtil::combineColors(palette.bg(2), QColor(255, 255, 255, 0x80)).lightness());
    QVERIFY(hint.lightness() < 255);
}

// The search climbs from the object through its parents, and the global palette answers when it
// finds none or is given null. Here parent, with child and sibling below it, hangs under root.
void tst_MPalette::instanceFindsTheNearestAttachment()
{
    QObject root;
    QObject* parent = new QObject(&root);
    QObject* child = new QObject(parent);
    QObject* sibling = new QObject(parent);
    MPalette rootPalette;
    MPalette siblingPalette;

    QCOMPARE(MPalette::instance(nullptr), MPalette::global());
    QCOMPARE(MPalette::instance(child), MPalette::global());

    rootPalette.setInstanceOn(&root);
    siblingPalette.setInstanceOn(sibling);
    QCOMPARE(MPalette::instance(child), &rootPalette);
    // The sibling's own attachment wins over the root's, and child next to it is not affected.
    QCOMPARE(MPalette::instance(sibling), &siblingPalette);

    // A second attachment on the same object is not the one found.
    MPalette later;
    later.setInstanceOn(&root);
    QCOMPARE(MPalette::instance(child), &rootPalette);

    // Only pointers named as the attachment names them count.
    MPalette renamed;
    // This pointer sits on parent, nearer to child than the root's, so it would win if names were
    // ignored. It is renamed after construction, so the lookup has to honour the name it has at
    // the time of the search.
    auto* pointer = new MPalettePointer(&renamed, parent);
    pointer->setObjectName(QStringLiteral("other"));
    QCOMPARE(MPalette::instance(child), &rootPalette);
}

// Goes through the life of attachments in an order where a remembered answer would go stale:
// objects are looked up first, then attachments are deleted, replaced or destroyed with their
// object or palette, and the same lookups are repeated.
void tst_MPalette::attachmentsComeAndGo()
{
    QObject root;
    MPalette rootPalette;
    rootPalette.setInstanceOn(&root);

    // Many attachments, each found from below its own object only.
    std::vector<std::unique_ptr<MPalette>> palettes;
    QList<QObject*> leaves;
    QList<MPalettePointer*> pointers;
    for (int i = 0; i < 200; ++i) {
        auto* host = new QObject(&root);
        // The leaf sits two levels below its host, so finding the palette takes more than a look
        // at the direct parent.
        leaves.append(new QObject(new QObject(host)));
        palettes.push_back(std::make_unique<MPalette>());
        pointers.append(new MPalettePointer(palettes.back().get(), host));
    }
    // Besides checking the attachments, this asks for each leaf once before the deletions, so an
    // answer cached here and not dropped would fail the second round.
    for (int i = 0; i < 200; ++i)
        QCOMPARE(MPalette::instance(leaves.at(i)), palettes.at(i).get());

    // Removed attachments give way to the one above; the others stay.
    for (int i = 0; i < 200; i += 2)
        delete pointers.at(i);
    // Even leaves lost their pointer and fall back to the root's palette; odd ones keep their own.
    for (int i = 0; i < 200; ++i)
        QCOMPARE(MPalette::instance(leaves.at(i)), i % 2 == 0 ? &rootPalette : palettes.at(i).get());

    // Of two attachments on one object, the other is found once the first is gone.
    QObject* host = leaves.at(1)->parent()->parent();
    MPalette second;
    second.setInstanceOn(host);
    QCOMPARE(MPalette::instance(leaves.at(1)), palettes.at(1).get());
    // The pointer in the list dangles from here on and must not be used again.
    delete pointers.at(1);
    QCOMPARE(MPalette::instance(leaves.at(1)), &second);

    // An object destroyed with its attachment leaves nothing behind.
    delete host;
    // A new object may be given the address of one just freed, so a record still kept under the
    // old address would return the wrong palette. The palette named second outlives its
    // attachment, which was deleted along with the host.
    auto* newcomer = new QObject(new QObject(&root));
    QCOMPARE(MPalette::instance(newcomer), &rootPalette);

    // A palette destroyed before its object takes its attachment along.
    auto* shortLived = new MPalette;
    shortLived->setInstanceOn(newcomer->parent());
    QCOMPARE(MPalette::instance(newcomer), shortLived);
    delete shortLived;
    QCOMPARE(MPalette::instance(newcomer), &rootPalette);
}

void tst_MPalette::highlightClickable_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QColor>("expected");

    const QColor darkBase(0x20, 0x20, 0x60);
    const QColor brightBase(0xF0, 0xE0, 0xD0);
    const QColor whiteVeil(255, 255, 255, 0x20);
    const QColor blackVeil(0, 0, 0, 0x10);
    // Hover and press are both set to show that a disabled colour ignores them. The result is the
    // plain mean: (32 + 32 + 96) / 3 = 53.
    QTest::newRow("disabled is desaturated") << darkBase << false << true << true << QColor(53, 53, 53);
    QTest::newRow("enabled, untouched") << darkBase << true << false << false << darkBase;
    // Hovering and pressing each lay one veil over the base. A dark base gets white veils, and
    // with both states two of them; a bright base gets a fainter black one.
    QTest::newRow("dark hovered") << darkBase << true << true << false << ColorUtil::combineColors(darkBase, whiteVeil);
    QTest::newRow("dark hovered and pressed") << darkBase << true << true << true
                                              << ColorUtil::combineColors({ darkBase, whiteVeil, whiteVeil });
    QTest::newRow("bright pressed") << brightBase << true << false << true << ColorUtil::combineColors(brightBase, blackVeil);
}

void tst_MPalette::highlightClickable()
{
    QFETCH(QColor, base);
    QFETCH(bool, enabled);
    QFETCH(bool, hovered);
    QFETCH(bool, pressed);
    QFETCH(QColor, expected);

    QCOMPARE(MPalette().highlightClickable(base, enabled, hovered, pressed).rgba(), expected.rgba());
}

void tst_MPalette::combineColors_data()
{
    QTest::addColumn<QColor>("bottom");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("transparent top keeps the bottom") << QColor(10, 20, 30) << QColor(255, 0, 0, 0) << QColor(10, 20, 30);
    QTest::newRow("opaque top wins") << QColor(10, 20, 30) << QColor(1, 2, 3) << QColor(1, 2, 3);
    QTest::newRow("half white over black") << QColor(0, 0, 0) << QColor(255, 255, 255, 128) << QColor(128, 128, 128);
    // With a total alpha of 0 there is no colour to recover, so the result is transparent black
    // and the division by alpha has to be avoided.
    QTest::newRow("both transparent") << QColor(0, 0, 0, 0) << QColor(255, 255, 255, 0) << QColor(0, 0, 0, 0);
    // Alpha is 0.502 + 0.502 * 0.498 = 0.752, or 192. Blue is 0.502 / 0.752 of 255, or 170, and
    // red has the remaining 85, since the lower colour shows only through the upper one's gaps.
    QTest::newRow("half over half") << QColor(255, 0, 0, 128) << QColor(0, 0, 255, 128) << QColor(85, 0, 170, 192);
}

void tst_MPalette::combineColors()
{
    QFETCH(QColor, bottom);
    QFETCH(QColor, top);
    QFETCH(QColor, expected);

    QCOMPARE(ColorUtil::combineColors(bottom, top).rgba(), expected.rgba());
}

void tst_MPalette::meanInvertedBright()
{
    // Invalid serves as the answer for an empty list, for blending as well as for the mean, so
    // callers have to test the result before they draw with it.
    QVERIFY(!ColorUtil::combineColors(QList<QColor>()).isValid());
    QVERIFY(!ColorUtil::arithmeticMean({}).isValid());
    // The means are cut, not rounded: 127.5 gives 127, 50.5 gives 50 and 1.5 gives 1. Alpha is
    // left out of the mean, and the result is opaque.
    QCOMPARE(ColorUtil::arithmeticMean({ QColor(0, 0, 0, 10), QColor(255, 101, 3, 20) }), QColor(127, 50, 1));
    QCOMPARE(ColorUtil::inverted(QColor(10, 20, 30, 40)), QColor(245, 235, 225, 40));
    QVERIFY(!ColorUtil::inverted(QColor()).isValid());
    QVERIFY(ColorUtil::isBright(QColor(129, 129, 129)));
    // The limit itself is not bright: the mean has to exceed 128.
    QVERIFY(!ColorUtil::isBright(QColor(128, 128, 128)));
    // Brightness is the plain mean: pure green is not bright.
    QVERIFY(!ColorUtil::isBright(QColor(0, 255, 0)));
}

void tst_MPalette::disabledColor()
{
    // Grey, 60 % towards white, then 20 % back towards black.
    QCOMPARE(ColorUtil::disabledColor(QColor(255, 0, 0), false), QColor(150, 150, 150));
    // Dark mode mirrors the steps. The grey of red is 85; 60 % towards black gives 34, and 20 %
    // back towards white gives 34 + 44.2 = 78. In light mode the steps are 85, 187 and 150.
    QCOMPARE(ColorUtil::disabledColor(QColor(255, 0, 0), true), QColor(78, 78, 78));
}

void tst_MPalette::contrast()
{
    // The largest possible ratio, (1 + 0.05) / (0 + 0.05) = 21. The swapped call below shows that
    // the order of two opaque colours does not matter.
    QCOMPARE(ColorUtil::contrastRatio(QColor(0, 0, 0), QColor(255, 255, 255)), 21.0);
    QCOMPARE(ColorUtil::contrastRatio(QColor(255, 255, 255), QColor(0, 0, 0)), 21.0);
    // A translucent colour counts as drawn over the background.
    QCOMPARE(ColorUtil::contrastRatio(QColor(0, 0, 0, 0), QColor(90, 90, 90)), 1.0);
    const QColor darker = ColorUtil::withContrast(QColor(0x41, 0x9F, 0xD9), QColor(255, 255, 255), 4.5);
    QVERIFY(ColorUtil::contrastRatio(darker, QColor(255, 255, 255)) >= 4.5);
    // The hue stays, within the rounding to 8-bit channels.
    QVERIFY(std::abs(darker.hslHue() - QColor(0x41, 0x9F, 0xD9).hslHue()) <= 1);
    // Against a dark background the colour has to become lighter, where the case above had to
    // become darker: withContrast() moves away from the background.
    const QColor lighter = ColorUtil::withContrast(QColor(0x16, 0x8A, 0xCD), QColor(0x20, 0x20, 0x20), 7);
    QVERIFY(ColorUtil::contrastRatio(lighter, QColor(0x20, 0x20, 0x20)) >= 7);
    // Black on white already exceeds 4.5, so the colour comes back unchanged.
    QCOMPARE(ColorUtil::withContrast(QColor(0, 0, 0), QColor(255, 255, 255), 4.5), QColor(0, 0, 0));
}

// Every text colour against every surface it is drawn on, in both modes and
// for tints a profile may choose: 4.5:1 for text, 3:1 for disabled text and
// the marks of controls. A surface or a text colour added to the palette
// joins the table here.
void tst_MPalette::textRolesAreReadable_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("surface");
    QTest::addColumn<double>("minimum");

    const HslFilter profileDark(0, -85, 0);
    const HslFilter profileLight(0, -95, 0);
    // The default tint, a saturated one, and the profile's first choices as
    // the window makes them (desaturated) and undesaturated.
    const QList<QColor> tints { QColor(0x80, 0x80, 0x80), QColor(0x30, 0x70, 0xC0), QColor(0x0A, 0x73, 0xFF), QColor(0x93, 0x33, 0x96),
        QColor(0xF5, 0x80, 0x1E), QColor(0x66, 0xBE, 0x46), QColor(0x98, 0x98, 0x98), QColor(0x12, 0x34, 0x56) };
    for (bool dark : { false, true }) {
        for (const QColor& given : tints) {
            for (bool desaturated : { false, true }) {
                // The profile filters lower saturation by 85 % in dark mode and 95 % in light
                // mode. Two modes, eight tints and both forms of each tint make 32 palettes.
                const QColor tint = !desaturated ? given : (dark ? profileDark : profileLight).apply(given);
                MPalette palette;
                if (dark)
                    palette.setDarkColors(tint);
                else
                    palette.setLightColors(tint);
                const QPalette& p = palette.qpalette();
                // The lambda refers to this round's palette, which is gone at the end of the
                // round. The rows copy the colours they get, so nothing in the table points back
                // to it.
                const auto role = [&p](QPalette::ColorGroup group, QPalette::ColorRole r) { return p.color(group, r); };
                // The order matters: the outline check below takes the first seven entries, which
                // are the window's own surfaces. A new one of that kind goes before the three rows
                // and raises that number; a new row goes at the end.
                const QList<std::pair<const char*, QColor>> surfaces {
                    { "field", role(QPalette::Active, QPalette::Base) },
                    { "window", role(QPalette::Active, QPalette::Window) },
                    { "button", role(QPalette::Active, QPalette::Button) },
                    { "alternate row", role(QPalette::Active, QPalette::AlternateBase) },
                    { "tool tip", role(QPalette::Active, QPalette::ToolTipBase) },
                    { "side bar", palette.bg(2) },
                    { "chat list", palette.bg(1) },
                    { "row of a visitor who left", palette.rowLeft },
                    { "find match", palette.rowFound },
                    { "row of the current chat", palette.rowMine },
                };
                // Kept apart from the surfaces because only the texts marked onBubbles are drawn
                // on them.
                const QList<std::pair<const char*, QColor>> bubbles {
                    { "system bubble", palette.bubble(MPalette::Bubble::System) },
                    { "own bubble", palette.bubble(MPalette::Bubble::Own) },
                    { "colleague's bubble", palette.bubble(MPalette::Bubble::Operator) },
                    { "visitor's bubble", palette.bubble(MPalette::Bubble::Visitor) },
                };
                // These backgrounds are checked with the highlighted text colour alone, not with
                // the general texts.
                const QList<std::pair<const char*, QColor>> selections {
                    { "selection", role(QPalette::Active, QPalette::Highlight) },
                    { "inactive selection", role(QPalette::Inactive, QPalette::Highlight) },
                    { "toast", palette.highlight },
                };
                const struct
                {
                    const char* name;
                    QColor color;
                    double minimum;
                    bool onBubbles;
                } texts[] = {
                    { "text", role(QPalette::Active, QPalette::Text), 4.5, true },
                    { "window text", role(QPalette::Active, QPalette::WindowText), 4.5, false },
                    { "caption", palette.text(1), 4.5, true },
                    { "link", palette.link, 4.5, true },
                    { "link role", role(QPalette::Active, QPalette::Link), 4.5, true },
                    { "visited link", role(QPalette::Active, QPalette::LinkVisited), 4.5, true },
                    { "placeholder", role(QPalette::Active, QPalette::PlaceholderText), 4.5, false },
                    { "disabled text", role(QPalette::Disabled, QPalette::Text), 3.0, false },
                    { "error text", palette.errorText, 4.5, false },
                    { "status text", palette.statusText, 4.5, false },
                    { "control mark", palette.controlMark, 3.0, false },
                    { "selected mark", palette.highlightMark, 3.0, false },
                };
                // The mode, the tint and the profile mark keep row names distinct and tell which
                // palette failed.
                const QString prefix
                    = QStringLiteral("%1 %2%3").arg(dark ? "dark" : "light", given.name(), desaturated ? " (profile)" : "");
                const auto add = [&](const char* text, const QColor& color, const char* surface, const QColor& under, double minimum) {
                    QTest::addRow("%s, %s on %s", qPrintable(prefix), text, surface) << color << under << minimum;
                };
                for (const auto& text : texts) {
                    for (const auto& [name, surface] : surfaces)
                        add(text.name, text.color, name, surface, text.minimum);
                    if (text.onBubbles) {
                        for (const auto& [name, surface] : bubbles)
                            add(text.name, text.color, name, surface, text.minimum);
                    }
                }
                // The edge of fields, menus and boxes, which lie on the window's surfaces, not on rows.
                for (const auto& [name, surface] : surfaces.first(7))
                    add("control outline", palette.outline(), name, surface, 3.0);
                for (const auto& [name, surface] : selections)
                    add("selected text", role(QPalette::Active, QPalette::HighlightedText), name, surface, 4.5);
                add("tool tip text", role(QPalette::Active, QPalette::ToolTipText), "tool tip",
                    role(QPalette::Active, QPalette::ToolTipBase), 4.5);
                add("button text", role(QPalette::Active, QPalette::ButtonText), "button", role(QPalette::Active, QPalette::Button), 4.5);
                // A disabled field has its own background, so disabled text is measured there as
                // well as on the active surfaces.
                add("disabled text", role(QPalette::Disabled, QPalette::Text), "disabled field", role(QPalette::Disabled, QPalette::Base),
                    3.0);
            }
        }
    }
}

// Fails by hand rather than through QVERIFY, so that the message gives both colours and the ratio
// reached. The text colour is printed with its alpha, without which the ratio of a translucent one
// could not be worked out again.
void tst_MPalette::textRolesAreReadable()
{
    QFETCH(QColor, text);
    QFETCH(QColor, surface);
    QFETCH(double, minimum);
    const double ratio = ColorUtil::contrastRatio(text, surface);
    if (ratio < minimum)
        QFAIL(qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(QColor::HexArgb), surface.name(), QString::number(ratio, 'f', 2))));
}

// A find match, the current chat and a visitor who left: amber, green and
// grey, each set off from the field it lies in.
void tst_MPalette::rowsOfAMeaningAreToldApart()
{
    for (bool dark : { false, true }) {
        MPalette palette;
        if (dark)
            palette.setDarkColors(QColor(0x80, 0x80, 0x80));
        const QColor field = palette.qpalette().color(QPalette::Base);
        const auto hueDistance = [](const QColor& a, const QColor& b) {
            // Hue is an angle, so the shorter way round counts: 350 and 10 differ by 340 as
            // numbers but by 20 on the wheel.
            const int d = qAbs(a.hslHue() - b.hslHue());
            return std::min(d, 360 - d);
        };
        QVERIFY(hueDistance(palette.rowFound, palette.rowMine) >= 60);
        // Qt gives saturation from 0 to 255. Both rows must be clearly coloured, or the hue
        // distance above would say little about how they look.
        QVERIFY(palette.rowFound.hslSaturation() > 100 && palette.rowMine.hslSaturation() > 100);
        // The grey row is judged by its low saturation, since the hue of a near-grey carries no
        // useful meaning.
        QVERIFY(palette.rowLeft.hslSaturation() < 20);
        for (const QColor& row : { palette.rowFound, palette.rowMine, palette.rowLeft })
            QVERIFY2(ColorUtil::contrastRatio(row, field) >= 1.1, qPrintable(row.name() + QLatin1Char(' ') + field.name()));
    }
}

TALVORA_TEST_CLASS(tst_MPalette)

#include "tst_mpalette.moc"
