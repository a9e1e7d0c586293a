/*
 * Exercises the operator login dialog from the outside: a test fills the profile's login section,
 * opens the dialog through the window's login action, then types, clicks or changes the profile
 * and looks at the widgets, the saved section and the fake network's connect count. Widgets are
 * found by object name, so those names are part of what the tests depend on. Login data that a
 * test wants to see in the fields at the start has to be set before the dialog is opened. Closing
 * and connecting happen in later turns of the event loop, which is why many checks poll or wait.
 */
#include "core_actions/src/impl/operatorlogindialog.h"
#include "core_actions/tests/coreactionsfixture.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mtextfield.h"
#include "test_support/openedlinks.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using core_actions_impl::OperatorLoginDialog;
using core_actions_test::CoreActionsFixture;

class tst_OperatorLoginDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completeDataEnablesLoginAndFocusesIt();
    void emptyPasswordDisablesLoginAndReturnDoesNothing();
    void namesAreCheckedAsTyped_data();
    void namesAreCheckedAsTyped();
    void loginSavesTheSectionThenConnectsAndCloses_data();
    void loginSavesTheSectionThenConnectsAndCloses();
    void cancelLeavesTheProfileAlone();
    void showPasswordRevealsAndMasks();
    void changesElsewhereShowInTheDialog();
    void linksLeadToTheWebSite();
    void buttonsStayInViewInAShortWindow();

private:
    // Opens the dialog the way the operator does, by triggering the action, and not by
    // constructing it. The fixture must be in a state where the trigger offers a login, and no
    // login dialog may be open yet, as exactly one is expected afterwards.
    static OperatorLoginDialog* open(CoreActionsFixture& f)
    {
        f.window->show();
        f.actions->loginLogoutAction()->trigger();
        const QList<QWidget*> dialogs = f.loginDialogs();
        Q_ASSERT(dialogs.size() == 1);
        return dynamic_cast<OperatorLoginDialog*>(dialogs.first());
    }
    // Returns null when no child has that name and type, so a renamed field shows up as a crash at
    // the first use and not as a failed comparison.
    static MTextField* field(QWidget* dialog, const char* name) { return dialog->findChild<MTextField*>(QLatin1String(name)); }
    static MButton* loginButton(QWidget* dialog) { return dialog->findChild<MButton*>(QStringLiteral("loginButton")); }
};

void tst_OperatorLoginDialog::completeDataEnablesLoginAndFocusesIt()
{
    CoreActionsFixture f(QStringLiteral("dialog-complete"));
    f.setLogins(QStringLiteral("acme"), QStringLiteral("op"), QStringLiteral("secret"));
    OperatorLoginDialog* dialog = open(f);
    // Without an active window QApplication::focusWidget() returns null, so the focus check below
    // has to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(field(dialog, "companyLoginField")->text(), QStringLiteral("acme"));
    QCOMPARE(field(dialog, "operatorPasswordField")->text(), QStringLiteral("secret"));
    QVERIFY(loginButton(dialog)->isEnabled());
    // Focus can arrive a little after activation, hence the polling comparison.
    QTRY_COMPARE(QApplication::focusWidget(), loginButton(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Login to the Chat Server"));
}

void tst_OperatorLoginDialog::emptyPasswordDisablesLoginAndReturnDoesNothing()
{
    CoreActionsFixture f(QStringLiteral("dialog-nopassword"));
    f.setLogins(QStringLiteral("acme"), QStringLiteral("op"), QString());
    // The QPointer turns null if the dialog is destroyed, which lets the check after the wait tell
    // whether Return closed it.
    QPointer<OperatorLoginDialog> dialog = open(f);
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QVERIFY(!loginButton(dialog)->isEnabled());
    // Typing starts in the first field, and the password is two tabs away.
    QTRY_COMPARE(QApplication::focusWidget(), field(dialog, "companyLoginField")->editor());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field(dialog, "operatorPasswordField")->editor());
    // Return goes to the middle field, which shows that the key is ignored with incomplete data
    // even away from the password.
    QTest::keyClick(field(dialog, "operatorLoginField")->editor(), Qt::Key_Return);
    // A login connects one turn late, so a count read right after the key press would be 0 even if
    // Return had started one. The short wait gives such a connection time to show.
    QTest::qWait(20);
    QVERIFY(dialog);
    QCOMPARE(f.network->connectCount, 0);
}

void tst_OperatorLoginDialog::namesAreCheckedAsTyped_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("loginEnabled");

    QTest::newRow("allowed") << "acme_1-x"
                             << "" << true;
    // Trimming can't help here: the blank sits between letters, so the section stays invalid and
    // the button disabled, unlike the row with blanks around the name.
    QTest::newRow("blank inside") << "ab c"
                                  << "Use only Latin letters and numbers, '_' or '-'." << false;
    // The button follows the login section's limit of 32, not the field's 20.
    QTest::newRow("25 characters") << QString(25, QLatin1Char('a')) << "Must be max 20 characters long" << true;
    // One character over the section's limit. Together with the row of 25 it shows the two limits
    // apart: both give the same message, but just this one disables the button.
    QTest::newRow("33 characters") << QString(33, QLatin1Char('a')) << "Must be max 20 characters long" << false;
    // Blanks around a name are trimmed when the section is filled.
    QTest::newRow("blanks around") << " acme "
                                   << "Use only Latin letters and numbers, '_' or '-'." << true;
}

