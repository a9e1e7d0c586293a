/*
 * Tests the View page, which saves a click at once, and the Login page, which holds its edits back
 * until Apply. Both keep their values in the fixture's profile, which a test fills before it opens
 * the page. The Login tests compare the fields with the stored LoginConfig before and after Apply.
 * They also search the settings as one text from storedSettingsText(), to make sure that a
 * password does not appear there in the clear.
 */
#include "optionsdialogfixture.h"

#include "config/loginconfig.h"
#include "config/viewconfig.h"
#include "options_dialog/impl/loginoptionspage.h"
#include "options_dialog/impl/viewoptionspage.h"
#include "options_gui_kit/restoredefaultslabel.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QLineEdit>
#include <QSettings>
#include <QTest>

using namespace options_dialog_test;
using options_dialog_impl::LoginOptionsPage;
using options_dialog_impl::ViewOptionsPage;

namespace {

// Writes a complete login record for the profile. It has to run before the page opens, because the
// page takes its values from the store then.
void storeLogin(Profile* profile, const QString& company, const QString& login, const QString& password, bool remember)
{
    LoginConfig config;
    config.setCompanyLogin(company);
    config.setOperatorLogin(login);
    config.setOperatorPassword(password);
    config.m_bRememberPassword = remember;
    config.saveTo(profile);
}

/// Every value the settings store holds, as one text.
QString storedSettingsText()
{
    QSettings settings;
    QString text;
    // allKeys() also returns the keys inside groups, with their full path. The line break after
    // the value lets a search match a value to its end: "=acme" with the break does not match
    // "acme2".
    for (const QString& key : settings.allKeys())
        text += key + QLatin1Char('=') + settings.value(key).toString() + QLatin1Char('\n');
    return text;
}

} // namespace

class tst_ViewAndLoginPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { widget_input::deliverDeferredDeletes(); }
    void viewTogglesAreSavedAtOnce();
    void viewDefaultsAndTheHiddenMenuBar();
    void loginEditsWaitForApplyAndAreTrimmed();
    void showingThePasswordMarksNothing();
    void forgottenPasswordIsNotStored();
    void loginDefaultsWaitForApply();
};

void tst_ViewAndLoginPages::viewTogglesAreSavedAtOnce()
{
    OptionsWidgetFixture fixture;
    fixture.openWith<ViewOptionsPage>();
    // The check box for the menu bar exists but is hidden. It still takes part in loading and
    // saving, as the defaults test shows.
    QVERIFY(fixture.child<MCheckBox>("showMenuBar")->isHidden());
    widget_input::click(fixture.child<MCheckBox>("splitMode"));
    QCOMPARE(ViewConfig::getFrom(fixture.profile).m_isSplitModeEnabled, true);
    widget_input::click(fixture.child<MCheckBox>("showSideBar"));
    // The side bar is visible by default, so the click switches it off.
    QCOMPARE(ViewConfig::getFrom(fixture.profile).m_isSideBarVisible, false);
    QVERIFY(fixture.widget->impl()->optionsPagesWithUnsavedChanges().isEmpty());
}

void tst_ViewAndLoginPages::viewDefaultsAndTheHiddenMenuBar()
{
    OptionsWidgetFixture fixture;
    ViewConfig changed = ViewConfig::getFrom(fixture.profile);
    // The three values are set to the opposite of their defaults, so a default that is not
    // restored fails below.
    changed.m_isStatusBarVisible = false;
    changed.m_isSideBarVisible = false;
    changed.m_isSplitModeEnabled = true;
    changed.saveTo(fixture.profile);
    fixture.openWith<ViewOptionsPage>();
    QCOMPARE(fixture.child<MCheckBox>("splitMode")->isChecked(), true);
    // On this page the defaults are written by the click itself; no Apply follows.
    widget_input::click(fixture.page<ViewOptionsPage>()->restoreDefaultsLabel());
    const ViewConfig& stored = ViewConfig::getFrom(fixture.profile);
    QCOMPARE(stored.m_isStatusBarVisible, true);
    QCOMPARE(stored.m_isSideBarVisible, true);
    QCOMPARE(stored.m_isSplitModeEnabled, false);
    QCOMPARE(stored.m_isMenuBarVisible, true);
    // The hidden check box must hold the right value, since the user has no means of correcting
    // it.
    QCOMPARE(fixture.child<MCheckBox>("showMenuBar")->isChecked(), true);
}

