/*
 * Tests the values that describe a connection and the events it reports: two state types, the
 * network events with their type tags, and the parser that turns a server line into a
 * ChatServerNetworkEvent. Events travel as a reference to their base type, and a receiver reads
 * the type tag to choose the derived type to cast to. The parser splits a line into name,
 * transaction id and argument string; when it fails, it logs a critical line and leaves the name
 * and id of the caller's event as they were. Log output is captured where its text, or its
 * absence, belongs to the result.
 */
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "network_core/chatservernetworkeventfactory.h"
#include "network_core/httpchannelstate.h"
#include "network_core/networkevent.h"
#include "network_core/networkstate.h"

#include <QTest>

using network_core_impl::ChatServerNetworkEventFactory;

// Stands in for the network facade: one signal, receivers connected directly.
class NetworkEventEmitter : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    // Passing by reference keeps the derived object whole. A copy into a NetworkEvent would cut
    // off the derived fields that receivers cast back to.
    void networkEvent(const NetworkEvent& event);
};

class tst_NetworkEvent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void networkStates_data();
    void networkStates();
    void httpChannelStates_data();
    void httpChannelStates();
    void unknownStateValues();
    void receiverCastsByType();
    void eventTypes();
    void chatServerEvent_data();
    void chatServerEvent();
};

void tst_NetworkEvent::networkStates_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("online");

    QTest::newRow("0") << 0 << "SteadyOffline" << true << false;
    QTest::newRow("1") << 1 << "TemporaryFailureOffline" << true << false;
    // States 2 to 4 are neither offline nor online, so the two questions are not opposites: a
    // false isOffline() does not mean that isOnline() is true.
    QTest::newRow("2") << 2 << "GettingChatWebConfig" << false << false;
    QTest::newRow("3") << 3 << "Connecting" << false << false;
    QTest::newRow("4") << 4 << "Authenticating" << false << false;
    QTest::newRow("5") << 5 << "LoggedIn" << false << true;
    // Reconnecting still counts as online, just like LoggedIn.
    QTest::newRow("6") << 6 << "Reconnecting" << false << true;
}

void tst_NetworkEvent::networkStates()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(bool, offline);
    QFETCH(bool, online);

    // Capturing begins before fromInt(), because that call logs when it does not know a value. The
    // empty log at the end shows that the value was recognised and not replaced.
    LogCapture log;
    const NetworkState state = NetworkState::fromInt(value);
    QCOMPARE(int(state.value()), value);
    QCOMPARE(state.name(), name);
    QCOMPARE(state.isOffline(), offline);
    QCOMPARE(state.isOnline(), online);
    QCOMPARE(log.all().size(), 0);
}

void tst_NetworkEvent::httpChannelStates_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("poll");
    QTest::addColumn<bool>("stream");
    QTest::addColumn<bool>("alive");

    // In these rows a channel is alive exactly when it polls or streams. Idle and Fail have the
    // same three flags, so only value and name tell them apart.
    QTest::newRow("0") << 0 << "Idle" << false << false << false;
    QTest::newRow("1") << 1 << "StreamStart" << false << true << true;
    QTest::newRow("2") << 2 << "Stream" << false << true << true;
    // The one state in which both transports are enabled, so code must not treat poll and stream
    // as exclusive.
    QTest::newRow("3") << 3 << "StreamAndPoll" << true << true << true;
    QTest::newRow("4") << 4 << "Poll" << true << false << true;
    QTest::newRow("5") << 5 << "Fail" << false << false << false;
}

void tst_NetworkEvent::httpChannelStates()
{
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(bool, poll);
    QFETCH(bool, stream);
    QFETCH(bool, alive);

    const HttpChannelState state = HttpChannelState::fromInt(value);
    QCOMPARE(int(state.value()), value);
    QCOMPARE(state.name(), name);
    QCOMPARE(state.isPollEnabled(), poll);
    QCOMPARE(state.isStreamEnabled(), stream);
    QCOMPARE(state.isAlive(), alive);
}

