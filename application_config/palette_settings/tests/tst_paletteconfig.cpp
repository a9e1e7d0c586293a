/*
 * Checks the palette section without any widgets: its names and defaults, its stored form, how
 * damaged or odd stored values are read, and how it is found in a set. A fake platform plays the
 * desktop, so each test decides whether the appearance is reported and whether it is dark. init()
 * installs a fresh fake and cleanup() removes it along with the shared theme watcher, which keeps
 * one test's desktop out of the next. The stored form is mostly exercised in pairs, with toOpts()
 * or hand-made options feeding fromOpts().
 */
#include "palette_settings/paletteconfig.h"

#include "application_config_core/applicationconfig.h"
#include "application_config_core/configsections.h"
#include "appearance/tests/fakeappearanceplatform.h"
#include "qtaux_widgets_middle/systemthemewatcher.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

#include <memory>

class tst_PaletteConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void identity();
    void predefinedTints();
    void defaultsAndCopies();
    void foundInASetByClassName();
    void storedForm();
    void readingStoredValues_data();
    void readingStoredValues();
    void followingTheSystem_data();
    void followingTheSystem();
    void shiftsAreKeptUnclamped();
    void foundInTheApplicationWideSet();

private:
    // The global platform pointer refers to this member from init() to cleanup().
    FakeAppearancePlatform m_platform;
};

void tst_PaletteConfig::init()
{
    // Data rows change the fake's fields, so it is reset before every test function and row.
    m_platform = FakeAppearancePlatform();
    AppearancePlatform::setInstance(&m_platform);
}

void tst_PaletteConfig::cleanup()
{
    // The watcher goes first, so its destructor still runs with the fake installed.
    delete SystemThemeWatcher::globalInstance();
    AppearancePlatform::setInstance(nullptr);
}

void tst_PaletteConfig::identity()
{
    const PaletteConfig config;
    QCOMPARE(config.className(), QStringLiteral("PaletteConfig"));
    QCOMPARE(PaletteConfig::ClassName, QStringLiteral("PaletteConfig"));
    // The group name in stored settings; with another one, values saved earlier would no longer be
    // read.
    QCOMPARE(config.subKey(), QStringLiteral("palette"));
}

void tst_PaletteConfig::predefinedTints()
{
    // The order counts as well as the colours: the first entry is the default tint, and the page
    // shows its swatches by index.
    const QStringList expected { "#0a73ff", "#933396", "#f4419e", "#de2c3f", "#f5801e", "#fec929", "#66be46", "#989898" };
    QStringList names;
    for (const QColor& tint : PaletteConfig::predefinedTints())
        names.append(tint.name(QColor::HexRgb));
    QCOMPARE(names, expected);
    // Compares addresses: repeated calls must return the same list, not an equal one built anew.
    QCOMPARE(&PaletteConfig::predefinedTints(), &PaletteConfig::predefinedTints());
}

void tst_PaletteConfig::defaultsAndCopies()
{
    PaletteConfig read;
    // Options without any key, so each field has to fall back to its default.
    read.fromOpts(Opts());
    QVERIFY(read == PaletteConfig::getDefault());

    // clone() returns an object the caller must delete, hence the smart pointer.
    const std::unique_ptr<ConfigSection> copy(PaletteConfig::getDefault().clone());
    QCOMPARE(copy->className(), PaletteConfig::ClassName);
    QCOMPARE(copy->subKey(), QStringLiteral("palette"));
    QVERIFY(copy->onSubclassEquals(PaletteConfig::getDefault()));
    // A fresh profile is dark, does not follow the system, and both tints are the first offered one.
    const PaletteConfig& fresh = PaletteConfig::getDefault();
    QVERIFY(!fresh.m_useSystemMode);
    QVERIFY(fresh.m_isDarkMode);
    QCOMPARE(fresh.m_tintColorLight, QColor(QStringLiteral("#0A73FF")));
    QCOMPARE(fresh.m_tintColorDark, QColor(QStringLiteral("#0A73FF")));
    QCOMPARE(fresh.m_saturationLight, -95);
    QCOMPARE(fresh.m_saturationDark, -85);
    QCOMPARE(fresh.m_lightnessLight, 0);
    QCOMPARE(fresh.m_lightnessDark, 0);
}

void tst_PaletteConfig::storedForm()
{
    PaletteConfig config;
    // The half-transparent alpha is there to show that it does not reach the stored text.
    config.m_tintColorDark = QColor(0x12, 0xAB, 0xCD, 0x80);
    config.m_saturationDark = -7;
    const Opts opts = config.toOpts();
    QCOMPARE(opts.getString(QStringLiteral("m_tintColorLight"), QString()), QStringLiteral("#0a73ff"));
    // Six lower-case hex digits, the alpha left out.
    QCOMPARE(opts.getString(QStringLiteral("m_tintColorDark"), QString()), QStringLiteral("#12abcd"));
    QCOMPARE(opts.getInt32(QStringLiteral("m_saturationDark"), 0), -7);
    PaletteConfig read;
    read.fromOpts(opts);
    // The text "#12abcd" is read back opaque. Without this line config would still have alpha 0x80
    // and the two would differ, though the rest of the round trip is exact.
    config.m_tintColorDark.setAlpha(255);
    QVERIFY(read == config);
}

