#include "qtaux_gui/colorutil.h"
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
};

void tst_MPalette::freshPaletteIsLightGrey()
{
    MPalette palette;
    QCOMPARE(palette.tone(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(palette.bg(0).rgba(), qRgba(255, 255, 255, 255));
    QCOMPARE(palette.text(0), QColor(0, 0, 0, 255));
    QVERIFY(!palette.isDark());
    QCOMPARE(palette.highlight, QColor(0x41, 0x9F, 0xD9));
    QCOMPARE(palette.magenta, QColor(0xFF, 0x00, 0xFF));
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
    QCOMPARE(palette.highlightStrong, QColor(0x19, 0x66, 0xB3).lighter(240));
    QCOMPARE(palette.gray6, QColor(0x1C, 0x1C, 0x1E));

    palette.setLightColors(QColor(0x80, 0x80, 0x80));
    QCOMPARE(palette.text(3), QColor(0, 0, 0, 76));
    QVERIFY(!palette.isDark());
    QCOMPARE(palette.highlightStrong, QColor(0x41, 0x9F, 0xD9).darker(180));
}

void tst_MPalette::contrastLevelAlphas_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lightText");
    QTest::addColumn<int>("darkText");
    QTest::addColumn<int>("lightOverlay");
    QTest::addColumn<int>("darkOverlay");

    const int lightText[] = { 255, 170, 113, 76, 50, 34, 22, 15, 10, 7 };
    const int darkText[] = { 255, 170, 113, 75, 50, 33, 22, 14, 9, 6 };
    const int lightOverlay[] = { 255, 245, 235, 226, 217, 208, 200, 192, 184, 177 };
    const int darkOverlay[] = { 255, 207, 186, 167, 151, 136, 122, 110, 99, 89 };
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
    QCOMPARE(255 - palette.bg(level).red(), darkOverlay);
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
    QCOMPARE(light.color(QPalette::Active, QPalette::Base), palette.bg(0));
    QCOMPARE(light.color(QPalette::Disabled, QPalette::Text), QColor(0x80, 0x80, 0x80));
    QCOMPARE(light.color(QPalette::Disabled, QPalette::Highlight), palette.bg(4));
    // The selection is the palette's highlight, darkened until white text reads on it.
    QCOMPARE(light.color(QPalette::Inactive, QPalette::Highlight), light.color(QPalette::Active, QPalette::Highlight));
    QVERIFY(std::abs(light.color(QPalette::Active, QPalette::Highlight).hslHue() - palette.highlight.hslHue()) <= 1);
    QVERIFY(light.color(QPalette::Active, QPalette::Highlight).lightness() < palette.highlight.lightness());
    QCOMPARE(light.color(QPalette::Active, QPalette::ToolTipBase), QColor(0xFF, 0xFF, 0xE0));
    // The mean ignores alpha, so the light tool tip text is opaque black.
    QCOMPARE(light.color(QPalette::Active, QPalette::ToolTipText), QColor(0, 0, 0));
    QCOMPARE(light.color(QPalette::Active, QPalette::BrightText), QColor(255, 255, 255, 255));

    palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    const QPalette& dark = palette.qpalette();
    QCOMPARE(dark.color(QPalette::Active, QPalette::Base), palette.bg(2));
    // Dark mode's own selection and link read as they are.
    QCOMPARE(dark.color(QPalette::Active, QPalette::Highlight), palette.highlight);
    QCOMPARE(dark.color(QPalette::Active, QPalette::Link), palette.link);
    QCOMPARE(dark.color(QPalette::Disabled, QPalette::Highlight), palette.bg(6));
    QCOMPARE(dark.color(QPalette::Active, QPalette::ToolTipText), palette.text(1));
    QCOMPARE(dark.color(QPalette::Active, QPalette::Shadow), QColor(255, 255, 255));
    QCOMPARE(dark.color(QPalette::Active, QPalette::PlaceholderText), QColor(255, 255, 255, 0x80));
}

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
    QCOMPARE(MPalette::instance(sibling), &siblingPalette);

    // A second attachment on the same object is not the one found.
    MPalette later;
    later.setInstanceOn(&root);
    QCOMPARE(MPalette::instance(child), &rootPalette);

    // Only pointers named as the attachment names them count.
    MPalette renamed;
    auto* pointer = new MPalettePointer(&renamed, parent);
    pointer->setObjectName(QStringLiteral("other"));
    QCOMPARE(MPalette::instance(child), &rootPalette);
}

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
        leaves.append(new QObject(new QObject(host)));
        palettes.push_back(std::make_unique<MPalette>());
        pointers.append(new MPalettePointer(palettes.back().get(), host));
    }
    for (int i = 0; i < 200; ++i)
        QCOMPARE(MPalette::instance(leaves.at(i)), palettes.at(i).get());

    // Removed attachments give way to the one above; the others stay.
    for (int i = 0; i < 200; i += 2)
        delete pointers.at(i);
    for (int i = 0; i < 200; ++i)
        QCOMPARE(MPalette::instance(leaves.at(i)), i % 2 == 0 ? &rootPalette : palettes.at(i).get());

    // Of two attachments on one object, the other is found once the first is gone.
    QObject* host = leaves.at(1)->parent()->parent();
    MPalette second;
    second.setInstanceOn(host);
    QCOMPARE(MPalette::instance(leaves.at(1)), palettes.at(1).get());
    delete pointers.at(1);
    QCOMPARE(MPalette::instance(leaves.at(1)), &second);

    // An object destroyed with its attachment leaves nothing behind.
    delete host;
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
    QTest::newRow("disabled is desaturated") << darkBase << false << true << true << QColor(53, 53, 53);
    QTest::newRow("enabled, untouched") << darkBase << true << false << false << darkBase;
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
    QTest::newRow("both transparent") << QColor(0, 0, 0, 0) << QColor(255, 255, 255, 0) << QColor(0, 0, 0, 0);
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
    QVERIFY(!ColorUtil::combineColors(QList<QColor>()).isValid());
    QVERIFY(!ColorUtil::arithmeticMean({}).isValid());
    QCOMPARE(ColorUtil::arithmeticMean({ QColor(0, 0, 0, 10), QColor(255, 101, 3, 20) }), QColor(127, 50, 1));
    QCOMPARE(ColorUtil::inverted(QColor(10, 20, 30, 40)), QColor(245, 235, 225, 40));
    QVERIFY(!ColorUtil::inverted(QColor()).isValid());
    QVERIFY(ColorUtil::isBright(QColor(129, 129, 129)));
    QVERIFY(!ColorUtil::isBright(QColor(128, 128, 128)));
    // Brightness is the plain mean: pure green is not bright.
    QVERIFY(!ColorUtil::isBright(QColor(0, 255, 0)));
}

