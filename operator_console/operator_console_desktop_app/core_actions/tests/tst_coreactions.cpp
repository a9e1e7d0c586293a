/*
 * Drives a profile's core actions against a fake network and model, and checks their captions,
 * states and effects. Most cases build a CoreActionsFixture, change the network, model or profile,
 * and then read the QAction. The error report cases call static functions and need no fixture,
 * while the diagnostics window case assembles its own context. Effects that arrive through the
 * event loop are awaited with QTRY_VERIFY, and the others are checked at once.
 */
#include "core_actions/src/impl/coreactionsimpl.h"
#include "core_actions/tests/coreactionsfixture.h"
#include "model_events/myoperatorpresencestatuschangedmodelevent.h"
#include "network_gui/networkdiagnosticswidget.h"
#include "network_gui/tests/fakenetworkdiagnostics.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QAction>
#include <QTest>
#include <QUrlQuery>

using core_actions_impl::SendErrorReportAction;
using core_actions_test::CoreActionsFixture;

class tst_CoreActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gettersKeepTheirActions();
    // Qt Test calls a slot with the suffix _data first and then runs the slot of the same name
    // once for each row.
    void enabledAndCheckedFollowTheConnection_data();
    void enabledAndCheckedFollowTheConnection();
    void presenceFollowsTheModel();
    void presenceAndForceLogoutAskTheCore();
    void errorReportTextAndAddresses_data();
    void errorReportTextAndAddresses();
    void darkModeStopsFollowingTheSystem();
    void diagnosticsHiddenWithoutTheArgument();
    void diagnosticsWindowOpensOnceAndUnchecksWhenClosed();
};

void tst_CoreActions::gettersKeepTheirActions()
{
    CoreActionsFixture f(QStringLiteral("core-getters"));
    const QList<QAction*> actions { f.actions->setPresenceStatusToOnlineAction(), f.actions->setPresenceStatusToAwayAction(),
        f.actions->sendErrorReportAction(), f.actions->checkForNewVersionAction(), f.actions->toggleDarkModeAction(),
        f.actions->networkDiagnosticsAction(), f.actions->loginLogoutAction(), f.actions->forceLogoutAction() };
    // A set drops duplicates, so a size of 8 proves that no two getters return the same action.
    QCOMPARE(QSet<QAction*>(actions.begin(), actions.end()).size(), 8);
    for (QAction* action : actions)
        QCOMPARE(action->parent(), f.actions);
    // Index 6 is the login action in the list above. A second call has to return that same object,
    // not a new one.
    QCOMPARE(f.actions->loginLogoutAction(), actions[6]);
    QCOMPARE(f.actions->setPresenceStatusToAwayAction()->text(), QStringLiteral("Away"));
    QCOMPARE(f.actions->forceLogoutAction()->text(), QStringLiteral("Logout on all devices"));
}

void tst_CoreActions::enabledAndCheckedFollowTheConnection_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("presenceEnabled");
    QTest::addColumn<bool>("forceLogoutEnabled");

    QTest::newRow("steady offline") << int(NetworkState::SteadyOffline) << false << false;
    QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline) << false << false;
    QTest::newRow("connecting") << int(NetworkState::Connecting) << false << false;
    QTest::newRow("authenticating") << int(NetworkState::Authenticating) << false << false;
    // Logged in is the only state in which both are enabled. While reconnecting, presence can
    // still be changed but force logout cannot.
    QTest::newRow("logged in") << int(NetworkState::LoggedIn) << true << true;
    QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << true << false;
}

void tst_CoreActions::enabledAndCheckedFollowTheConnection()
{
    QFETCH(int, state);
    QFETCH(bool, presenceEnabled);
    QFETCH(bool, forceLogoutEnabled);

    // At construction and after a change alike.
    for (const bool atConstruction : { true, false }) {
        // The fixture sets its state silently before the actions exist, so the first pass proves
        // that they read the state when created. The second starts offline and calls setState(),
        // which proves that they react to a change. Six rows give twelve combinations.
        CoreActionsFixture f(QStringLiteral("core-states"), atConstruction ? NetworkState::Value(state) : NetworkState::SteadyOffline);
        if (!atConstruction)
            f.network->setState(NetworkState::Value(state));
        QCOMPARE(f.actions->setPresenceStatusToOnlineAction()->isEnabled(), presenceEnabled);
        QCOMPARE(f.actions->setPresenceStatusToAwayAction()->isEnabled(), presenceEnabled);
        QCOMPARE(f.actions->forceLogoutAction()->isEnabled(), forceLogoutEnabled);
        // Not away in the model, so Online is the checked one while enabled.
        QCOMPARE(f.actions->setPresenceStatusToOnlineAction()->isChecked(), presenceEnabled);
        QVERIFY(!f.actions->setPresenceStatusToAwayAction()->isChecked());
        QVERIFY(!f.actions->networkDiagnosticsAction()->isChecked());
    }
}

