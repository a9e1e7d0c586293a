/*
 * Checks the page of general settings by opening it on a test profile, operating its boxes and
 * reading GeneralConfig back. There is no Apply step: a click on a box or on the label that
 * restores the defaults leads to a save, so the tests compare stored values soon after the action,
 * in some cases after running pending events. One changed box saves the other settings along with
 * it, so the tests also look at fields that the user did not touch or cannot see.
 */
#include "optionsdialogfixture.h"

#include "config/commonconfig.h"
#include "config/generalconfig.h"
#include "options_dialog/impl/generaloptionspage.h"
#include "options_gui_kit/restoredefaultslabel.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_middle/mgroupbox.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QSpinBox>
#include <QTest>

using namespace options_dialog_test;
using options_dialog_impl::GeneralOptionsPage;

class tst_GeneralPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { widget_input::deliverDeferredDeletes(); }
    void paddedGroupTitlesAndHiddenBoxes();
    void defaultsLabelRestoresAndSaves();
    void storedMinutesAreClamped_data();
    void storedMinutesAreClamped();
    void awayBoxDisablesMinutesAndSavesAtOnce();
    void hiddenValuesAndTheSendFileFolderSurviveSaving();
    void openProfileLabelNamesTheProfile();
};

void tst_GeneralPage::paddedGroupTitlesAndHiddenBoxes()
{
    OptionsWidgetFixture fixture;
    fixture.openWith<GeneralOptionsPage>();
    QStringList titles;
    for (const char* name : { "startupGroup", "myStatusGroup", "trayGroup" })
        titles.append(fixture.child<MGroupBox>(name)->titleWidget()->label()->text());
    QCOMPARE(titles, QStringList({ QStringLiteral(" Startup "), QStringLiteral(" My Status "), QStringLiteral(" Tray ") }));
    // The boxes exist, so child finds them, but they are hidden. Their values still have to
    // survive a save, which hiddenValuesAndTheSendFileFolderSurviveSaving checks.
    for (const char* hidden : { "launch", "hideWhenMinimized", "awayWhenLocked" })
        QVERIFY2(fixture.child<MCheckBox>(hidden)->isHidden(), hidden);
    QVERIFY(fixture.child<MLabel>("commonSettings")->isVisible());
    // Nothing on this page waits for Apply.
    QVERIFY(!fixture.child<MButton>("applyButton")->isVisible());
}

void tst_GeneralPage::defaultsLabelRestoresAndSaves()
{
    OptionsWidgetFixture fixture;
    // Each value set here differs from the default expected below, such as 40 minutes against 15,
    // so a field left unrestored fails. Three fields are compared without being changed first:
    // away when inactive, when the screen saver is active and when the system is locked.
    GeneralConfig changed = GeneralConfig::getFrom(fixture.profile);
    changed.m_bAutostart = false;
    changed.m_bAutologin = false;
    changed.m_bHideInSysTray = true;
    changed.m_iShowAwayWhenInactiveMin = 40;
    changed.m_bShowAwayWhenLogin = true;
    changed.m_showNumberOfVisitorsInSystemTrayIcon = false;
    changed.m_bHideWhenClose = true;
    changed.m_bHideWhenMinimized = true;
    changed.saveTo(fixture.profile);
    fixture.openWith<GeneralOptionsPage>();

    widget_input::click(fixture.page<GeneralOptionsPage>()->restoreDefaultsLabel());
    // Lets work queued by the click finish before the profile is read.
    QCoreApplication::processEvents();

    const GeneralConfig& stored = GeneralConfig::getFrom(fixture.profile);
    QCOMPARE(stored.m_bAutostart, true);
    QCOMPARE(stored.m_bAutologin, true);
    QCOMPARE(stored.m_bHideInSysTray, false);
    QCOMPARE(stored.m_bShowAwayWhenInactive, true);
    QCOMPARE(stored.m_iShowAwayWhenInactiveMin, 15);
    QCOMPARE(stored.m_bShowAwayWhenLogin, false);
    QCOMPARE(stored.m_showAwayWhenScreenSaverIsActive, false);
    QCOMPARE(stored.m_showNumberOfVisitorsInSystemTrayIcon, true);
    QCOMPARE(stored.m_bHideWhenClose, false);
    QCOMPARE(stored.m_bHideWhenMinimized, false);
    QCOMPARE(stored.m_showAwayWhenSystemIsLocked, false);
}

