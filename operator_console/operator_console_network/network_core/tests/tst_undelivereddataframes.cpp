#include "test_support/testrunner.h"

#include "network_core/dataframe.h"
#include "network_core/networkcommandfactory.h"
#include "network_core/undelivereddataframes.h"

#include <QTest>

using namespace network_core_impl;

namespace {

DataFrame frameOf(const NetworkCommand& command)
{
    return DataFrame(command.toNetworkString());
}

/// In the tables: a post timed out before its request was written, as one
/// whose connection never completes.
constexpr int TimedOutUnwritten = -2;

UnconfirmedCommandList finishPost(UndeliveredDataFrames* undelivered, const QList<qint64>& ids, int error)
{
    if (error == TimedOutUnwritten)
        return undelivered->onPostFinished(ids, QNetworkReply::TimeoutError, false);
    return undelivered->onPostFinished(ids, QNetworkReply::NetworkError(error));
}

} // namespace

/// At the end of a session, the operator's words among its unconfirmed frames
/// are reported, each with whether a post may have brought it to the server.
class tst_UndeliveredDataFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheOperatorsWordsAreReported();
    void mayHaveArrivedUnlessEveryPostProvesOtherwise_data();
    void mayHaveArrivedUnlessEveryPostProvesOtherwise();
    void aConfirmedFrameLeavesNoRecord();
    void reportedInTheOrderMade();
};

void tst_UndeliveredDataFrames::onlyTheOperatorsWordsAreReported()
{
    const QList<DataFrame> pool { frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("Hi"))),
        frameOf(NetworkCommandFactory::setOperatorPresenceCommand(3)), frameOf(NetworkCommandFactory::editMessageCommand(42, 7, "Hi!")),
        frameOf(NetworkCommandFactory::setRoomTypingStateCommand(42, true)), frameOf(NetworkCommandFactory::deleteMessageCommand(42, 8)),
        frameOf(NetworkCommandFactory::popupCommand(9, 1700000000001, QStringLiteral("Hello"))),
        frameOf(NetworkCommandFactory::acceptVisitorCallCommand(42)) };
    UndeliveredDataFrames undelivered;
    const UnconfirmedCommandList reported = undelivered.settle(pool);
    QCOMPARE(reported,
        (UnconfirmedCommandList { { pool.at(0).networkString(), false }, { pool.at(2).networkString(), false },
            { pool.at(4).networkString(), false }, { pool.at(5).networkString(), false } }));
    QCOMPARE(undelivered.unsettledCount(), 0);
}

void tst_UndeliveredDataFrames::mayHaveArrivedUnlessEveryPostProvesOtherwise_data()
{
    // Posts before the end of the session; -1 a post still on its way then,
    // TimedOutUnwritten one given up before it was written. Then how the
    // posts still on their way end afterwards.
    QTest::addColumn<QList<int>>("postErrors");
    QTest::addColumn<QList<int>>("laterErrors");
    QTest::addColumn<bool>("reportedAtTheEnd");
    QTest::addColumn<bool>("mayHaveArrived");

    const int refused = QNetworkReply::ConnectionRefusedError;
    QTest::newRow("never posted") << QList<int> {} << QList<int> {} << true << false;
    QTest::newRow("refused") << QList<int> { refused } << QList<int> {} << true << false;
    QTest::newRow("refused, host unknown, handshake failed")
        << QList<int> { refused, QNetworkReply::HostNotFoundError, QNetworkReply::SslHandshakeFailedError } << QList<int> {} << true
        << false;
    QTest::newRow("answered") << QList<int> { QNetworkReply::NoError } << QList<int> {} << true << true;
    QTest::newRow("timed out") << QList<int> { QNetworkReply::TimeoutError } << QList<int> {} << true << true;
    QTest::newRow("timed out before it was written") << QList<int> { TimedOutUnwritten } << QList<int> {} << true << false;
    QTest::newRow("timed out before it was written, then answered")
        << QList<int> { TimedOutUnwritten, QNetworkReply::NoError } << QList<int> {} << true << true;
    QTest::newRow("cut off") << QList<int> { QNetworkReply::RemoteHostClosedError } << QList<int> {} << true << true;
    QTest::newRow("reply refused as too long") << QList<int> { QNetworkReply::UnknownContentError } << QList<int> {} << true << true;
    QTest::newRow("answered once, refused later") << QList<int> { QNetworkReply::NoError, refused } << QList<int> {} << true << true;
    QTest::newRow("on its way, refused later") << QList<int> { -1 } << QList<int> { refused } << false << false;
    QTest::newRow("on its way, answered later") << QList<int> { -1 } << QList<int> { QNetworkReply::NoError } << false << true;
    QTest::newRow("on its way, given up unwritten later") << QList<int> { -1 } << QList<int> { TimedOutUnwritten } << false << false;
    QTest::newRow("on its way, cut off later") << QList<int> { refused, -1 } << QList<int> { QNetworkReply::RemoteHostClosedError } << false
                                               << true;
}