void tst_CoreActions::presenceFollowsTheModel()
{
    CoreActionsFixture f(QStringLiteral("core-presence"));
    f.network->setState(NetworkState::LoggedIn);
    // The status is stored before the signal is emitted, because the event is constructed without
    // one and the action has to read it from the model.
    const auto announce = [&f](OperatorPresenceStatus::Value status) {
        f.model->myOperatorPresenceStatus = status;
        Q_EMIT f.model->modelEvent(MyOperatorPresenceStatusChangedModelEvent());
    };
    announce(OperatorPresenceStatus::Away);
    QVERIFY(f.actions->setPresenceStatusToAwayAction()->isChecked());
    QVERIFY(!f.actions->setPresenceStatusToOnlineAction()->isChecked());
    announce(OperatorPresenceStatus::Online);
    QVERIFY(!f.actions->setPresenceStatusToAwayAction()->isChecked());
    QVERIFY(f.actions->setPresenceStatusToOnlineAction()->isChecked());
    // Offline in the model while connected still reads as not away.
    announce(OperatorPresenceStatus::Offline);
    QVERIFY(f.actions->setPresenceStatusToOnlineAction()->isChecked());
}

void tst_CoreActions::presenceAndForceLogoutAskTheCore()
{
    CoreActionsFixture f(QStringLiteral("core-commands"));
    f.signIn();
    f.network->setState(NetworkState::LoggedIn);
    // Capturing starts after sign-in, so only messages from the triggers below are collected.
    LogCapture log;
    f.actions->setPresenceStatusToAwayAction()->trigger();
    // Comparing with a one-element list also fails if the change is logged twice.
    QCOMPARE(log.texts(QtDebugMsg).filter(QStringLiteral("Changing operator presence")),
        QStringList { QStringLiteral("Changing operator presence status to: Away") });
    QVERIFY(!f.network->sent().isEmpty());
    // Unlike presence, which is checked through the log and the sent data, this request is counted
    // by the fake network.
    f.actions->forceLogoutAction()->trigger();
    QCOMPARE(f.network->forceLogoutCount, 1);
}

void tst_CoreActions::errorReportTextAndAddresses_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");

    // Empty names keep their labels and query keys, so the receiver gets the same set of fields
    // each time.
    QTest::newRow("empty") << "" << "" << "Account Name: \r\nOperator Login: \r\n\r\n" << "source=error_report&company=&operator=";
    QTest::newRow("names") << "acme" << "op_1" << "Account Name: acme\r\nOperator Login: op_1\r\n\r\n"
                           << "source=error_report&company=acme&operator=op_1";
    // The text keeps the characters as typed, but the query must encode them: '+' becomes %2B, '&'
    // becomes %26, '=' becomes %3D and the space %20. A bare '&' would end the company value after
    // "a+b".
    QTest::newRow("reserved characters") << "a+b&c" << "x=y z" << "Account Name: a+b&c\r\nOperator Login: x=y z\r\n\r\n"
                                         << "source=error_report&company=a%2Bb%26c&operator=x%3Dy%20z";
}

void tst_CoreActions::errorReportTextAndAddresses()
{
    QFETCH(QString, company);
    QFETCH(QString, login);
    QFETCH(QString, text);
    QFETCH(QString, query);

    QCOMPARE(SendErrorReportAction::initialText(company, login), text);
    const QUrl chat = SendErrorReportAction::supportChatUrl(company, login);
    QCOMPARE(chat.query(QUrl::FullyEncoded), query);
    // Decoding has to give back the original name: "a%2Bb%26c" returns to "a+b&c".
    QCOMPARE(QUrlQuery(chat).queryItemValue(QStringLiteral("company"), QUrl::FullyDecoded), company);
    QCOMPARE(chat.toString(QUrl::RemoveQuery), QStringLiteral("https://www.talvora.com/support-chat"));
    QCOMPARE(SendErrorReportAction::submitUrl(), QUrl(QStringLiteral("https://reports.talvora.com/cgi-bin/windows-operator-console.cgi")));
}

