/*
 * Checks what a connection reports through NetworkDiagnostics: the summary line, the values of a
 * network that has not logged in, and the bounded state history. The summary line is composed by a
 * static function from plain values, so its table needs no network object. The other two tests
 * build a NetworkImpl on a FakeNetworkNeeds and reach the diagnostics through it.
 */
#include "network_core/networkcommandfactory.h"
#include "network_core/networkdiagnosticsimpl.h"
#include "network_core/networkimpl.h"

#include "fakenetworkneeds.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

using namespace network_core_impl;

/// The diagnostics window's view of a connection: the summary line and the
/// state histories it reads and sets.
class tst_NetworkDiagnostics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summaryLine_data();
    void summaryLine();
    void offlineNetwork();
    void historyKeeps256Transitions();
};

void tst_NetworkDiagnostics::summaryLine_data()
{
    // Both states are stored as int, which QVariant handles by itself, and turned back with
    // fromInt() in the test body.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("stateSeconds");
    QTest::addColumn<int>("channelState");
    QTest::addColumn<int>("channelSeconds");
    QTest::addColumn<QString>("chatWebId");
    QTest::addColumn<QString>("text");

    // A time of -1 means that the state has no time-out, and the ":seconds" part is left out.
    QTest::newRow("signed in, no time-out") << int(NetworkState::LoggedIn) << -1 << int(HttpChannelState::StreamAndPoll) << -1 << "web1"
                                            << "LoggedIn, StreamAndPoll, web1[2:1]:170, 1";
    QTest::newRow("time-outs shown") << int(NetworkState::Connecting) << 14 << int(HttpChannelState::StreamStart) << 1 << "web1"
                                     << "Connecting:14, StreamStart:1, web1[2:1]:170, 1";
    // Zero is treated like -1; the 1 in the row above is the smallest time that shows up.
    QTest::newRow("0 s left is not shown") << int(NetworkState::Connecting) << 0 << int(HttpChannelState::Stream) << 0 << "web1"
                                           << "Connecting, Stream, web1[2:1]:170, 1";
    // With no chat web the word Null takes the place of its id, so the line keeps its layout.
    QTest::newRow("no chat web") << int(NetworkState::GettingChatWebConfig) << 3 << int(HttpChannelState::Idle) << -1 << ""
                                 << "GettingChatWebConfig:3, Idle, Null[2:1]:170, 1";
}

void tst_NetworkDiagnostics::summaryLine()
{
    QFETCH(int, state);
    QFETCH(int, stateSeconds);
    QFETCH(int, channelState);
    QFETCH(int, channelSeconds);
    QFETCH(QString, chatWebId);
    QFETCH(QString, text);

    // The last four numbers are the same for each row and give the fixed tail "[2:1]:170, 1"; only
    // the states, times and chat web id vary.
    QCOMPARE(NetworkDiagnosticsImpl::composeDisplayString(NetworkState::fromInt(state), stateSeconds,
                 HttpChannelState::fromInt(channelState), channelSeconds, chatWebId, 2, 1, 170, 1),
        text);
}

void tst_NetworkDiagnostics::offlineNetwork()
{
    NetworkImpl network(new FakeNetworkNeeds, QString(), nullptr);
    NetworkDiagnostics* diagnostics = network.diagnostics();
    // A new network starts in SteadyOffline with an Idle channel. Neither has a time-out, so no
    // seconds are shown, and the three getters below return -1.
    QCOMPARE(diagnostics->toDisplayString(), QStringLiteral("SteadyOffline, Idle, Null[0:0]:-1, 0"));
    QCOMPARE(diagnostics->networkStateRemainingTimeInSeconds(), -1);
    QCOMPARE(diagnostics->httpChannelStateRemainingTimeInSeconds(), -1);
    QCOMPARE(network.remainingNetworkStateTimeMillis(), -1);
    QVERIFY(diagnostics->inProgressNetworkReplies().isEmpty());
    QCOMPARE(network.connectionId(), QString());
    // The instance id exists before any connection does, unlike the connection id checked above.
    // Only its shape is tested: eight capital letters.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]{8}$")).match(network.networkInstanceId()).hasMatch());

    // Capturing starts here, so that the list below holds just the output of the next two calls.
    LogCapture log;
    network.sendCommandToServer(NetworkCommandFactory::setOperatorPresenceCommand(1));
    network.logout();
    // The whole list is compared: the two calls together leave one warning, so logging out while
    // offline adds no second one.
    QCOMPARE(log.texts(QtWarningMsg), QStringList { "Tried to send NetworkCommand when network is offline" });
    // The refused command is not kept for a later connection; the pool stays empty.
    QCOMPARE(network.dataFramePool().count(), 0);
}

void tst_NetworkDiagnostics::historyKeeps256Transitions()
{
    NetworkImpl network(new FakeNetworkNeeds, QString(), nullptr);
    NetworkDiagnostics* diagnostics = network.diagnostics();
    QSignalSpy changed(diagnostics, &NetworkDiagnostics::changed);
    LogCapture log;
    // Even steps set TemporaryFailureOffline, so the first step already leaves the initial
    // SteadyOffline and each call is a real change. The last step, i = 299, is odd and ends on
    // SteadyOffline.
    for (int i = 0; i < 300; ++i)
        diagnostics->setNetworkState(i % 2 ? NetworkState::SteadyOffline : NetworkState::TemporaryFailureOffline);
    // 300 transitions exceed the limit, and the history stays at 256 entries.
    QCOMPARE(diagnostics->networkStateHistory().size(), 256);
    QCOMPARE(diagnostics->networkStateHistory().last(), NetworkState::SteadyOffline);
    // A lower bound: it allows more than one signal for a call.
    QVERIFY(changed.count() >= 300);
    // The diagnostics add no rule of their own: a repeated state is a full transition.
    diagnostics->setNetworkState(NetworkState::SteadyOffline);
    QCOMPARE(diagnostics->networkStateHistory().last(), NetworkState::SteadyOffline);
    // The log line is what proves that the repeated state went through, since last() would read
    // SteadyOffline either way.
    QVERIFY(log.anyLineContains(QStringLiteral("Invalid network state transition from \"SteadyOffline\" to \"SteadyOffline\"")));
}

TALVORA_TEST_CLASS(tst_NetworkDiagnostics)
#include "tst_networkdiagnostics.moc"
