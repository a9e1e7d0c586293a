/*
 * Drives the real page inside a shown options widget and compares what the controls show with what
 * is stored. Each test builds a Fixture, which prepares the settings, lets the test edit the
 * section, and only then creates the page, so the page loads the edited values. Clicks and slider
 * moves then travel through the page's own signals to save(), and stored() reads the result back.
 * The fake desktop is installed around every test and has to be configured before the Fixture is
 * made, because the page asks about it while being constructed.
 */
#include "palette_settings/paletteoptionspage.h"

#include "application_config_core/applicationconfig.h"
#include "application_config_core/configsections.h"
#include "application_config_core/profile.h"
#include "appearance/tests/fakeappearanceplatform.h"
#include "credential_store/memorycredentialstore.h"
#include "options_gui_kit/optionswidget.h"
#include "palette_settings/impl/displaymodesettingsgroupbox.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/hslfilter.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_middle/colorpickerbutton.h"
#include "qtaux_widgets_middle/systemthemewatcher.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QPointer>
#include <QSettings>
#include <QSlider>
#include <QTest>

#include <functional>

using palette_settings_impl::DisplayModeSettingsGroupBox;

namespace {

/// A fresh registry whose profiles carry the palette section (unless asked
/// not to), a profile whose stored section `edit` sets first, and an options
/// widget of it holding only the palette page, shown and loaded.
struct Fixture
{
    // edit receives a copy of the stored section, and the result is saved before the page exists.
    // With profileHasSection false the profile has no palette section, and both the edit and the
    // page work on the application-wide one.
    explicit Fixture(const std::function<void(PaletteConfig&)>& edit = {}, bool profileHasSection = true)
    {
        // Settings outlive a test, so values left by an earlier one are wiped before the registry
        // is made.
        QSettings().clear();
        // Installed before the registry is created and withdrawn after it is deleted, so a store
        // is there for the registry's whole life.
        CredentialStore::setGlobal(&credentials);
        config = new ApplicationConfig(nullptr);
        config->registerCommonConfigSections(ConfigSections({ new PaletteConfig() }));
        // Registered before the profile is created, so that the new profile comes with the
        // section.
        if (profileHasSection)
            config->registerProfileConfigSection(PaletteConfig());
        profile = config->getOrCreateProfile(QStringLiteral("palette"));
        if (edit) {
            PaletteConfig section = stored();
            edit(section);
            if (profileHasSection)
                section.saveTo(profile);
            else
                section.saveTo(config);
        }
        widget = new OptionsWidget(profile);
        page = new PaletteOptionsPage(widget);
        widget->addOptionsPage(page);
        widget->resize(800, 640);
        widget->show();
        // QVERIFY would only leave the constructor and let the test run on with a hidden widget,
        // so a failure here ends the whole run.
        if (!QTest::qWaitForWindowExposed(widget))
            qFatal("The options widget was not shown");
        // Handles what showing the widget has queued, so that a test starts with a settled page.
        QCoreApplication::processEvents();
    }
    ~Fixture()
    {
        // The widget works on a profile of the registry and so has to go before it. If the widget
        // has deleted itself, the pointer is null and the delete does nothing.
        delete widget.data();
        // Objects handed to deleteLater() are destroyed now, while the registry they may refer to
        // still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete config;
        CredentialStore::setGlobal(nullptr);
    }
    // A copy would delete the same registry a second time.
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // Chooses between the two places by the same rule as the page, so a test reads where the page
    // writes. The answer is looked up on each call and shows the latest save.
    const PaletteConfig& stored() const
    {
        return profile->configSections().findConfigSectionByClassName(PaletteConfig::ClassName) ? PaletteConfig::getFrom(profile)
                                                                                                  : PaletteConfig::getFrom(config);
    }
    DisplayModeSettingsGroupBox* box(bool dark) const { return dark ? page->darkBox() : page->lightBox(); }
    /// The checked swatches' colours of a box.
    static QList<QColor> checkedTints(const DisplayModeSettingsGroupBox* box)
    {
        QList<QColor> tints;
        for (const ColorPickerButton* swatch : box->swatches()) {
            if (swatch->isChecked())
                tints.append(swatch->color());
        }
        return tints;
    }

