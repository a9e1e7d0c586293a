/*
 * Drives the login/logout action of a main window through a fixture that supplies a profile, the
 * window and a fake network, then reads the results from the fake's counters and from the list of
 * open login dialogs. One table ties network states to the action's text and to what a trigger
 * does. The other tests cover a repeated trigger, two profiles side by side, the keyboard shortcut
 * and the blocking box shown after a critical update. That last case uses the process-wide
 * LiveUpdate instance, so its flag must be put back before anything can end the test early.
 */
#include "core_actions/src/impl/loginlogoutaction.h"
#include "core_actions/tests/coreactionsfixture.h"
#include "live_update/liveupdate.h"
#include "test_support/logcapture.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"

#include <QAction>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using core_actions_impl::LoginLogoutAction;
using core_actions_test::CoreActionsFixture;

class tst_LoginLogoutAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textAndTriggerFollowTheState_data();
    void textAndTriggerFollowTheState();
    void aSecondTriggerRaisesTheOpenDialog();
    void twoProfilesHaveADialogEach();
    void shortcutWorksInTheWindow();
    void criticalUpdateShowsTheObsoleteBoxAndChecks_data();
    void criticalUpdateShowsTheObsoleteBoxAndChecks();

private:
    static int dialogCount(const CoreActionsFixture& f) { return int(f.loginDialogs().size()); }
};

void tst_LoginLogoutAction::textAndTriggerFollowTheState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opensDialog");

    QTest::newRow("steady offline") << int(NetworkState::SteadyOffline) << "Login" << true;
    QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline) << "Login" << true;
    // The four states on the way to a login share one text and one outcome: a trigger while they
    // last is counted as a logout, just as it is when logged in.
    QTest::newRow("getting chat web") << int(NetworkState::GettingChatWebConfig) << "Cancel Login" << false;
    QTest::newRow("connecting") << int(NetworkState::Connecting) << "Cancel Login" << false;
    QTest::newRow("authenticating") << int(NetworkState::Authenticating) << "Cancel Login" << false;
    QTest::newRow("logged in") << int(NetworkState::LoggedIn) << "Logout" << false;
    QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << "Cancel Login" << false;
}

void tst_LoginLogoutAction::textAndTriggerFollowTheState()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(bool, opensDialog);

    CoreActionsFixture f(QStringLiteral("action-states"));
    QAction* action = f.actions->loginLogoutAction();
    QCOMPARE(action->text(), QStringLiteral("Login"));
    // The state changes after the action exists, so the test covers the update of a live action
    // and not just its initial text.
    f.network->setState(NetworkState::Value(state));
    QCOMPARE(action->text(), text);

    action->trigger();
    QCOMPARE(dialogCount(f), opensDialog ? 1 : 0);
    // Exactly one of the two effects is expected per row: a dialog and no logout, or a logout and
    // no dialog.
    QCOMPARE(f.network->logoutCount, opensDialog ? 0 : 1);
    // Neither path connects by itself, nor cancels a pending retry.
    QCOMPARE(f.network->connectCount, 0);
}

void tst_LoginLogoutAction::aSecondTriggerRaisesTheOpenDialog()
{
    CoreActionsFixture f(QStringLiteral("action-twice"));
    f.window->show();
    f.actions->loginLogoutAction()->trigger();
    f.actions->loginLogoutAction()->trigger();
    QCOMPARE(dialogCount(f), 1);
}

void tst_LoginLogoutAction::twoProfilesHaveADialogEach()
{
    // Both fixtures live at the same time. A dialog remembered in one place for the whole process
    // would leave one of the two counts at 0.
    CoreActionsFixture first(QStringLiteral("action-first"));
    CoreActionsFixture second(QStringLiteral("action-second"));
    first.actions->loginLogoutAction()->trigger();
    second.actions->loginLogoutAction()->trigger();
    QCOMPARE(dialogCount(first), 1);
    QCOMPARE(dialogCount(second), 1);
}

void tst_LoginLogoutAction::shortcutWorksInTheWindow()
{
    CoreActionsFixture f(QStringLiteral("action-shortcut"));
    // Logged in, a trigger shows up as one logout call, which is easy to count and opens no dialog
    // that could take the focus.
    f.network->setState(NetworkState::LoggedIn);
    f.window->menuBar()->hide();
    f.window->show();
    // Qt matches shortcuts against the active window, so a key sent before activation could be
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.network->logoutCount, 1);
}

void tst_LoginLogoutAction::criticalUpdateShowsTheObsoleteBoxAndChecks_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("offline") << int(NetworkState::SteadyOffline);
    QTest::newRow("connecting") << int(NetworkState::Connecting);
    QTest::newRow("logged in") << int(NetworkState::LoggedIn);
}

void tst_LoginLogoutAction::criticalUpdateShowsTheObsoleteBoxAndChecks()
{
    QFETCH(int, state);

    CoreActionsFixture f(QStringLiteral("action-critical"), NetworkState::Value(state));
    // The flag belongs to the global instance and outlives this fixture, so it would also affect
    // tests that run later in the process.
    LiveUpdate::globalInstance()->setCriticalUpdateDetectedForTesting(true);
    QString boxText;
    // Starting at -1 makes the later comparison with 0 fail if the timer's code never got as far
    // as counting.
    int checksBeforeClosing = -1;
    LogCapture log;
    // The trigger blocks in the modal box's own event loop. This zero timer is queued first and
    // fires inside that loop, where it reads the box and closes it; queued after the trigger it
    // would never get its turn.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        boxText = box->text();
        checksBeforeClosing = int(log.texts(QtCriticalMsg).count(QStringLiteral("m_liveUpdateConfig is null")));
        box->accept();
    });
    f.actions->loginLogoutAction()->trigger();
    // Reset before the checks, because a failed QVERIFY or QCOMPARE returns from the function at
    // once and would leave the flag set.
    LiveUpdate::globalInstance()->setCriticalUpdateDetectedForTesting(false);

    QVERIFY(boxText.startsWith(QStringLiteral("<b>This version of Operator Console is obsolete and cannot be used further.</b>")));
    QCOMPARE(richTextAnchors(boxText), QStringList { QStringLiteral("https://www.talvora.com/live-chat-apps") });
    // The check starts once the box is closed (without a configuration it only logs).
    QCOMPARE(checksBeforeClosing, 0);
    QCOMPARE(log.texts(QtCriticalMsg).count(QStringLiteral("m_liveUpdateConfig is null")), 1);
    // Even the logged-in row expects no logout: the obsolete box replaces the normal effect of the
    // trigger in all three states.
    QCOMPARE(f.network->logoutCount, 0);
    QCOMPARE(dialogCount(f), 0);
}

TALVORA_TEST_CLASS(tst_LoginLogoutAction)

#include "tst_loginlogoutaction.moc"
