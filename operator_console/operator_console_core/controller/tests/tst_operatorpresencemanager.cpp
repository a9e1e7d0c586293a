/*
 * Drives the controller through network states, option changes and idle times, and compares the
 * exact protocol lines it hands to the fake connection. A test sets its options on the fixture,
 * calls create(), changes the state and collects the lines with takeSent(), which also empties the
 * list, so each comparison covers what was sent since the one before. PRESENCE 3 is what forced
 * away and inactivity produce, PRESENCE 1 what being online produces. The idle source is shared by
 * all tests and set back to zero in init().
 */
#include "controllerfixture.h"

#include "controller/impl/operatorpresencemanager.h"
#include "qtaux_core_top/idledetector.h"

#include "test_support/testrunner.h"

#include <QTest>
#include <QTimer>

using namespace controller_test;
using controller_impl::OperatorPresenceManager;

// The login answer and the presence, through a fake connection and the real
// idle detector over a fake idle source, polled by hand.
class tst_OperatorPresenceManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void awayAtLoginHoldsUntilOnlineByHand();
    void idleAndActiveWithoutAwayAtLogin();
    void nothingGoesOutUnlessSignedIn();
    void loginPresenceAgainAfterSteadyOffline();
    void awayOptionsReachTheIdleDetector();
    void loginOptionsChange_data();
    void loginOptionsChange();

private:
    void setIdle(ControllerFixture* f, bool idle);

    FakeIdleTimePlatform m_idlePlatform;
};

void tst_OperatorPresenceManager::initTestCase()
{
    // Installed before a fixture exists, so the idle detectors created later read the fake time.
    IdleTimePlatform::setInstance(&m_idlePlatform);
}

void tst_OperatorPresenceManager::cleanupTestCase()
{
    // The fake is a member of this test object, so it is unregistered before it is destroyed with
    // it.
    IdleTimePlatform::setInstance(nullptr);
}

void tst_OperatorPresenceManager::init()
{
    m_idlePlatform.m_millis = 0;
}

// Sets the fake inactivity and runs one poll. Idle means 15 * 60 * 1000 + 1 = 900001 ms, one more
// than the 900000 ms limit; active means 0.
void tst_OperatorPresenceManager::setIdle(ControllerFixture* f, bool idle)
{
    // 15 minutes of inactivity, as the fixture's away options say.
    m_idlePlatform.m_millis = idle ? 15 * 60 * 1000 + 1 : 0;
    IdleDetector* detector = f->controller->operatorPresenceManager()->idleDetector();
    // The detector lives in the test's thread, so the call by name runs at once and isIdle()
    // already shows the result on the next line.
    QVERIFY(QMetaObject::invokeMethod(detector, "service"));
    QCOMPARE(detector->isIdle(), idle);
}

void tst_OperatorPresenceManager::awayAtLoginHoldsUntilOnlineByHand()
{
    ControllerFixture f;
    // Set before create(), so that the controller has the option from the start.
    f.needs->m_showAwayWhenLogin = true;
    f.create();

    f.network->setState(NetworkState::Connecting);
    f.network->setState(NetworkState::Authenticating);
    f.network->requireAuthentication();
    // The last field of the login line carries the same presence that is announced once the state
    // is LoggedIn.
    QCOMPARE(f.network->takeSent(), QStringList { "OPLOGIN AcmeWeb|John.Doe|s3cret|3" });
    f.network->setState(NetworkState::LoggedIn);
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 3" });

    // Going idle and coming back each send a line, but both say 3: activity does not end an away
    // that was chosen at login.
    setIdle(&f, true);
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 3" });
    setIdle(&f, false);
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 3" });

    // Setting the status by hand ends the hold, and from here on the presence follows the
    // operator's choice.
    f.controller->setForceAwayStatus(false);
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 1" });
    f.controller->setForceAwayStatus(true);
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 3" });
}

void tst_OperatorPresenceManager::idleAndActiveWithoutAwayAtLogin()
{
    ControllerFixture f;
    f.create();
    f.network->setState(NetworkState::Authenticating);
    f.network->requireAuthentication();
    QCOMPARE(f.network->takeSent(), QStringList { "OPLOGIN AcmeWeb|John.Doe|s3cret|1" });
    f.network->setState(NetworkState::LoggedIn);
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 1" });

    // With no away chosen at login, the same two polls switch the presence to 3 and back to 1.
    setIdle(&f, true);
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 3" });
    setIdle(&f, false);
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 1" });

    // The periodic announcement, with the timer that drives it.
    auto* timer = f.controller->operatorPresenceManager()->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(timer != nullptr);
    // 300000 ms are five minutes, so the test emits timeout itself instead of waiting. The direct
    // connection makes the announcement go out before the next comparison.
    QCOMPARE(timer->interval(), 300000);
    QVERIFY(timer->isActive());
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 1" });
}