    // The global store points at this member, so it has to last as long as the registry does.
    MemoryCredentialStore credentials;
    ApplicationConfig* config;
    Profile* profile;
    QPointer<OptionsWidget> widget; // Owned, unless it deleted itself.
    PaletteOptionsPage* page;
};

// Written out rather than taken from the predefined list, so a change of the default tint shows up
// here.
const QColor FirstTint(0x0A, 0x73, 0xFF);

} // namespace

class tst_PaletteOptionsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void freshProfile();
    void systemChoiceOnlyWhereTheDesktopTells();
    void followingTheSystemStoresItsFlag();
    void aSwatchClickIsStoredAtOnce_data();
    void aSwatchClickIsStoredAtOnce();
    void aTintOfNoSwatchSurvivesASave();
    void shiftsOutsideTheSlidersAreBroughtIn();
    void defaultButtonKeepsTheMode();
    void defaultLinkReturnsToDark();
    void withoutAProfileSectionTheApplicationWideOneIsEdited();
    void textsInEveryLanguage();

private:
    FakeAppearancePlatform m_platform;
};

void tst_PaletteOptionsPage::init()
{
    // Undoes the changes an earlier test made to the fake's fields.
    m_platform = FakeAppearancePlatform();
    AppearancePlatform::setInstance(&m_platform);
}

void tst_PaletteOptionsPage::cleanup()
{
    // A watcher left over would carry this test's desktop into the next one.
    delete SystemThemeWatcher::globalInstance();
    AppearancePlatform::setInstance(nullptr);
}

void tst_PaletteOptionsPage::freshProfile()
{
    Fixture f;
    QCOMPARE(f.page->name(), QStringLiteral("PaletteOptionsPage"));
    QCOMPARE(f.page->title(), QStringLiteral("Palette"));
    QVERIFY(!f.page->icon().isNull());
    // This policy is why the other tests find a click in stored() without calling save().
    QCOMPARE(f.page->autoSavePolicy(), OptionsPage::SaveEachChange);
    QCOMPARE(DisplayModeSettingsGroupBox::titleText(false), QStringLiteral("Light Mode Base Color"));
    QCOMPARE(DisplayModeSettingsGroupBox::titleText(true), QStringLiteral("Dark Mode Base Color"));

    QVERIFY(f.page->darkRadioButton()->isChecked());
    QVERIFY(!f.page->lightRadioButton()->isChecked());
    QVERIFY(!f.page->systemRadioButton()->isChecked());
    for (bool dark : { false, true }) {
        QCOMPARE(f.box(dark)->swatches().size(), 8);
        // One colour in the list also proves that just one swatch is checked.
        QCOMPARE(Fixture::checkedTints(f.box(dark)), QList<QColor> { FirstTint });
        QCOMPARE(f.box(dark)->saturation(), dark ? -85 : -95);
        QCOMPARE(f.box(dark)->lightness(), 0);
        // The swatches preview the box's shifts.
        for (const ColorPickerButton* swatch : f.box(dark)->swatches())
            QCOMPARE(swatch->shownColor(), HslFilter(0, dark ? -85 : -95, 0).apply(swatch->color()));
    }
    // shiftsOutsideTheSlidersAreBroughtIn() relies on these limits.
    QCOMPARE(f.box(false)->saturationSlider()->minimum(), -100);
    QCOMPARE(f.box(false)->saturationSlider()->maximum(), 0);
    QCOMPARE(f.box(false)->lightnessSlider()->minimum(), -50);
    QCOMPARE(f.box(false)->lightnessSlider()->maximum(), 50);
    // Showing the stored values changed nothing.
    QVERIFY(!f.page->hasUnsavedChanges());
    QVERIFY(f.stored() == PaletteConfig::getDefault());
}

