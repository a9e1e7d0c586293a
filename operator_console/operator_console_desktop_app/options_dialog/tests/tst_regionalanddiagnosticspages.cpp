/*
 * Tests the Regional and Diagnostics pages, whose edits are written at once instead of waiting for
 * Apply. The tests store a record, open the page through the fixture, click a control or load the
 * defaults, and then read the record back from the store. The language, the launch flag and the
 * diagnostics record lie in ApplicationConfig::global() and are shared by all profiles, while the
 * text direction belongs to the fixture's profile. The global records outlive a test, so cleanup()
 * resets the language and launch flag, and the diagnostics tests store their own record before
 * opening the page.
 */
#include "optionsdialogfixture.h"

#include "application_logger_gui/applicationloggersettingswidget.h"
#include "config/commonconfig.h"
#include "config/diagnosticsconfig.h"
#include "config/regionalconfig.h"
#include "options_dialog/impl/diagnosticsoptionspage.h"
#include "options_dialog/impl/regionaloptionspage.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"
#include "qtaux_widgets_middle/selectdisplaylanguagewidget.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

using namespace options_dialog_test;
using options_dialog_impl::DiagnosticsOptionsPage;
using options_dialog_impl::RegionalOptionsPage;

namespace {

const QString RegionalPage = QStringLiteral("options_dialog_impl::RegionalOptionsPage");
const QString DiagnosticsPage = QStringLiteral("options_dialog_impl::DiagnosticsOptionsPage");

void storeCommon(Tr::LanguageId language, bool launch)
{
    // Starts from the stored record, so that its other fields are kept when it is saved again.
    CommonConfig common = CommonConfig::getFrom(ApplicationConfig::global());
    common.m_displayLanguage = language;
    common.m_isLaunchWhenOsStartsEnabled = launch;
    common.saveTo(ApplicationConfig::global());
}

// Replaces the whole diagnostics record. A null logger configuration is stored as an empty text,
// which stands for "nothing stored yet"; any other is stored as hex text.
void storeDiagnostics(const ApplicationLoggerConfig& logger, bool tools)
{
    DiagnosticsConfig diagnostics;
    diagnostics.m_applicationLoggerConfig = logger.isNull() ? QString() : logger.toHex();
    diagnostics.m_isDiagnosticToolsEnabled = tools;
    diagnostics.saveTo(ApplicationConfig::global());
}

ApplicationLoggerConfig storedLoggerConfig()
{
    // Reads from the store and not from the page, so it shows what has really been saved.
    return ApplicationLoggerConfig::fromHex(DiagnosticsConfig::getFrom(ApplicationConfig::global()).m_applicationLoggerConfig);
}

} // namespace

class tst_RegionalAndDiagnosticsPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { widget_input::deliverDeferredDeletes(); }
    // Also runs after the diagnostics tests, where it does no harm: it touches only the language
    // and the launch flag.
    void cleanup() { storeCommon(Tr::English, true); }
    void regionalLanguagesAndDirection();
    void regionalDefaults();
    void diagnosticsEditsAreSavedAtOnce();
    void diagnosticsDefaultsAreTheLoggersOwn();
    void diagnosticsStartedWithTheArgument_data();
    void diagnosticsStartedWithTheArgument();
};

