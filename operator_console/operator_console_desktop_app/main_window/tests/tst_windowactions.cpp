/*
 * Triggers actions of the main window and checks their effects on the saved view settings, the
 * action texts and the presence actions. Each test builds a window for its own profile, sets a
 * starting state and then either triggers an action or changes the state behind it. Effects that
 * may arrive through the event loop are awaited with the retrying checks, the others are compared
 * at once.
 */
#include "config/viewconfig.h"
#include "main_window/src/impl/mainwindowactionsimpl.h"
#include "main_window/tests/mainwindowfixture.h"
#include "model_core/model.h"
#include "status_bar/statusbar.h"
#include "test_support/testrunner.h"
#include "view_context/coreactions.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

using main_window_test::MainWindowFixture;

// The window's own actions: the view switches that persist in the profile,
// the show/hide entry that follows the window, and Ctrl+Shift+S.
class tst_WindowActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusBarSwitchPersistsAndTheWindowFollows()
    {
        MainWindowFixture f(QStringLiteral("WindowActionsStatusBar"));
        QAction* toggle = f.viewContext->mainWindowActions()->toggleStatusBarAction();
        // The bar starts out visible, so the single trigger below switches it off.
        QVERIFY(toggle->isChecked());
        QVERIFY(qobject_cast<StatusBar*>(f.window->findChild<QStatusBar*>()) != nullptr);

        toggle->trigger();
        // The setting must be stored as soon as the trigger returns, while the widget is given
        // time to disappear.
        QVERIFY(!ViewConfig::getFrom(f.profile).m_isStatusBarVisible);
        QTRY_VERIFY(f.window->findChild<StatusBar*>() == nullptr);

        // A change made elsewhere (the options) shows in the check mark.
        ViewConfig config = ViewConfig::getFrom(f.profile);
        // Starts from the stored settings and changes one field, so that saving leaves the others
        // as they were.
        config.m_isStatusBarVisible = true;
        config.saveTo(f.profile);
        QTRY_VERIFY(toggle->isChecked());
        QTRY_VERIFY(f.window->findChild<StatusBar*>() != nullptr);
    }

    void showHideEntryFollowsTheWindow()
    {
        MainWindowFixture f(QStringLiteral("WindowActionsShowHide"));
        QAction* action = f.viewContext->mainWindowActions()->showHideOperatorConsoleAction();
        // Shows and hides the window directly, not through the action, to prove that the text
        // follows the window itself.
        f.window->show();
        QCOMPARE(action->text(), QStringLiteral("Hide to Tray"));
        f.window->hide();
        QCOMPARE(action->text(), QStringLiteral("Show Operator Console"));
        // With the window hidden, the same action has to show it, and its text must turn back.
        action->trigger();
        QVERIFY(f.window->isVisible());
        QCOMPARE(action->text(), QStringLiteral("Hide to Tray"));
    }

    void onlineAwayShortcut_data()
    {
        QTest::addColumn<int>("presence");
        QTest::addColumn<bool>("awayTriggered");
        QTest::addColumn<bool>("onlineTriggered");
        // The shortcut toggles: online leads to away, away leads to online, and offline triggers
        // neither action.
        QTest::newRow("online") << int(OperatorPresenceStatus::Online) << true << false;
        QTest::newRow("away") << int(OperatorPresenceStatus::Away) << false << true;
        QTest::newRow("offline") << int(OperatorPresenceStatus::Offline) << false << false;
    }
    void onlineAwayShortcut()
    {
        QFETCH(int, presence);
        QFETCH(bool, awayTriggered);
        QFETCH(bool, onlineTriggered);
        MainWindowFixture f(QStringLiteral("WindowActionsOnlineAway"));
        f.model->myOperatorPresenceStatus = OperatorPresenceStatus::Value(presence);
        CoreActions* core = f.viewContext->coreActions();
        // Whether they may act now is theirs to decide; here both may.
        core->setPresenceStatusToAwayAction()->setEnabled(true);
        core->setPresenceStatusToOnlineAction()->setEnabled(true);
        // The spies are attached before the shortcut's action runs and count how often each
        // presence action is triggered by it.
        QSignalSpy away(core->setPresenceStatusToAwayAction(), &QAction::triggered);
        QSignalSpy online(core->setPresenceStatusToOnlineAction(), &QAction::triggered);
        QAction* toggle = nullptr;
        // The action is identified by its key sequence, so the test also fails if the window no
        // longer carries that shortcut.
        for (QAction* action : f.window->actions()) {
            if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+Shift+S")))
                toggle = action;
        }
        QVERIFY(toggle != nullptr);
        toggle->trigger();
        // Both counts are checked in each row, so triggering the wrong action, or both, fails.
        QCOMPARE(away.count(), awayTriggered ? 1 : 0);
        QCOMPARE(online.count(), onlineTriggered ? 1 : 0);
    }
};

TALVORA_TEST_CLASS(tst_WindowActions)
#include "tst_windowactions.moc"