void tst_NetworkEvent::unknownStateValues()
{
    LogCapture log;
    // 7 is one past the last known state. fromInt() falls back to the state with value 0, here
    // SteadyOffline and for the channel below Idle.
    QCOMPARE(NetworkState::fromInt(7).name(), QStringLiteral("SteadyOffline"));
    QCOMPARE(HttpChannelState::fromInt(-1).name(), QStringLiteral("Idle"));
    // The constructor, unlike fromInt(), keeps an unknown value, and name() then gives the number
    // as text.
    QCOMPARE(NetworkState(NetworkState::Value(9)).name(), QStringLiteral("9"));
    QCOMPARE(HttpChannelState(HttpChannelState::Value(6)).name(), QStringLiteral("6"));
    // One line for each of the four lookups, in call order. The fallback is not silent, but the
    // state it yields is a known one, so name() adds no second line.
    QCOMPARE(
        log.texts(QtCriticalMsg), (QStringList { "Unhandled case: 7", "Unhandled case: -1", "Unhandled case: 9", "Unhandled case: 6" }));
}

void tst_NetworkEvent::receiverCastsByType()
{
    NetworkEventEmitter emitter;
    QStringList received;
    // The lambda holds a reference to the local list. The connection ends with the emitter, which
    // is local too, so the receiver cannot be called after this test has returned.
    connect(
        &emitter, &NetworkEventEmitter::networkEvent, this,
        [&received](const NetworkEvent& event) {
            // static_cast checks nothing at run time, so the type tag has to settle the derived
            // class first. A case that cast to the wrong class would be undefined behaviour.
            switch (event.type.value()) {
            case NetworkEventType::ChatServerNetworkEvent: {
                const auto& serverEvent = static_cast<const ChatServerNetworkEvent&>(event);
                received.append(serverEvent.name + u'/' + QString::number(serverEvent.transactionId) + u'/' + serverEvent.argsString);
                break;
            }
            case NetworkEventType::ServerUnavailableError: {
                const auto& error = static_cast<const ServerUnavailableErrorNetworkEvent&>(event);
                received.append(error.accountName + u'/' + error.explanation + u'/' + error.moreInfoUrl);
                break;
            }
            // Events that are not unpacked are recorded by their type number.
            default:
                received.append(QString::number(event.type.value()));
                break;
            }
        },
        Qt::DirectConnection);

    // The event is a temporary that lives until the end of this statement. The direct connection
    // runs the receiver inside the emit, so the reference is still valid there.
    emit emitter.networkEvent(ChatServerNetworkEvent(QStringLiteral("MessageEvent"), 12, QStringLiteral("42 .2.Hi")));
    emit emitter.networkEvent(
        ServerUnavailableErrorNetworkEvent(QStringLiteral("acme"), QStringLiteral("Closed"), QStringLiteral("https://x")));
    emit emitter.networkEvent(NetworkStateChangedNetworkEvent());

    // The final "1" is NetworkStateChanged, which went through the default branch.
    QCOMPARE(received, (QStringList { "MessageEvent/12/42 .2.Hi", "acme/Closed/https://x", "1" }));
}

// Each event class has to set its own tag in its constructor, since receivers choose their cast by
// it.
void tst_NetworkEvent::eventTypes()
{
    QCOMPARE(ChatServerNetworkEvent().type.value(), NetworkEventType::ChatServerNetworkEvent);
    QCOMPARE(NetworkStateChangedNetworkEvent().type.value(), NetworkEventType::NetworkStateChanged);
    QCOMPARE(FailToConnectNetworkEvent().type.value(), NetworkEventType::FailToConnect);
    QCOMPARE(ChannelStateChangedNetworkEvent().type.value(), NetworkEventType::ChannelStateChanged);
    QCOMPARE(InvalidLoginInfoNetworkEvent().type.value(), NetworkEventType::InvalidLoginInfo);
    const OperatorLoginErrorNetworkEvent loginError(QStringLiteral("Wrong password"));
    QCOMPARE(loginError.type.value(), NetworkEventType::OperatorLoginError);
    QCOMPARE(loginError.message, QStringLiteral("Wrong password"));
    QCOMPARE(ServerUnavailableErrorNetworkEvent({}, {}, {}).type.value(), NetworkEventType::ServerUnavailableError);
    QCOMPARE(AuthenticationRequiredEvent().type.value(), NetworkEventType::AuthenticationRequired);
    // Pins the number itself, not just the name, so a renumbering of the types shows up here.
    QCOMPARE(int(NetworkEventType::AuthenticationRequired), 7);
}