void tst_PaletteConfig::readingStoredValues_data()
{
    QTest::addColumn<QString>("storedTint");
    QTest::addColumn<QColor>("tint");
    QTest::newRow("six digits") << "#102030" << QColor(0x10, 0x20, 0x30);
    // Each digit of the short form is doubled: f, a and 0 become FF, AA and 00.
    QTest::newRow("three digits") << "#fa0" << QColor(0xFF, 0xAA, 0x00);
    QTest::newRow("a colour name") << "red" << QColor(Qt::red);
    // Five digits fit none of the hex forms that QColor accepts, so the text gives an invalid
    // colour.
    QTest::newRow("no colour: the first tint") << "#12345" << QColor(0x0A, 0x73, 0xFF);
    QTest::newRow("empty: the first tint") << "" << QColor(0x0A, 0x73, 0xFF);
}

void tst_PaletteConfig::readingStoredValues()
{
    QFETCH(QString, storedTint);
    QFETCH(QColor, tint);
    Opts opts;
    opts.putString(QStringLiteral("m_tintColorLight"), storedTint);
    // The default is dark, so false can only come from the options.
    opts.putBool(QStringLiteral("m_isDarkMode"), false);
    PaletteConfig read;
    read.fromOpts(opts);
    QCOMPARE(read.m_tintColorLight, tint);
    QVERIFY(!read.m_isDarkMode);
    // No dark tint was put into the options, and the light one must not spill over into it.
    QCOMPARE(read.m_tintColorDark, PaletteConfig::predefinedTints().first());
}

// In every row the desktop and the stored flag disagree, so the expected dark value tells which of
// them was used. For example, system dark with false stored must read as dark when supported,
// while the unsupported row with the same two values must read as light.
void tst_PaletteConfig::followingTheSystem_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("systemDark");
    QTest::addColumn<bool>("storedDark");
    QTest::addColumn<bool>("follows");
    QTest::addColumn<bool>("dark");
    // Followed, the system decides whatever was stored.
    QTest::newRow("supported, system dark") << true << true << false << true << true;
    QTest::newRow("supported, system light") << true << false << true << true << false;
    // Where the desktop cannot tell, the stored choice holds.
    QTest::newRow("unsupported, stored dark") << false << false << true << false << true;
    QTest::newRow("unsupported, stored light") << false << true << false << false << false;
}

void tst_PaletteConfig::followingTheSystem()
{
    QFETCH(bool, supported);
    QFETCH(bool, systemDark);
    QFETCH(bool, storedDark);
    QFETCH(bool, follows);
    QFETCH(bool, dark);
    // The fake has to be set up before fromOpts(), which consults the desktop while it reads.
    m_platform.m_supported = supported;
    m_platform.m_dark = systemDark;

    Opts opts;
    // Every row asks to follow the system; whether the flag survives the read depends on the
    // desktop alone.
    opts.putBool(QStringLiteral("m_useSystemMode"), true);
    opts.putBool(QStringLiteral("m_isDarkMode"), storedDark);
    PaletteConfig read;
    read.fromOpts(opts);
    QCOMPARE(read.m_useSystemMode, follows);
    QCOMPARE(read.m_isDarkMode, dark);

    PaletteConfig set;
    set.setUseSystemMode(true);
    QCOMPARE(set.m_useSystemMode, follows);
    // Switching off has to work on both kinds of desktop.
    set.setUseSystemMode(false);
    QVERIFY(!set.m_useSystemMode);

    // Every read asks again: a switch of the desktop shows in the next one.
    if (supported) {
        // The options are not touched, so the changed result can only come from the desktop.
        m_platform.switchTo(!systemDark);
        read.fromOpts(opts);
        QCOMPARE(read.m_isDarkMode, !systemDark);
    }
}

// The section keeps numbers far outside the page's sliders, which run from -100 to 0 and from -50
// to 50; bringing them into range is left to the page. The large value still fits a 32-bit
// integer, whose maximum is 2147483647.
void tst_PaletteConfig::shiftsAreKeptUnclamped()
{
    PaletteConfig config;
    config.m_saturationLight = -150;
    config.m_lightnessDark = 2000000000;
    PaletteConfig read;
    read.fromOpts(config.toOpts());
    QCOMPARE(read.m_saturationLight, -150);
    QCOMPARE(read.m_lightnessDark, 2000000000);
}

void tst_PaletteConfig::foundInTheApplicationWideSet()
{
    ApplicationConfig config(nullptr);
    // The registered section is dark, so a light one found at the end shows that saveTo() reached
    // the set that getFrom() reads.
    config.registerCommonConfigSections(ConfigSections({ new PaletteConfig() }));
    PaletteConfig light;
    light.m_isDarkMode = false;
    light.saveTo(&config);
    QVERIFY(!PaletteConfig::getFrom(&config).m_isDarkMode);
}

void tst_PaletteConfig::foundInASetByClassName()
{
    // The pointer is kept to show that the lookup returns the very object in the set and not a
    // copy.
    auto* held = new PaletteConfig();
    const ConfigSections withIt({ held });
    QCOMPARE(&PaletteConfig::getFrom(withIt), held);

    // Capturing starts before the lookup, since the lookup itself writes the message. A missing
    // section is not fatal: the caller gets the default, and exactly one critical message names
    // the class.
    LogCapture log;
    const ConfigSections without;
    const PaletteConfig& fallback = PaletteConfig::getFrom(without);
    QVERIFY(fallback == PaletteConfig::getDefault());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("ConfigSection not found by configSectionClassName=PaletteConfig") });
}

TALVORA_TEST_CLASS(tst_PaletteConfig)
#include "tst_paletteconfig.moc"