void tst_OperatorPresenceManager::nothingGoesOutUnlessSignedIn()
{
    ControllerFixture f;
    f.create();
    // The list is read once after the loop, so a line sent in any of these states would still be
    // in it. Authenticating adds no login line here because requireAuthentication() is not called.
    for (NetworkState::Value state : { NetworkState::SteadyOffline, NetworkState::TemporaryFailureOffline, NetworkState::Connecting,
             NetworkState::Authenticating, NetworkState::Reconnecting }) {
        f.network->setState(state);
        f.controller->setForceAwayStatus(true);
        Q_EMIT f.needs->awayOptionsChanged();
    }
    QCOMPARE(f.network->takeSent(), QStringList());
}

void tst_OperatorPresenceManager::loginPresenceAgainAfterSteadyOffline()
{
    ControllerFixture f;
    f.needs->m_showAwayWhenLogin = true;
    f.create();
    // Goes straight to LoggedIn without a request for authentication, so the list holds no OPLOGIN
    // line, just the login presence and then the choice made by hand.
    f.network->setState(NetworkState::LoggedIn);
    f.controller->setForceAwayStatus(false);
    // The extra parentheses are needed because the preprocessor would split the macro argument at
    // the comma inside the braces.
    QCOMPARE(f.network->takeSent(), (QStringList { "PRESENCE 3", "PRESENCE 1" }));

    // A temporary failure keeps the session's choice ...
    f.network->setState(NetworkState::TemporaryFailureOffline);
    f.network->setState(NetworkState::Authenticating);
    f.network->requireAuthentication();
    f.network->setState(NetworkState::LoggedIn);
    QCOMPARE(f.network->takeSent(), (QStringList { "OPLOGIN AcmeWeb|John.Doe|s3cret|1", "PRESENCE 1" }));

    // ... a sign-out starts over with the login choice.
    f.network->setState(NetworkState::SteadyOffline);
    f.network->setState(NetworkState::Authenticating);
    f.network->requireAuthentication();
    f.network->setState(NetworkState::LoggedIn);
    // Both lines are back at 3 although the operator had chosen online before the sign-out.
    QCOMPARE(f.network->takeSent(), (QStringList { "OPLOGIN AcmeWeb|John.Doe|s3cret|3", "PRESENCE 3" }));
}

void tst_OperatorPresenceManager::awayOptionsReachTheIdleDetector()
{
    ControllerFixture f;
    f.needs->m_showAwayWhenInactive = false;
    f.create();
    f.network->setState(NetworkState::LoggedIn);
    // Throws away the presence sent at login, so the checks below see just what the polls and
    // option changes cause.
    f.network->takeSent();

    // Inactivity does not count while the option is off.
    m_idlePlatform.m_millis = 20 * 60 * 1000;
    IdleDetector* detector = f.controller->operatorPresenceManager()->idleDetector();
    QVERIFY(QMetaObject::invokeMethod(detector, "service"));
    QVERIFY(!detector->isIdle());
    QCOMPARE(f.network->takeSent(), QStringList());

    f.needs->m_showAwayWhenInactive = true;
    f.needs->m_showAwayWhenInactiveMin = 30;
    Q_EMIT f.needs->awayOptionsChanged();
    // While signed in, a change of the away options sends the current presence at once, even if it
    // is the same as before.
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 1" });
    QVERIFY(QMetaObject::invokeMethod(detector, "service"));
    QVERIFY(!detector->isIdle()); // 20 of 30 minutes

    f.needs->m_showAwayWhenInactiveMin = 10;
    Q_EMIT f.needs->awayOptionsChanged();
    QVERIFY(QMetaObject::invokeMethod(detector, "service"));
    QVERIFY(detector->isIdle());
    // The 1 comes from the option change, before the detector has polled with the new limit; the 3
    // comes from the poll, where 20 minutes exceed the limit of 10.
    QCOMPARE(f.network->takeSent(), (QStringList { "PRESENCE 1", "PRESENCE 3" }));
}

void tst_OperatorPresenceManager::loginOptionsChange_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("expectedReconnects");

    // After a steady offline there is no session to renew, so changed login options wait for the
    // next sign-in. The other three states each expect one reconnect.
    QTest::newRow("steady offline") << int(NetworkState::SteadyOffline) << 0;
    QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline) << 1;
    QTest::newRow("authenticating") << int(NetworkState::Authenticating) << 1;
    QTest::newRow("signed in") << int(NetworkState::LoggedIn) << 1;
}

void tst_OperatorPresenceManager::loginOptionsChange()
{
    QFETCH(int, state);
    QFETCH(int, expectedReconnects);

    ControllerFixture f;
    f.create();
    // An ordinary setState(LoggedIn) would send a PRESENCE line, and the "signed in" row would
    // then miss the empty list expected below.
    f.network->setStateSilently(NetworkState::Value(state));
    Q_EMIT f.needs->loginOptionsChanged();
    QCOMPARE(f.network->reconnectCount, expectedReconnects);
    QCOMPARE(f.network->takeSent(), QStringList());
}

TALVORA_TEST_CLASS(tst_OperatorPresenceManager)
#include "tst_operatorpresencemanager.moc"