void tst_RegionalAndDiagnosticsPages::regionalLanguagesAndDirection()
{
    OptionsWidgetFixture fixture;
    // The launch flag is off here, the opposite of what cleanup() stores, so the check further
    // down can tell a kept flag from one that was reset to on.
    storeCommon(Tr::English, false);
    fixture.open(RegionalPage);
    auto* page = fixture.page<RegionalOptionsPage>();
    QCOMPARE(page->title(), QStringLiteral("Regional"));
    auto* languages = childOf<SelectDisplayLanguageWidget>(page, "displayLanguage");
    QStringList offered;
    for (const MCheckBox* button : languages->radioButtons())
        offered.append(button->text());
    QStringList expected;
    // The order counts as well as the set. German has to come first, because the test later clicks
    // the button at index 0 and expects German.
    for (Tr::LanguageId language : { Tr::German, Tr::English, Tr::French, Tr::Russian, Tr::Chinese, Tr::Vietnamese })
        expected.append(Tr::toLanguageName(language));
    QCOMPARE(offered, expected);
    QCOMPARE(languages->selectedDisplayLanguage(), Tr::English);
    QVERIFY(childOf<MCheckBox>(page, "leftToRight")->isChecked());

    // The two directions exclude each other: checking one clears the other, and the profile has
    // the new value right after the click.
    widget_input::click(childOf<MCheckBox>(page, "rightToLeft"));
    QVERIFY(RegionalConfig::getFrom(fixture.profile).m_bUseRTL);
    QVERIFY(!childOf<MCheckBox>(page, "leftToRight")->isChecked());
    widget_input::click(childOf<MCheckBox>(page, "leftToRight"));
    QVERIFY(!RegionalConfig::getFrom(fixture.profile).m_bUseRTL);

    // The language is stored for every profile; the launch flag stays as it was.
    widget_input::click(languages->radioButtons().at(0));
    QCOMPARE(CommonConfig::getFrom(ApplicationConfig::global()).m_displayLanguage, Tr::German);
    QVERIFY(!CommonConfig::getFrom(ApplicationConfig::global()).m_isLaunchWhenOsStartsEnabled);
    // The edits are already saved, so none may be left waiting for Apply.
    QVERIFY(fixture.widget->impl()->optionsPagesWithUnsavedChanges().isEmpty());
}

void tst_RegionalAndDiagnosticsPages::regionalDefaults()
{
    OptionsWidgetFixture fixture;
    // Russian and right to left both differ from the defaults, so the test can see them being
    // reset.
    storeCommon(Tr::Russian, true);
    RegionalConfig rightToLeft;
    rightToLeft.m_bUseRTL = true;
    rightToLeft.saveTo(fixture.profile);
    fixture.open(RegionalPage);
    auto* page = fixture.page<RegionalOptionsPage>();
    QCOMPARE(childOf<SelectDisplayLanguageWidget>(page, "displayLanguage")->selectedDisplayLanguage(), Tr::Russian);
    QVERIFY(childOf<MCheckBox>(page, "rightToLeft")->isChecked());

    // Loading with true takes the defaults instead of the stored values. On this page they reach
    // the store at once, without Apply.
    page->load(true);
    QCOMPARE(CommonConfig::getFrom(ApplicationConfig::global()).m_displayLanguage, Tr::English);
    QVERIFY(!RegionalConfig::getFrom(fixture.profile).m_bUseRTL);
}

void tst_RegionalAndDiagnosticsPages::diagnosticsEditsAreSavedAtOnce()
{
    OptionsWidgetFixture fixture;
    const ApplicationLoggerConfig stored(true, true, LogSeverity::Warning, 1073741824, 20, false, QStringLiteral("*Http*"), QString());
    storeDiagnostics(stored, false);
    fixture.open(DiagnosticsPage);
    auto* page = fixture.page<DiagnosticsOptionsPage>();
    QCOMPARE(page->title(), QStringLiteral("Diagnostics"));
    auto* logger = childOf<ApplicationLoggerSettingsWidget>(page, "applicationLogger");
    // The size is stored in bytes but shown in units of 1048576 bytes: 1073741824 / 1048576 =
    // 1024.
    QCOMPARE(logger->maxFileSizeSpinBox()->value(), 1024);
    // Opening the page must not alter the record, so what the controls give back has to equal what
    // was stored.
    QVERIFY(logger->toConfig() == stored);
    QVERIFY(!childOf<QLabel>(page, "diagnosticToolsByArgument")->isVisible());

    widget_input::click(childOf<MCheckBox>(page, "diagnosticTools"));
    QVERIFY(DiagnosticsConfig::getFrom(ApplicationConfig::global()).m_isDiagnosticToolsEnabled);
    widget_input::click(logger->consoleCheckBox());
    // The switch was on in the stored record, so one click turns it off.
    QVERIFY(!storedLoggerConfig().isConsoleOutputEnabled());
    // A click on one control saves the whole logger record again. The size and the filter must
    // come through that unchanged.
    QCOMPARE(storedLoggerConfig().maxFileSize(), qint64(1073741824));
    QCOMPARE(storedLoggerConfig().filter(), QStringLiteral("*Http*"));
    QVERIFY(fixture.widget->impl()->optionsPagesWithUnsavedChanges().isEmpty());
}