void tst_OperatorLoginDialog::namesAreCheckedAsTyped()
{
    QFETCH(QString, company);
    QFETCH(QString, message);
    QFETCH(bool, loginEnabled);

    CoreActionsFixture f(QStringLiteral("dialog-names"));
    // The other two fields hold acceptable values, so the company name alone decides whether the
    // button is enabled; it starts empty, so the typed text is all it contains.
    f.setLogins(QString(), QStringLiteral("op"), QStringLiteral("secret"));
    OperatorLoginDialog* dialog = open(f);
    MTextField* companyField = field(dialog, "companyLoginField");
    companyField->editor()->setFocus();
    QTest::keyClicks(companyField->editor(), company);
    // The reason is read from the field's support bar, where the operator sees it, and an allowed
    // name is expected to leave that bar empty.
    QCOMPARE(companyField->overlay()->supportBar()->supportingText(), message);
    QCOMPARE(loginButton(dialog)->isEnabled(), loginEnabled);
}

void tst_OperatorLoginDialog::loginSavesTheSectionThenConnectsAndCloses_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("remembered, button") << true << false;
    QTest::newRow("not remembered, Return") << false << true;
}

// Runs the whole login once by button and once by Return, and checks the order of its effects: the
// section is saved before control returns to the test, while the connection and the closing follow
// later.
void tst_OperatorLoginDialog::loginSavesTheSectionThenConnectsAndCloses()
{
    QFETCH(bool, remember);
    QFETCH(bool, byReturn);

    CoreActionsFixture f(QStringLiteral("dialog-login"));
    // The password starts empty, so the "pw" found in the profile later can only have been typed
    // into the dialog.
    f.setLogins(QStringLiteral("acme"), QStringLiteral("op"), QString(), !remember);
    QPointer<OperatorLoginDialog> dialog = open(f);
    MTextField* password = field(dialog, "operatorPasswordField");
    password->editor()->setFocus();
    QTest::keyClicks(password->editor(), QStringLiteral("pw"));
    auto* rememberBox = dialog->findChild<MCheckBox*>(QStringLiteral("rememberPasswordCheckBox"));
    // Toggled only when it differs from the row, so the box ends in the wanted state whatever it
    // showed at first.
    if (rememberBox->isChecked() != remember)
        rememberBox->toggle();
    if (byReturn)
        QTest::keyClick(password->editor(), Qt::Key_Return);
    else
        widget_input::click(loginButton(dialog));

    const LoginConfig& saved = LoginConfig::getFrom(f.profile);
    QCOMPARE(saved.companyLogin(), QStringLiteral("acme"));
    // The password is expected in the section in both rows, also when it is not to be remembered,
    // because the connection that follows still needs it.
    QCOMPARE(saved.operatorPassword(), QStringLiteral("pw"));
    QCOMPARE(saved.m_bRememberPassword, remember);
    // The connection starts a turn later, and the dialog goes with it.
    QCOMPARE(f.network->connectCount, 0);
    QTRY_COMPARE(f.network->connectCount, 1);
    QTRY_VERIFY(dialog.isNull());
}

void tst_OperatorLoginDialog::cancelLeavesTheProfileAlone()
{
    CoreActionsFixture f(QStringLiteral("dialog-cancel"));
    f.setLogins(QStringLiteral("acme"), QStringLiteral("op"), QStringLiteral("secret"));
    QPointer<OperatorLoginDialog> dialog = open(f);
    // The edit makes the field differ from the profile; without it, an unchanged company name
    // after Cancel would prove nothing.
    QTest::keyClicks(field(dialog, "companyLoginField")->editor(), QStringLiteral("zzz"));
    widget_input::click(dialog->findChild<MButton*>(QStringLiteral("cancelButton")));
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(LoginConfig::getFrom(f.profile).companyLogin(), QStringLiteral("acme"));
    // The wait for the dialog to go has already run the event loop, so a connection queued by
    // Cancel would have had its chance to be counted.
    QCOMPARE(f.network->connectCount, 0);
}

