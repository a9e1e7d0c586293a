/*
 * Drives two entry points of NetworkImpl by hand: onBeforeHandleEvent with a login error, and
 * onJsCommand with script lines that must have no effect. Each test is a data method that fills
 * rows and a body that Qt Test runs once for each row. The bodies first step the state machine
 * into a state, then start a LogCapture, and only then feed the input, so the log checks see the
 * reaction and not the preparation.
 */
#include "network_core/args.h"
#include "network_core/networkevent.h"
#include "network_core/networkimpl.h"

#include "fakenetworkneeds.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace network_core_impl;

namespace {

// Both overloads build the string with Args itself, so the rows follow whatever form Args writes
// instead of fixing it by hand.
QString argsStringOf(const QString& item)
{
    Args args;
    args.add(item);
    return args.toArgsString();
}

QString argsStringOf(qint64 item)
{
    Args args;
    args.add(item);
    return args.toArgsString();
}

} // namespace

/// The controller's own reactions to server events and script commands, fed
/// directly, without a server.
class tst_NetworkImpl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loginErrorMessage_data();
    void loginErrorMessage();
    void unexpectedInputIsLoggedAndDropped_data();
    void unexpectedInputIsLoggedAndDropped();
};

void tst_NetworkImpl::loginErrorMessage_data()
{
    QTest::addColumn<QString>("argsString");
    QTest::addColumn<QString>("message");
    // Part of the critical log line to look for; an empty text means that no critical line may
    // appear.
    QTest::addColumn<QString>("critical");

    QTest::newRow("text") << argsStringOf(QStringLiteral("Wrong password")) << "Wrong password"
                          << "";
    // Every item reads as text, a number included.
    QTest::newRow("number") << argsStringOf(7) << "7"
                            << "";
    QTest::newRow("no arguments") << ""
                                  << "Unknown Error"
                                  << "Invalid args:";
    QTest::newRow("unreadable") << ".x.abc"
                                << "Unknown Error"
                                << "Invalid argsString=";
}

void tst_NetworkImpl::loginErrorMessage()
{
    QFETCH(QString, argsString);
    QFETCH(QString, message);
    QFETCH(QString, critical);

    NetworkImpl network(new FakeNetworkNeeds, QString(), nullptr);
    network.stateMachine()->setState(NetworkState::GettingChatWebConfig);
    network.stateMachine()->setState(NetworkState::Connecting);
    network.stateMachine()->setState(NetworkState::Authenticating);
    QList<NetworkEventType> types;
    QString published;
    // Starts with a state other than the expected SteadyOffline, so a login error that is never
    // published cannot pass.
    NetworkState stateAtError = NetworkState::LoggedIn;
    connect(&network, &Network::networkEvent, this, [&](const NetworkEvent& event) {
        types.append(event.type);
        if (event.type == NetworkEventType::OperatorLoginError) {
            published = static_cast<const OperatorLoginErrorNetworkEvent&>(event).message;
            // Read inside the slot, which runs during the emit: the machine must already be
            // offline when listeners hear of the error.
            stateAtError = network.networkState();
        }
    });
    LogCapture log;
    const ChatServerNetworkEvent event(QStringLiteral("OperatorLoginError"), 1, argsString);
    network.onBeforeHandleEvent(&event);
    QCOMPARE(published, message);
    QCOMPARE(stateAtError, NetworkState::SteadyOffline);
    // Other events may come before the login error, but it has to be the last one and appear
    // exactly once.
    QCOMPARE(types.last(), NetworkEventType::OperatorLoginError);
    QCOMPARE(types.count(NetworkEventType::OperatorLoginError), 1);
    const QStringList criticals = log.texts(QtCriticalMsg);
    if (critical.isEmpty())
        QVERIFY2(criticals.isEmpty(), qPrintable(criticals.join(" | ")));
    else
        QVERIFY2(log.anyLineContains(critical), qPrintable(criticals.join(" | ")));
}

void tst_NetworkImpl::unexpectedInputIsLoggedAndDropped_data()
{
    QTest::addColumn<QString>("jsCommand");
    QTest::addColumn<QString>("critical");

    QTest::newRow("unknown prefix") << "top.somethingElse(1)"
                                    << "Unexpected jsCommand:";
    QTest::newRow("poll end mark") << "top.pollComplete()"
                                   << "Unexpected jsCommand:";
    QTest::newRow("frame without argument") << "top.frame()"
                                            << "Cannot extract network unit string from";
    QTest::newRow("frame that is no unit") << "top.frame(abc-0)"
                                           << "Cannot extract network unit string from";
    // This row and the next are dropped silently: no critical line, but also no event and no state
    // change.
    QTest::newRow("ping by polling") << "top.ping(5)"
                                     << "";
    QTest::newRow("document domain") << "document.domain = \"x\""
                                     << "";
}

void tst_NetworkImpl::unexpectedInputIsLoggedAndDropped()
{
    QFETCH(QString, jsCommand);
    QFETCH(QString, critical);

    NetworkImpl network(new FakeNetworkNeeds, QString(), nullptr);
    {
        // Keeps the lines of the preparing transition apart; the scope ends before the second
        // capture starts.
        LogCapture quiet;
        network.stateMachine()->setState(NetworkState::GettingChatWebConfig);
    }
    // Connected after the state change above, so that step cannot count as an event.
    int events = 0;
    connect(&network, &Network::networkEvent, this, [&] { ++events; });
    LogCapture log;
    network.onJsCommand(jsCommand);
    QCOMPARE(events, 0);
    QCOMPARE(network.networkState(), NetworkState::GettingChatWebConfig);
    // A dropped command must not leave a confirmation waiting either.
    QCOMPARE(network.dataFrameConfirmationPool().count(), 0);
    if (critical.isEmpty())
        QCOMPARE(log.texts(QtCriticalMsg), QStringList());
    else
        QVERIFY2(log.anyLineContains(critical), qPrintable(log.texts(QtCriticalMsg).join(" | ")));
}

TALVORA_TEST_CLASS(tst_NetworkImpl)
#include "tst_networkimpl.moc"
