/*
 * Exercises NetworkStateMachine and HttpChannelStateMachine through setState and checks the state,
 * the bounded history, the remaining time and the log level of the steps. Entering a state may
 * start a time-out, and when it runs out the machine moves on by itself, which needs a running
 * event loop; the QTRY macros provide it. Tests that wait for this shrink the schedule with
 * NetworkIntervals::setTimeScale, a setting the tests share, and cleanup() puts it back. The scale
 * has to be set before entering the state whose time-out should be short.
 */
#include "network_core/httpchannelstatemachine.h"
#include "network_core/networkintervals.h"
#include "network_core/networkstatemachine.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

using namespace network_core_impl;

namespace {

// One millisecond of the schedule takes a thousandth of a real one: the 15 s
// to 300 s time-outs run in milliseconds.
constexpr double FastScale = 0.001;

} // namespace

/// The connection's and the channel's state machines: history, time-outs and
/// the rule that an invalid transition is logged and still applied.
class tst_NetworkStateMachine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void newMachine();
    void historyKeepsTheNewest256();
    void timeoutsDriveTheOfflineLoop();
    void connectingReentersItself();
    void signedInStopsTheTimeout();
    void invalidTransitionIsLoggedAndApplied_data();
    void invalidTransitionIsLoggedAndApplied();
    void channelTimeoutsMoveBetweenStreamAndPoll();
    void channelHistoryAndInvalidTransition();
};

void tst_NetworkStateMachine::cleanup()
{
    // Qt Test calls this after every test function and data row, also after a failed one, so a
    // shortened schedule does not leak into the next test.
    NetworkIntervals::setTimeScale(1);
}

void tst_NetworkStateMachine::newMachine()
{
    NetworkStateMachine machine;
    QCOMPARE(machine.state(), NetworkState::SteadyOffline);
    QCOMPARE(machine.history().size(), 1);
    // -1 means that no time-out is running; SteadyOffline has none.
    QCOMPARE(machine.remainingTime(), -1);
    LogCapture log;
    // The previous state is history position 1, but a new machine holds a single entry: the
    // request is logged and answered with SteadyOffline.
    QCOMPARE(machine.previousState(), NetworkState::SteadyOffline);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Wrong historyPos: 1" });
}

void tst_NetworkStateMachine::historyKeepsTheNewest256()
{
    NetworkStateMachine machine;
    LogCapture log;
    const NetworkState cycle[] = { NetworkState::GettingChatWebConfig, NetworkState::Connecting, NetworkState::Authenticating,
        NetworkState::LoggedIn, NetworkState::SteadyOffline };
    // 300 transitions plus the starting entry make 301 entries, of which the newest 256 stay. Both
    // ends land on cycle[4], since 44 % 5 and 299 % 5 are 4.
    for (int i = 0; i < 300; ++i)
        machine.setState(cycle[i % 5]);
    const QList<NetworkState> history = machine.history();
    QCOMPARE(history.size(), 256);
    // Transition i (0-based) is entry i + 1 of the full history; 301 - 256 were dropped.
    QCOMPARE(history.first(), cycle[(45 - 1) % 5]);
    QCOMPARE(history.last(), cycle[299 % 5]);
    // stateAt counts back from the newest entry at 0, so 255 is the oldest one kept and 256 is out
    // of range.
    QCOMPARE(machine.stateAt(255), history.first());
    QVERIFY(log.texts(QtCriticalMsg).isEmpty());
    QCOMPARE(machine.stateAt(256), NetworkState::SteadyOffline);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Wrong historyPos: 256" });
}