void tst_ViewAndLoginPages::loginEditsWaitForApplyAndAreTrimmed()
{
    OptionsWidgetFixture fixture;
    storeLogin(fixture.profile, QStringLiteral("acme"), QStringLiteral("anna"), QStringLiteral("secret"), true);
    fixture.openWith<LoginOptionsPage>();
    fixture.child<QLineEdit>("accountName")->setText(QStringLiteral(" ACME "));
    fixture.child<QLineEdit>("operatorLogin")->setText(QStringLiteral("  Bob"));
    fixture.child<QLineEdit>("operatorPassword")->setText(QStringLiteral(" s3cret "));
    // Lets queued events run first, so that a save or a change of the title that comes a little
    // late is seen by the checks below.
    QCoreApplication::processEvents();
    // Nothing is written before Apply; the window is marked.
    QCOMPARE(LoginConfig::getFrom(fixture.profile).operatorLogin(), QStringLiteral("anna"));
    QVERIFY(fixture.widget->windowTitle().startsWith(QStringLiteral("* ")));

    fixture.clickButton("applyButton");
    const LoginConfig& stored = LoginConfig::getFrom(fixture.profile);
    // The blanks around the password are removed too, but its case is kept.
    QCOMPARE(stored.operatorPassword(), QStringLiteral("s3cret"));
    QVERIFY(!fixture.widget->windowTitle().startsWith(QStringLiteral("* ")));
    // The logins are stored in lower case, without the blanks; the store never
    // holds the password in the clear.
    const QString settings = storedSettingsText();
    // " ACME " is stored as "acme" and "  Bob" as "bob". The slash in front makes sure that the
    // whole key name is matched.
    QVERIFY(settings.contains(QStringLiteral("/m_szCompanyLogin=acme\n")));
    QVERIFY(settings.contains(QStringLiteral("/m_szOperatorLogin=bob\n")));
    QVERIFY(!settings.contains(QStringLiteral("s3cret")));
}

void tst_ViewAndLoginPages::showingThePasswordMarksNothing()
{
    OptionsWidgetFixture fixture;
    fixture.openWith<LoginOptionsPage>();
    auto* password = fixture.child<QLineEdit>("operatorPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    widget_input::click(fixture.child<MCheckBox>("showPassword"));
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    // Showing the password is no edit, so the page stays unmarked and the title has no asterisk.
    QVERIFY(fixture.widget->impl()->optionsPagesWithUnsavedChanges().isEmpty());
    QVERIFY(!fixture.widget->windowTitle().startsWith(QStringLiteral("* ")));
    widget_input::click(fixture.child<MCheckBox>("showPassword"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
}

void tst_ViewAndLoginPages::forgottenPasswordIsNotStored()
{
    // Chosen before the login is stored, so that the password goes into a store in memory whose
    // paths the test can list.
    MemoryCredentialStore& credentials = useMemoryCredentialStore();
    OptionsWidgetFixture fixture;
    // The password is first stored as remembered, so that Apply has something to remove.
    storeLogin(fixture.profile, QStringLiteral("acme"), QStringLiteral("anna"), QStringLiteral("secret"), true);
    fixture.openWith<LoginOptionsPage>();
    widget_input::click(fixture.child<MCheckBox>("rememberPassword"));
    fixture.clickButton("applyButton");
    QCOMPARE(LoginConfig::getFrom(fixture.profile).m_bRememberPassword, false);
    // No path with this profile's name may be left, so the old entry must be deleted and not
    // merely ignored.
    for (const QString& path : credentials.paths())
        QVERIFY2(!path.contains(fixture.profile->profileName()), qPrintable(path));
    QVERIFY(!storedSettingsText().contains(QStringLiteral("secret")));
}

void tst_ViewAndLoginPages::loginDefaultsWaitForApply()
{
    OptionsWidgetFixture fixture;
    // Remembering is off in the store, so the default, which is on, shows as a change.
    storeLogin(fixture.profile, QStringLiteral("acme"), QStringLiteral("anna"), QStringLiteral("secret"), false);
    fixture.openWith<LoginOptionsPage>();
    widget_input::click(fixture.page<LoginOptionsPage>()->restoreDefaultsLabel());
    QCOMPARE(fixture.child<QLineEdit>("accountName")->text(), QString());
    QCOMPARE(fixture.child<QLineEdit>("operatorPassword")->text(), QString());
    QCOMPARE(fixture.child<MCheckBox>("rememberPassword")->isChecked(), true);
    // The fields are already empty, but the store keeps the old login until Apply.
    QCOMPARE(LoginConfig::getFrom(fixture.profile).companyLogin(), QStringLiteral("acme"));
    fixture.clickButton("applyButton");
    QCOMPARE(LoginConfig::getFrom(fixture.profile).companyLogin(), QString());
    QCOMPARE(LoginConfig::getFrom(fixture.profile).m_bRememberPassword, true);
}

TALVORA_TEST_CLASS(tst_ViewAndLoginPages)

#include "tst_viewandloginpages.moc"