void tst_CoreActions::darkModeStopsFollowingTheSystem()
{
    CoreActionsFixture f(QStringLiteral("core-dark"));
    PaletteConfig config = PaletteConfig::getFrom(f.profile);
    // Starts from light while following the system, so the trigger has two values to change.
    config.m_useSystemMode = true;
    config.m_isDarkMode = false;
    config.saveTo(f.profile);
    QAction* dark = f.actions->toggleDarkModeAction();
    QTRY_VERIFY(!dark->isChecked());

    dark->trigger();
    // The profile is read directly after the trigger, so both values must already be stored. The
    // action's check mark may follow later and is awaited.
    QVERIFY(PaletteConfig::getFrom(f.profile).m_isDarkMode);
    QVERIFY(!PaletteConfig::getFrom(f.profile).m_useSystemMode);
    QTRY_VERIFY(dark->isChecked());

    // A change made elsewhere shows in the action.
    config = PaletteConfig::getFrom(f.profile);
    config.m_isDarkMode = false;
    config.saveTo(f.profile);
    QTRY_VERIFY(!dark->isChecked());
}

void tst_CoreActions::diagnosticsHiddenWithoutTheArgument()
{
    CoreActionsFixture f(QStringLiteral("core-diagnostics"));
    QVERIFY(!f.actions->networkDiagnosticsAction()->isVisible());
    // Hidden does not mean unfinished setup: the action is already checkable and has its text.
    QVERIFY(f.actions->networkDiagnosticsAction()->isCheckable());
    QCOMPARE(f.actions->networkDiagnosticsAction()->text(), QStringLiteral("Network Diagnostics"));
}

void tst_CoreActions::diagnosticsWindowOpensOnceAndUnchecksWhenClosed()
{
    Profile* profile = view_context_test::freshProfile(QStringLiteral("core-diagnostics-window"));
    // The factory supplies a network with diagnostics and makes it the parent of the needs object,
    // so the two are destroyed together.
    ViewContext context(profile, nullptr, [](NetworkNeeds* needs, QObject* parent) {
        auto* network = new FakeDiagnosedNetwork(parent);
        needs->setParent(network);
        return network;
    });
    // Declared after the context, so it is destroyed before it, in the order the fixture also
    // keeps.
    QMainWindow window;
    context.setMainWindow(&window);
    QAction* action = AbstractCoreActions::createImpl(&context, &context)->networkDiagnosticsAction();
    // Searches the main window's children by type and object name, so an empty list means that the
    // widget has been destroyed, not just hidden.
    const auto openWindows = [&window] { return window.findChildren<NetworkDiagnosticsWidget*>(QStringLiteral("NetworkDiagnosticsWidget")); };

    action->trigger();
    QVERIFY(action->isChecked());
    QCOMPARE(openWindows().size(), 1);
    NetworkDiagnosticsWidget* diagnostics = openWindows().first();
    QVERIFY(diagnostics->isWindow());
    QVERIFY(diagnostics->windowFlags().testFlag(Qt::Dialog));
    QVERIFY(diagnostics->isVisible());

    // Turned on again while one is open: no second window.
    Q_EMIT action->triggered(true);
    QCOMPARE(openWindows().size(), 1);

    // Closed by its title bar: the action follows.
    diagnostics->close();
    // Waits, because the widget may be deleted on a later turn than the close() call.
    QTRY_VERIFY(openWindows().isEmpty());
    QVERIFY(!action->isChecked());

    // Turned off: the window closes.
    action->trigger();
    QCOMPARE(openWindows().size(), 1);
    action->trigger();
    QVERIFY(!action->isChecked());
    QTRY_VERIFY(openWindows().isEmpty());
}

TALVORA_TEST_CLASS(tst_CoreActions)

#include "tst_coreactions.moc"