void tst_OperatorLoginDialog::showPasswordRevealsAndMasks()
{
    CoreActionsFixture f(QStringLiteral("dialog-show"));
    OperatorLoginDialog* dialog = open(f);
    QLineEdit* password = field(dialog, "operatorPasswordField")->lineEdit();
    auto* show = dialog->findChild<MCheckBox*>(QStringLiteral("showPasswordCheckBox"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    show->toggle();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    show->toggle();
    // The second toggle has to bring the mask back, so the box works in both directions and not
    // just once.
    QCOMPARE(password->echoMode(), QLineEdit::Password);
}

void tst_OperatorLoginDialog::changesElsewhereShowInTheDialog()
{
    CoreActionsFixture f(QStringLiteral("dialog-refresh"));
    f.setLogins(QStringLiteral("acme"), QStringLiteral("op"), QString());
    OperatorLoginDialog* dialog = open(f);
    MTextField* company = field(dialog, "companyLoginField");
    QTest::keyClicks(company->editor(), QStringLiteral("typed"));

    // Another section changes: what the operator typed stays.
    PaletteConfig palette = PaletteConfig::getFrom(f.profile);
    // Flipping the current value guarantees a real change, whichever mode the profile starts in.
    palette.m_isDarkMode = !palette.m_isDarkMode;
    // The spy has to exist before the save. Its wait() succeeds only for a signal that arrives
    // while it waits, so the test relies on profileUpdated being emitted after saveTo() has
    // returned.
    QSignalSpy updated(f.profile, &Profile::profileUpdated);
    palette.saveTo(f.profile);
    QVERIFY(updated.wait(test_time::scaled(5000)));
    // The typed letters went in after the loaded "acme". A reload of the login fields on this
    // unrelated update would have cut the text back to "acme".
    QCOMPARE(company->text(), QStringLiteral("acmetyped"));

    // Now the login section itself changes, and this time the profile wins: the unsaved
    // "acmetyped" gives way to "zeta". The new password also completes the data, so the button
    // becomes enabled.
    f.setLogins(QStringLiteral("zeta"), QStringLiteral("anna"), QStringLiteral("pw"));
    QCOMPARE(company->text(), QStringLiteral("zeta"));
    QCOMPARE(field(dialog, "operatorLoginField")->text(), QStringLiteral("anna"));
    QVERIFY(loginButton(dialog)->isEnabled());
}

void tst_OperatorLoginDialog::linksLeadToTheWebSite()
{
    CoreActionsFixture f(QStringLiteral("dialog-links"));
    OperatorLoginDialog* dialog = open(f);
    auto* newAccount = dialog->findChild<QLabel*>(QStringLiteral("newAccountLabel"));
    auto* recovery = dialog->findChild<QLabel*>(QStringLiteral("passwordRecoveryLabel"));
    // isHidden() tells whether the label was explicitly hidden, so the answer doesn't depend on
    // the label being scrolled into view.
    QVERIFY(!newAccount->isHidden());
    QCOMPARE(richTextAnchors(newAccount->text()), QStringList { QStringLiteral("https://www.talvora.com") });
    QCOMPARE(richTextAnchors(recovery->text()), QStringList { QStringLiteral("https://console.talvora.com/password-recovery") });
    QVERIFY(recovery->text().contains(QStringLiteral("Forgot your password?")));

    // Created before the signals are emitted, so that the links are recorded here and can be
    // compared below.
    OpenedLinks opened;
    Q_EMIT recovery->linkActivated(QStringLiteral("https://console.talvora.com/password-recovery"));
    // Emitting the signal directly stands for a click on a link with this target. Two activations
    // but one recorded address means that the script link was not passed on.
    Q_EMIT recovery->linkActivated(QStringLiteral("javascript:alert(1)"));
    QCOMPARE(opened.m_urls, QList<QUrl> { QUrl(QStringLiteral("https://console.talvora.com/password-recovery")) });
}

void tst_OperatorLoginDialog::buttonsStayInViewInAShortWindow()
{
    CoreActionsFixture f(QStringLiteral("dialog-short"));
    // Both names rejected: each field shows its reason, and the form is taller than the window.
    f.setLogins(QStringLiteral("ab c"), QStringLiteral("olivia_from_the_night_desk"), QString());
    // The height is set before the dialog opens, so its first layout already has to cope with too
    // little room.
    f.window->resize(720, 400);
    OperatorLoginDialog* dialog = open(f);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto* area = dialog->findChild<QScrollArea*>(QStringLiteral("loginFormArea"));
    QVERIFY(area);
    // A scroll range above 0 proves that the form really overflows. If everything fitted, the
    // button checks below would pass without testing anything.
    QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
    for (const char* name : { "loginButton", "cancelButton" }) {
        auto* button = dialog->findChild<MButton*>(QLatin1String(name));
        QVERIFY(button);
        // The visible region equals the full rectangle only when no ancestor clips a part of the
        // button, so even a partly cut button fails.
        QCOMPARE(button->visibleRegion(), QRegion(button->rect()));
    }
    // The last of the form is reached by scrolling the form alone.
    auto* recovery = dialog->findChild<QLabel*>(QStringLiteral("passwordRecoveryLabel"));
    QVERIFY(recovery);
    // Zero margins ask for just enough scrolling to show the label itself, and the next check
    // demands that it then be visible in full.
    area->ensureWidgetVisible(recovery, 0, 0);
    QCOMPARE(recovery->visibleRegion(), QRegion(recovery->rect()));
}

TALVORA_TEST_CLASS(tst_OperatorLoginDialog)

#include "tst_operatorlogindialog.moc"