void tst_NetworkStateMachine::timeoutsDriveTheOfflineLoop()
{
    NetworkStateMachine machine;
    machine.setState(NetworkState::GettingChatWebConfig);
    // 15 s nominal: the upper bound allows 5 percent more (15750), the lower one the time already
    // gone by.
    QVERIFY(machine.remainingTime() > 14000 && machine.remainingTime() <= 15750);

    NetworkIntervals::setTimeScale(FastScale);
    // Entering the same state again starts its time-out anew, this time on the short schedule.
    machine.setState(NetworkState::GettingChatWebConfig);
    QTRY_COMPARE_WITH_TIMEOUT(machine.state(), NetworkState::TemporaryFailureOffline, 2000);
    // Its time-out is set; on a busy machine it may already be due (0).
    QVERIFY(machine.remainingTime() >= 0 && machine.remainingTime() <= 60000);
    QTRY_COMPARE_WITH_TIMEOUT(machine.state(), NetworkState::GettingChatWebConfig, 2000);
    // The wait ended on GettingChatWebConfig, the newest entry; mid(size - 3, 2) takes the two
    // entries before it.
    const QList<NetworkState> history = machine.history();
    QCOMPARE(history.mid(history.size() - 3, 2),
        (QList<NetworkState> { NetworkState::GettingChatWebConfig, NetworkState::TemporaryFailureOffline }));
    machine.setState(NetworkState::SteadyOffline);
    QCOMPARE(machine.remainingTime(), -1);
}

void tst_NetworkStateMachine::connectingReentersItself()
{
    NetworkIntervals::setTimeScale(FastScale);
    NetworkStateMachine machine;
    machine.setState(NetworkState::GettingChatWebConfig);
    machine.setState(NetworkState::Connecting);
    // Created after Connecting was entered, so the spy counts only the re-entries made by the
    // time-out.
    QSignalSpy spy(&machine, &NetworkStateMachine::stateTransited);
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 3, 2000);
    machine.setState(NetworkState::SteadyOffline);
    const QList<NetworkState> history = machine.history();
    // Entry 0 is SteadyOffline, entry 1 GettingChatWebConfig and the last one the SteadyOffline
    // set above; everything between must be Connecting.
    for (qsizetype i = 2; i < history.size() - 1; ++i)
        QCOMPARE(history.at(i), NetworkState::Connecting);
}

void tst_NetworkStateMachine::signedInStopsTheTimeout()
{
    NetworkStateMachine machine;
    machine.setState(NetworkState::GettingChatWebConfig);
    machine.setState(NetworkState::Connecting);
    machine.setState(NetworkState::Authenticating);
    // Shows that a time-out was running, so the -1 below comes from entering LoggedIn.
    QVERIFY(machine.remainingTime() > 0);
    machine.setState(NetworkState::LoggedIn);
    QCOMPARE(machine.remainingTime(), -1);
    QCOMPARE(machine.previousState(), NetworkState::Authenticating);
}

void tst_NetworkStateMachine::invalidTransitionIsLoggedAndApplied_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // 0: in the table (debug); 1: the controller's own step outside it (info); 2: invalid (critical).
    QTest::addColumn<int>("kind");

    QTest::newRow("Connecting to itself") << int(NetworkState::Connecting) << int(NetworkState::Connecting) << 0;
    QTest::newRow("Reconnecting to LoggedIn") << int(NetworkState::Reconnecting) << int(NetworkState::LoggedIn) << 0;
    QTest::newRow("LoggedIn to Reconnecting") << int(NetworkState::LoggedIn) << int(NetworkState::Reconnecting) << 1;
    QTest::newRow("LoggedIn to TemporaryFailureOffline") << int(NetworkState::LoggedIn) << int(NetworkState::TemporaryFailureOffline) << 1;
    QTest::newRow("Authenticating to Connecting") << int(NetworkState::Authenticating) << int(NetworkState::Connecting) << 1;
    QTest::newRow("Reconnecting to GettingChatWebConfig")
        << int(NetworkState::Reconnecting) << int(NetworkState::GettingChatWebConfig) << 1;
    QTest::newRow("SteadyOffline to TemporaryFailureOffline")
        << int(NetworkState::SteadyOffline) << int(NetworkState::TemporaryFailureOffline) << 1;
    QTest::newRow("TemporaryFailureOffline to itself")
        << int(NetworkState::TemporaryFailureOffline) << int(NetworkState::TemporaryFailureOffline) << 1;
    QTest::newRow("SteadyOffline to LoggedIn") << int(NetworkState::SteadyOffline) << int(NetworkState::LoggedIn) << 2;
    QTest::newRow("GettingChatWebConfig to Reconnecting")
        << int(NetworkState::GettingChatWebConfig) << int(NetworkState::Reconnecting) << 2;
}