void tst_MPalette::disabledColor()
{
    // Grey, 60 % towards white, then 20 % back towards black.
    QCOMPARE(ColorUtil::disabledColor(QColor(255, 0, 0), false), QColor(150, 150, 150));
    QCOMPARE(ColorUtil::disabledColor(QColor(255, 0, 0), true), QColor(78, 78, 78));
}

void tst_MPalette::contrast()
{
    QCOMPARE(ColorUtil::contrastRatio(QColor(0, 0, 0), QColor(255, 255, 255)), 21.0);
    QCOMPARE(ColorUtil::contrastRatio(QColor(255, 255, 255), QColor(0, 0, 0)), 21.0);
    // A translucent colour counts as drawn over the background.
    QCOMPARE(ColorUtil::contrastRatio(QColor(0, 0, 0, 0), QColor(90, 90, 90)), 1.0);
    const QColor darker = ColorUtil::withContrast(QColor(0x41, 0x9F, 0xD9), QColor(255, 255, 255), 4.5);
    QVERIFY(ColorUtil::contrastRatio(darker, QColor(255, 255, 255)) >= 4.5);
    // The hue stays, within the rounding to 8-bit channels.
    QVERIFY(std::abs(darker.hslHue() - QColor(0x41, 0x9F, 0xD9).hslHue()) <= 1);
    const QColor lighter = ColorUtil::withContrast(QColor(0x16, 0x8A, 0xCD), QColor(0x20, 0x20, 0x20), 7);
    QVERIFY(ColorUtil::contrastRatio(lighter, QColor(0x20, 0x20, 0x20)) >= 7);
    QCOMPARE(ColorUtil::withContrast(QColor(0, 0, 0), QColor(255, 255, 255), 4.5), QColor(0, 0, 0));
}