void tst_NetworkEvent::chatServerEvent_data()
{
    QTest::addColumn<QString>("networkString");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("transactionId");
    QTest::addColumn<QString>("argsString");
    QTest::addColumn<QString>("criticalLine");

    QTest::newRow("no arguments") << "ControllerError 12" << true << "ControllerError" << Q_INT64_C(12) << ""
                                  << "";
    // The whole gap between id and arguments is skipped, not just one blank.
    QTest::newRow("blanks before the arguments") << "OperatorLoginError 3  x" << true << "OperatorLoginError" << Q_INT64_C(3) << "x"
                                                 << "";
    // White space at the ends of the argument string may be an item's own.
    QTest::newRow("leading and trailing blanks") << "  Ev   5 a  .3.b c  " << true << "Ev" << Q_INT64_C(5) << "a  .3.b c  "
                                                 << "";
    // The declared length 6 covers "hello" and the blank after it. Trimming the end of the line
    // would leave the item one character short.
    QTest::newRow("last item ends in a blank") << "Ev 5 42 .6.hello " << true << "Ev" << Q_INT64_C(5) << "42 .6.hello "
                                               << "";
    // The item consists of nothing but the line feed, so trimming would leave .1. with no content.
    QTest::newRow("last item a line feed") << "Ev 5 .1.\n"
                                           << true << "Ev" << Q_INT64_C(5) << ".1.\n"
                                           << "";
    // Only some white space counts as a separator. The no-break space after the gap already
    // belongs to the arguments, so a skip based on Unicode white space would lose it.
    QTest::newRow("first item a no-break space")
        << QString::fromUtf8("Ev 5 \u00a0 b c") << true << "Ev" << Q_INT64_C(5) << QString::fromUtf8("\u00a0 b c") << "";
    // The same at the other end: a full-width space is content and is kept.
    QTest::newRow("last item a full-width space")
        << QString::fromUtf8("Ev 5 a \u3000") << true << "Ev" << Q_INT64_C(5) << QString::fromUtf8("a \u3000") << "";
    // Tab, carriage return and blank are skipped around the id, but the vertical tab is not: it
    // stays as the first character of the arguments.
    QTest::newRow("blanks around the id") << "Ev \t5\r \va" << true << "Ev" << Q_INT64_C(5) << "\va"
                                          << "";
    // The largest value a qint64 can hold still parses; the last row of the table is one higher
    // and has to fail, not wrap round.
    QTest::newRow("64-bit id") << "Ev 9223372036854775807 a" << true << "Ev" << Q_INT64_C(9223372036854775807) << "a"
                               << "";
    QTest::newRow("empty") << "" << false << "" << Q_INT64_C(0) << ""
                           << "Wrong networkString=. Event name expected.";
    // Handled like an empty line, but the message quotes the input untrimmed, with its three
    // blanks.
    QTest::newRow("only blanks") << "   " << false << "" << Q_INT64_C(0) << ""
                                 << "Wrong networkString=   . Event name expected.";
    QTest::newRow("one word") << "Ev" << false << "" << Q_INT64_C(0) << ""
                              << "Wrong networkString=Ev. Transaction id expected.";
    // An id that is present but unreadable gives only the quoted line, with no hint after it; a
    // missing id, as in the row above, is named in the message.
    QTest::newRow("id not a number") << "X y" << false << "" << Q_INT64_C(0) << ""
                                     << "Wrong networkString=X y";
    QTest::newRow("id beyond 64 bits") << "X 9223372036854775808" << false << "" << Q_INT64_C(0) << ""
                                       << "Wrong networkString=X 9223372036854775808";
}

void tst_NetworkEvent::chatServerEvent()
{
    QFETCH(QString, networkString);
    QFETCH(bool, ok);
    QFETCH(QString, name);
    QFETCH(qint64, transactionId);
    QFETCH(QString, argsString);
    QFETCH(QString, criticalLine);

    // The marker values make a write visible: if the parser touched name or id before failing, the
    // else branch below would notice.
    ChatServerNetworkEvent event(QStringLiteral("untouched"), -1, QStringLiteral("untouched"));
    LogCapture log;
    QCOMPARE(ChatServerNetworkEventFactory::createChatServerNetworkEvent(networkString, &event), ok);
    if (ok) {
        QCOMPARE(event.name, name);
        QCOMPARE(event.transactionId, transactionId);
        QCOMPARE(event.argsString, argsString);
        // A line that parses must log nothing at any level.
        QCOMPARE(log.all().size(), 0);
    } else {
        QCOMPARE(event.name, QStringLiteral("untouched"));
        QCOMPARE(event.transactionId, Q_INT64_C(-1));
        // A failure gives exactly one critical line, so reporting the same fault twice would fail
        // here.
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { criticalLine });
    }
}

TALVORA_TEST_CLASS(tst_NetworkEvent)
#include "tst_networkevent.moc"