// The spin box takes 1 to 999, so 0 and -5 are raised to 1 and 1000 is lowered to 999, while 45
// passes unchanged.
void tst_GeneralPage::storedMinutesAreClamped_data()
{
    QTest::addColumn<int>("storedMinutes");
    QTest::addColumn<int>("shownMinutes");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -5 << 1;
    QTest::newRow("in range") << 45 << 45;
    QTest::newRow("thousand") << 1000 << 999;
}

// Toggling an unrelated box saves the minutes too. With 1000 in the profile the spin box shows
// 999, and after the toggle the profile holds 999 as well.
void tst_GeneralPage::storedMinutesAreClamped()
{
    QFETCH(int, storedMinutes);
    QFETCH(int, shownMinutes);
    OptionsWidgetFixture fixture;
    GeneralConfig changed = GeneralConfig::getFrom(fixture.profile);
    changed.m_iShowAwayWhenInactiveMin = storedMinutes;
    changed.saveTo(fixture.profile);
    fixture.openWith<GeneralOptionsPage>();
    QCOMPARE(fixture.child<QSpinBox>("minutes")->value(), shownMinutes);
    // The next save of the page stores the value shown.
    fixture.child<MCheckBox>("awayAtLogin")->toggle();
    QCoreApplication::processEvents();
    QCOMPARE(GeneralConfig::getFrom(fixture.profile).m_iShowAwayWhenInactiveMin, shownMinutes);
}

void tst_GeneralPage::awayBoxDisablesMinutesAndSavesAtOnce()
{
    OptionsWidgetFixture fixture;
    fixture.openWith<GeneralOptionsPage>();
    auto* minutes = fixture.child<QSpinBox>("minutes");
    QVERIFY(minutes->isEnabled());
    widget_input::click(fixture.child<MCheckBox>("awayWhenInactive"));
    QVERIFY(!minutes->isEnabled());
    // The minutes are disabled but not cleared, in the widget and in the profile alike, so 15 is
    // still there when the box is ticked again.
    QCOMPARE(minutes->value(), 15);
    QCOMPARE(GeneralConfig::getFrom(fixture.profile).m_bShowAwayWhenInactive, false);
    QCOMPARE(GeneralConfig::getFrom(fixture.profile).m_iShowAwayWhenInactiveMin, 15);
}

void tst_GeneralPage::hiddenValuesAndTheSendFileFolderSurviveSaving()
{
    OptionsWidgetFixture fixture;
    // These values have no visible widget on the page. They would be lost if a save started from a
    // fresh config instead of carrying over what is stored.
    GeneralConfig changed = GeneralConfig::getFrom(fixture.profile);
    changed.m_sendFileDirPath = QStringLiteral("/home/anna/Outgoing");
    changed.m_bHideWhenMinimized = true;
    changed.m_showAwayWhenSystemIsLocked = true;
    changed.saveTo(fixture.profile);
    CommonConfig common = CommonConfig::getFrom(Config::global());
    common.m_isLaunchWhenOsStartsEnabled = false;
    common.saveTo(Config::global());
    fixture.openWith<GeneralOptionsPage>();

    widget_input::click(fixture.child<MCheckBox>("autoLogin"));
    const GeneralConfig& stored = GeneralConfig::getFrom(fixture.profile);
    QCOMPARE(stored.m_bAutologin, false);
    QCOMPARE(stored.m_sendFileDirPath, QStringLiteral("/home/anna/Outgoing"));
    QCOMPARE(stored.m_bHideWhenMinimized, true);
    QCOMPARE(stored.m_showAwayWhenSystemIsLocked, true);
    QCOMPARE(CommonConfig::getFrom(Config::global()).m_isLaunchWhenOsStartsEnabled, false);
    // The launch setting lies in the global config and not in the fixture's profile, so it is set
    // to true again for tests that run later in the same process.
    common.m_isLaunchWhenOsStartsEnabled = true;
    common.saveTo(Config::global());
}

void tst_GeneralPage::openProfileLabelNamesTheProfile()
{
    OptionsWidgetFixture fixture(QStringLiteral("Support desk"));
    fixture.openWith<GeneralOptionsPage>();
    auto* label = fixture.child<MLabel>("openProfileLabel");
    QCOMPARE(label->text(), QStringLiteral("Open profile \"Support desk\" when Operator Console starts"));
    // The text sits in a label of its own beside the box, and the buddy link ties the two
    // together.
    QCOMPARE(fixture.child<MCheckBox>("openProfile")->buddy(), label);
}

TALVORA_TEST_CLASS(tst_GeneralPage)

#include "tst_generalpage.moc"