void tst_NetworkStateMachine::invalidTransitionIsLoggedAndApplied()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, kind);

    NetworkStateMachine machine;
    {
        // The jump from SteadyOffline straight to the row's first state may be logged too; this
        // capture keeps those lines out of the checks.
        LogCapture quiet;
        machine.setState(NetworkState::fromInt(from));
    }
    LogCapture log;
    QSignalSpy spy(&machine, &NetworkStateMachine::stateTransited);
    machine.setState(NetworkState::fromInt(to));
    // One signal for each kind of step, the step to itself and the invalid ones included.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(machine.state(), NetworkState::fromInt(to));
    const QString names = QStringLiteral("from \"%1\" to \"%2\"").arg(NetworkState::fromInt(from).name(), NetworkState::fromInt(to).name());
    // Comparing whole lists at three levels proves that the line appears once, at its own level
    // and at neither of the others.
    QCOMPARE(log.texts(QtDebugMsg), kind == 0 ? QStringList { "Network state transition " + names } : QStringList());
    QCOMPARE(log.texts(QtInfoMsg), kind == 1 ? QStringList { "Network state transition " + names } : QStringList());
    QCOMPARE(log.texts(QtCriticalMsg), kind == 2 ? QStringList { "Invalid network state transition " + names } : QStringList());
}

void tst_NetworkStateMachine::channelTimeoutsMoveBetweenStreamAndPoll()
{
    HttpChannelStateMachine machine;
    machine.setState(HttpChannelState::StreamStart);
    // 2 s nominal, with the same 5 percent on top.
    QVERIFY(machine.remainingTime() > 1800 && machine.remainingTime() <= 2100);

    NetworkIntervals::setTimeScale(FastScale);
    // StreamStart is left and entered again so that its time-out starts on the short schedule.
    machine.setState(HttpChannelState::Stream);
    machine.setState(HttpChannelState::StreamStart);
    // 2 s, then 8 s, then 120 s of the schedule.
    QTRY_COMPARE_WITH_TIMEOUT(machine.state(), HttpChannelState::StreamAndPoll, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(machine.state(), HttpChannelState::Poll, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(machine.state(), HttpChannelState::StreamStart, 5000);
    machine.setState(HttpChannelState::Poll);
    // Fail ends the cycle: no time-out runs there.
    machine.setState(HttpChannelState::Fail);
    QCOMPARE(machine.remainingTime(), -1);
}

void tst_NetworkStateMachine::channelHistoryAndInvalidTransition()
{
    HttpChannelStateMachine machine;
    QCOMPARE(machine.history(), QList<HttpChannelState> { HttpChannelState::Idle });
    LogCapture log;
    machine.setState(HttpChannelState::Fail);
    QCOMPARE(machine.state(), HttpChannelState::Fail);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Invalid HTTP channel transition from \"Idle\" to \"Fail\"" });
    // The channel's own steps outside the table: a restart while starting,
    // the failure timer while polling beside the stream.
    machine.setState(HttpChannelState::StreamStart);
    machine.setState(HttpChannelState::Idle);
    machine.setState(HttpChannelState::StreamStart);
    machine.setState(HttpChannelState::StreamAndPoll);
    machine.setState(HttpChannelState::Fail);
    // Still the one line from the step out of Idle at the top: the capture spans the whole test,
    // and none of the later steps is critical.
    QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
    QCOMPARE(log.texts(QtInfoMsg),
        (QStringList {
            "HTTP channel transition from \"StreamStart\" to \"Idle\"", "HTTP channel transition from \"StreamAndPoll\" to \"Fail\"" }));
    // Odd i sets Idle, so the last step, 299, ends there. The 7 entries so far plus 300 make 307,
    // cut to 256.
    for (int i = 0; i < 300; ++i)
        machine.setState(i % 2 ? HttpChannelState::Idle : HttpChannelState::StreamStart);
    QCOMPARE(machine.history().size(), 256);
    QCOMPARE(machine.history().last(), HttpChannelState::Idle);
}

TALVORA_TEST_CLASS(tst_NetworkStateMachine)
#include "tst_networkstatemachine.moc"
