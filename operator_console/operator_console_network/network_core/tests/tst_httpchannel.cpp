#include "network_core/httpchannel.h"
#include "network_core/networkimpl.h"

#include "qtaux_network/loggednetworkaccessmanager.h"

#include "fakenetworkneeds.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

using namespace network_core_impl;

/// The channel's own rules where no chat web is selected: what it refuses and
/// how it ends when asked to work without one. The rest runs against the
/// local test service in tst_Network.
class tst_HttpChannel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stopInIdleDoesNothing();
    void restartWithoutChatWebFails();
    void sendingNothingPostsNothing();
};

void tst_HttpChannel::stopInIdleDoesNothing()
{
    NetworkImpl network(new FakeNetworkNeeds, QString(), nullptr);
    HttpChannel* channel = network.httpChannel();
    QSignalSpy spy(channel->stateMachine(), &HttpChannelStateMachine::stateTransited);
    LogCapture log;
    channel->stop();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(log.count(), 0);
}

void tst_HttpChannel::restartWithoutChatWebFails()
{
    NetworkImpl network(new FakeNetworkNeeds, QString(), nullptr);
    HttpChannel* channel = network.httpChannel();
    LogCapture log;
    channel->restart();
    // The connection answers the failure by stopping the channel.
    QCOMPARE(channel->stateMachine()->history(),
        (QList<HttpChannelState> {
            HttpChannelState::Idle, HttpChannelState::StreamStart, HttpChannelState::Fail, HttpChannelState::Idle }));
    QVERIFY(
        log.texts(QtCriticalMsg).contains(QStringLiteral("BUG: ChatWebConfig is not ready yet while m_httpChannelState is StreamStart")));
    QVERIFY(!channel->jsStream());
}

void tst_HttpChannel::sendingNothingPostsNothing()
{
    NetworkImpl network(new FakeNetworkNeeds, QString(), nullptr);
    LogCapture log;
    network.httpChannel()->send(QStringList());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Nothing to send." });
    QVERIFY(network.networkAccessManager()->networkReplies().isEmpty());
    // Without a chat web the post is not sent at all.
    network.httpChannel()->send(QStringLiteral("1 PRESENCE 1 1 123"));
    QVERIFY(log.texts(QtCriticalMsg).contains(QStringLiteral("NetworkProfile is not ready.")));
    QVERIFY(network.networkAccessManager()->networkReplies().isEmpty());
}

TALVORA_TEST_CLASS(tst_HttpChannel)
#include "tst_httpchannel.moc"