void tst_RegionalAndDiagnosticsPages::diagnosticsDefaultsAreTheLoggersOwn()
{
    OptionsWidgetFixture fixture;
    // The severity, file size (5 << 20, or 5242880 bytes), file count and tools switch all differ
    // from the defaults expected below, so a value that was not reset shows up.
    storeDiagnostics(ApplicationLoggerConfig(false, false, LogSeverity::Fatal, 5 << 20, 3, true, QStringLiteral("x"), QString()), true);
    fixture.open(DiagnosticsPage);
    fixture.page<DiagnosticsOptionsPage>()->load(true);
    // The empty default record stands for the logger's defaults, not the null record's.
    const ApplicationLoggerConfig logger = storedLoggerConfig();
    QCOMPARE(logger.maxSeverity(), LogSeverity(LogSeverity::Debug));
    // The limit is 1 << 20, or 1048576 bytes. The three values are spelled out so that a change of
    // the defaults is noticed; the comparison with defaultConfiguration() covers the remaining
    // fields.
    QCOMPARE(logger.maxFileSize(), qint64(1 << 20));
    QCOMPARE(logger.maxFileCount(), 10);
    QVERIFY(logger == ApplicationLoggerConfig::defaultConfiguration());
    QVERIFY(!DiagnosticsConfig::getFrom(ApplicationConfig::global()).m_isDiagnosticToolsEnabled);

    // Nothing stored yet shows the same.
    storeDiagnostics(ApplicationLoggerConfig(), false);
    // A second fixture with its own profile opens a new page, which has to read the empty record
    // from the global store.
    OptionsWidgetFixture fresh(QStringLiteral("options-fresh"));
    fresh.open(DiagnosticsPage);
    QVERIFY(childOf<ApplicationLoggerSettingsWidget>(fresh.page<DiagnosticsOptionsPage>(), "applicationLogger")->toConfig()
        == ApplicationLoggerConfig::defaultConfiguration());
}

void tst_RegionalAndDiagnosticsPages::diagnosticsStartedWithTheArgument_data()
{
    QTest::addColumn<bool>("fullDiagnostics");
    QTest::newRow("without --diagnostics") << false;
    QTest::newRow("with --diagnostics") << true;
}

void tst_RegionalAndDiagnosticsPages::diagnosticsStartedWithTheArgument()
{
    QFETCH(bool, fullDiagnostics);
    OptionsWidgetFixture fixture;
    storeDiagnostics(ApplicationLoggerConfig(), false);
    fixture.open(DiagnosticsPage);
    // The flag is a constructor argument, so the test builds a page of its own beside the
    // fixture's. It is declared after the fixture and therefore destroyed first, which takes it
    // out of its parent widget before that goes and prevents a second delete.
    DiagnosticsOptionsPage page(fixture.widget, fullDiagnostics);
    page.load(false);
    // This page is never shown, so isVisible() would be false in both rows. isVisibleTo() tells
    // whether the control would appear along with the page.
    QCOMPARE(childOf<MCheckBox>(&page, "diagnosticTools")->isVisibleTo(&page), !fullDiagnostics);
    QCOMPARE(childOf<QLabel>(&page, "diagnosticToolsByArgument")->isVisibleTo(&page), fullDiagnostics);
    // A final stretch only without the argument.
    QLayoutItem* last = page.layout()->itemAt(page.layout()->count() - 1);
    // spacerItem() returns null for an item that holds a widget or a layout, so this tells a
    // stretch from other content.
    QCOMPARE(last->spacerItem() != nullptr, !fullDiagnostics);
    // The stored switch is left as it was.
    page.save();
    // Tools switched on by the argument hold for this run only. Saving the page must not turn that
    // into a stored setting, so the switch stays off in both rows.
    QVERIFY(!DiagnosticsConfig::getFrom(ApplicationConfig::global()).m_isDiagnosticToolsEnabled);
}

TALVORA_TEST_CLASS(tst_RegionalAndDiagnosticsPages)

#include "tst_regionalanddiagnosticspages.moc"