// Every pair of roles the toolkit draws text with, in both modes: 4.5:1 for
// text, 3:1 for disabled text.
void tst_MPalette::textRolesAreReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("surface");
    QTest::addColumn<double>("minimum");
    const struct
    {
        const char* name;
        QPalette::ColorGroup group;
        QPalette::ColorRole text;
        QPalette::ColorRole surface;
        double minimum;
    } pairs[] = {
        { "text on base", QPalette::Active, QPalette::Text, QPalette::Base, 4.5 },
        { "text on window", QPalette::Active, QPalette::WindowText, QPalette::Window, 4.5 },
        { "highlighted text on highlight", QPalette::Active, QPalette::HighlightedText, QPalette::Highlight, 4.5 },
        { "inactive highlighted text on highlight", QPalette::Inactive, QPalette::HighlightedText, QPalette::Highlight, 4.5 },
        { "link on base", QPalette::Active, QPalette::Link, QPalette::Base, 4.5 },
        { "link on window", QPalette::Active, QPalette::Link, QPalette::Window, 4.5 },
        { "visited link on base", QPalette::Active, QPalette::LinkVisited, QPalette::Base, 4.5 },
        { "disabled text on base", QPalette::Disabled, QPalette::Text, QPalette::Base, 3.0 },
        { "disabled text on window", QPalette::Disabled, QPalette::WindowText, QPalette::Window, 3.0 },
        { "button text on button", QPalette::Active, QPalette::ButtonText, QPalette::Button, 4.5 },
        { "tool tip text on tool tip base", QPalette::Active, QPalette::ToolTipText, QPalette::ToolTipBase, 4.5 },
    };
    // The default tint and a saturated one, as a profile may choose.
    for (const QColor& tint : { QColor(0x80, 0x80, 0x80), QColor(0x30, 0x70, 0xC0) }) {
        for (bool dark : { false, true }) {
            for (const auto& pair : pairs)
                QTest::addRow("%s %s, %s", dark ? "dark" : "light", qPrintable(tint.name()), pair.name)
                    << dark << tint << int(pair.group) << int(pair.text) << int(pair.surface) << pair.minimum;
        }
    }
}

void tst_MPalette::textRolesAreReadable()
{
    QFETCH(bool, dark);
    QFETCH(QColor, tint);
    QFETCH(int, group);
    QFETCH(int, text);
    QFETCH(int, surface);
    QFETCH(double, minimum);
    MPalette palette;
    if (dark)
        palette.setDarkColors(tint);
    else
        palette.setLightColors(tint);
    const QPalette& p = palette.qpalette();
    const auto g = QPalette::ColorGroup(group);
    const double ratio = ColorUtil::contrastRatio(p.color(g, QPalette::ColorRole(text)), p.color(g, QPalette::ColorRole(surface)));
    if (ratio < minimum)
        QFAIL(qPrintable(QStringLiteral("%1 on %2: %3:1")
                             .arg(p.color(g, QPalette::ColorRole(text)).name(QColor::HexArgb),
                                 p.color(g, QPalette::ColorRole(surface)).name(), QString::number(ratio, 'f', 2))));
}

TALVORA_TEST_CLASS(tst_MPalette)

#include "tst_mpalette.moc"