void tst_PaletteOptionsPage::systemChoiceOnlyWhereTheDesktopTells()
{
    {
        // The block ends the first fixture before the second one begins, since both use the same
        // settings and the same global credential store.
        Fixture f;
        // Asks about the page as the ancestor, so the answer does not depend on whether the page
        // itself is on screen.
        QVERIFY(f.page->systemRadioButton()->isVisibleTo(f.page));
    }
    m_platform.m_supported = false;
    Fixture f;
    QVERIFY(!f.page->systemRadioButton()->isVisibleTo(f.page));
}

void tst_PaletteOptionsPage::followingTheSystemStoresItsFlag()
{
    m_platform.m_dark = false;
    // The stored flag says dark while the desktop is light, so the two sources can be told apart
    // after the save.
    Fixture f([](PaletteConfig& config) {
        config.setUseSystemMode(true);
        config.m_isDarkMode = true;
    });
    QVERIFY(f.page->systemRadioButton()->isChecked());

    // Saving stores what the desktop shows now, not what was stored.
    f.page->save();
    QVERIFY(f.stored().m_useSystemMode);
    QVERIFY(!f.stored().m_isDarkMode);

    // Picking a fixed mode must also clear the system flag, or the next read would take the
    // desktop's light again.
    widget_input::click(f.page->darkRadioButton());
    QVERIFY(!f.stored().m_useSystemMode);
    QVERIFY(f.stored().m_isDarkMode);
    widget_input::click(f.page->lightRadioButton());
    QVERIFY(!f.stored().m_isDarkMode);
}

void tst_PaletteOptionsPage::aSwatchClickIsStoredAtOnce_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("index");
    // The index counts through the predefined tints from zero: 1 is #933396, 6 is #66be46 and 7 is
    // #989898.
    QTest::newRow("light box, purple") << false << 1;
    QTest::newRow("light box, grey") << false << 7;
    QTest::newRow("dark box, green") << true << 6;
}

void tst_PaletteOptionsPage::aSwatchClickIsStoredAtOnce()
{
    QFETCH(bool, dark);
    QFETCH(int, index);
    Fixture f;
    const QColor tint = PaletteConfig::predefinedTints().at(index);
    widget_input::click(f.box(dark)->swatches().at(index));
    QCOMPARE(Fixture::checkedTints(f.box(dark)), QList<QColor> { tint });
    // Saved without OK or Apply; the other box is untouched.
    QCOMPARE(dark ? f.stored().m_tintColorDark : f.stored().m_tintColorLight, tint);
    // The untouched box still has the default tint, which shows that a save does not mix up the
    // two modes.
    QCOMPARE(dark ? f.stored().m_tintColorLight : f.stored().m_tintColorDark, FirstTint);

    // Setting the value from code emits the same signal as dragging, so this save takes the
    // operator's route.
    f.box(dark)->saturationSlider()->setValue(-30);
    QCOMPARE(dark ? f.stored().m_saturationDark : f.stored().m_saturationLight, -30);
    // Only the preview changes with the shift; the swatch keeps its base colour, and that is what
    // gets stored.
    QCOMPARE(f.box(dark)->swatches().at(index)->shownColor(), HslFilter(0, -30, 0).apply(tint));
}

void tst_PaletteOptionsPage::aTintOfNoSwatchSurvivesASave()
{
    // A colour outside the predefined list. The box has to remember it apart from its swatches, as
    // no checked swatch could give it back.
    const QColor custom(0x12, 0x34, 0x56);
    Fixture f([&](PaletteConfig& config) { config.m_tintColorLight = custom; });
    QVERIFY(Fixture::checkedTints(f.box(false)).isEmpty());
    QCOMPARE(f.box(false)->tintColor(), custom);

    // A click on the mode saves the whole section, the tint included, so a box that forgot the
    // custom colour would overwrite it here.
    widget_input::click(f.page->lightRadioButton());
    QVERIFY(!f.stored().m_isDarkMode);
    QCOMPARE(f.stored().m_tintColorLight, custom);

    // Choosing a swatch replaces it; loading it again shows no swatch again.
    widget_input::click(f.box(false)->swatches().at(3));
    QCOMPARE(f.stored().m_tintColorLight, PaletteConfig::predefinedTints().at(3));
    f.box(false)->setTintColor(custom);
    QVERIFY(Fixture::checkedTints(f.box(false)).isEmpty());
    QCOMPARE(f.box(false)->tintColor(), custom);
}