void tst_UndeliveredDataFrames::mayHaveArrivedUnlessEveryPostProvesOtherwise()
{
    QFETCH(QList<int>, postErrors);
    QFETCH(QList<int>, laterErrors);
    QFETCH(bool, reportedAtTheEnd);
    QFETCH(bool, mayHaveArrived);

    const DataFrame message = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("Hi")));
    // A frame that was confirmed at once rides in the same posts.
    const DataFrame confirmed = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000001, QStringLiteral("Ho")));
    const QList<qint64> ids { message.dataFrameId(), confirmed.dataFrameId() };
    UndeliveredDataFrames undelivered;
    for (const int error : postErrors) {
        undelivered.onPostStarted(ids);
        if (error != -1)
            QVERIFY(finishPost(&undelivered, ids, error).isEmpty());
    }
    undelivered.forget(confirmed.dataFrameId());
    const UnconfirmedCommand expected { message.networkString(), mayHaveArrived };
    QCOMPARE(undelivered.settle({ message }), reportedAtTheEnd ? UnconfirmedCommandList { expected } : UnconfirmedCommandList {});
    QCOMPARE(undelivered.unsettledCount(), reportedAtTheEnd ? 0 : 1);

    UnconfirmedCommandList later;
    for (const int error : laterErrors)
        later += finishPost(&undelivered, ids, error);
    QCOMPARE(later, reportedAtTheEnd ? UnconfirmedCommandList {} : UnconfirmedCommandList { expected });
    QCOMPARE(undelivered.unsettledCount(), 0);
    // Posts that end only now change nothing.
    QVERIFY(undelivered.onPostFinished(ids, QNetworkReply::NoError).isEmpty());
}

void tst_UndeliveredDataFrames::aConfirmedFrameLeavesNoRecord()
{
    // A confirmed frame is not in the pool at the end; one confirmed while its
    // post still runs is not reported either.
    const DataFrame message = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("Hi")));
    UndeliveredDataFrames undelivered;
    undelivered.onPostStarted({ message.dataFrameId() });
    undelivered.forget(message.dataFrameId());
    QVERIFY(undelivered.settle({}).isEmpty());
    QVERIFY(undelivered.onPostFinished({ message.dataFrameId() }, QNetworkReply::NoError).isEmpty());
    QCOMPARE(undelivered.unsettledCount(), 0);
}

void tst_UndeliveredDataFrames::reportedInTheOrderMade()
{
    // Two edits of one message: the first still on its way when the session
    // ends, the second never posted. The second waits for the first, since
    // sent again in the other order the first would undo it.
    const DataFrame first = frameOf(NetworkCommandFactory::editMessageCommand(42, 7, QStringLiteral("one")));
    const DataFrame second = frameOf(NetworkCommandFactory::editMessageCommand(42, 7, QStringLiteral("two")));
    const DataFrame message = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("three")));
    UndeliveredDataFrames undelivered;
    undelivered.onPostStarted({ first.dataFrameId() });
    QVERIFY(undelivered.settle({ first, second }).isEmpty());
    QCOMPARE(undelivered.unsettledCount(), 2);
    // A later session's frames queue behind them too.
    QVERIFY(undelivered.settle({ message }).isEmpty());
    QCOMPARE(undelivered.onPostFinished({ first.dataFrameId() }, QNetworkReply::NoError),
        (UnconfirmedCommandList {
            { first.networkString(), true }, { second.networkString(), false }, { message.networkString(), false } }));
    QCOMPARE(undelivered.unsettledCount(), 0);
}

TALVORA_TEST_CLASS(tst_UndeliveredDataFrames)
#include "tst_undelivereddataframes.moc"