// The sliders stop at their ends, so -150 is shown as -100 and 80 as 50. A save takes the values
// from the box, which means the stored numbers become the limited ones.
void tst_PaletteOptionsPage::shiftsOutsideTheSlidersAreBroughtIn()
{
    Fixture f([](PaletteConfig& config) {
        config.m_saturationLight = -150;
        config.m_lightnessDark = 80;
    });
    QCOMPARE(f.box(false)->saturation(), -100);
    QCOMPARE(f.box(true)->lightness(), 50);
    f.page->save();
    QCOMPARE(f.stored().m_saturationLight, -100);
    QCOMPARE(f.stored().m_lightnessDark, 50);
}

void tst_PaletteOptionsPage::defaultButtonKeepsTheMode()
{
    Fixture f;
    // Leaves the default mode first, so that a button which reset the mode too would be noticed.
    // The next four edits then move a tint and a shift in the boxes away from their defaults.
    widget_input::click(f.page->lightRadioButton());
    widget_input::click(f.box(false)->swatches().at(2));
    widget_input::click(f.box(true)->swatches().at(5));
    f.box(false)->lightnessSlider()->setValue(20);
    f.box(true)->saturationSlider()->setValue(-10);

    widget_input::click(f.page->defaultButton());
    QVERIFY(f.page->lightRadioButton()->isChecked());
    // A new section is dark, so the mode is the one field that has to be set for the comparison.
    PaletteConfig expected;
    expected.m_isDarkMode = false;
    QVERIFY(f.stored() == expected);
}

// Loading the defaults resets the mode as well, unlike the page's button. Nothing here calls
// save(): the controls that change do it through their signals.
void tst_PaletteOptionsPage::defaultLinkReturnsToDark()
{
    Fixture f([](PaletteConfig& config) {
        config.m_isDarkMode = false;
        config.m_tintColorDark = PaletteConfig::predefinedTints().at(4);
    });
    QVERIFY(f.page->lightRadioButton()->isChecked());
    f.page->load(true);
    QVERIFY(f.page->darkRadioButton()->isChecked());
    QVERIFY(f.stored() == PaletteConfig::getDefault());
}

void tst_PaletteOptionsPage::withoutAProfileSectionTheApplicationWideOneIsEdited()
{
    // The second argument leaves the section out of the profile, so the light mode set here goes
    // to the registry.
    Fixture f([](PaletteConfig& config) { config.m_isDarkMode = false; }, false);
    QVERIFY(f.page->lightRadioButton()->isChecked());
    widget_input::click(f.box(true)->swatches().at(1));
    // Reads the registry directly instead of through stored(), so the test does not lean on the
    // fixture's own choice.
    QCOMPARE(PaletteConfig::getFrom(f.config).m_tintColorDark, PaletteConfig::predefinedTints().at(1));
}

void tst_PaletteOptionsPage::textsInEveryLanguage()
{
    // Each language has its own words for the page; none shows the English title.
    const Tr::LanguageId before = Tr::displayLanguage();
    QStringList englishShown;
    // Runs over the language numbers from German to Chinese, both included. Titles come from a
    // static function, so no page is needed. Failures are collected instead of compared one by
    // one, so a failed run lists every language concerned.
    for (int language = Tr::German; language <= Tr::Chinese; ++language) {
        if (language == Tr::English)
            continue;
        Tr::setDisplayLanguage(Tr::LanguageId(language));
        if (DisplayModeSettingsGroupBox::titleText(true) == QLatin1String("Dark Mode Base Color")
            || DisplayModeSettingsGroupBox::titleText(false) == QLatin1String("Light Mode Base Color"))
            englishShown.append(Tr::toLanguageCode(Tr::LanguageId(language)));
    }
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // later tests in another language.
    Tr::setDisplayLanguage(before);
    QCOMPARE(englishShown, QStringList());
}

TALVORA_TEST_CLASS(tst_PaletteOptionsPage)

#include "tst_paletteoptionspage.moc"
