#include "test_support/testrunner.h"

#include "network_core/args.h"
#include "network_core/dataframe.h"
#include "network_core/networkcommandfactory.h"
#include "network_core/undelivereddataframes.h"

#include <QTest>

using namespace network_core_impl;

namespace {

QString signInKey(const QString& operatorLogin)
{
    return UndeliveredDataFrames::signInKeyOfLoginCommand(
        NetworkCommandFactory::operatorLoginCommand(QStringLiteral("acme"), operatorLogin, QStringLiteral("secret"), 1));
}

const QString Key = QStringLiteral("acme\nop");

DataFrame frameOf(const NetworkCommand& command)
{
    return DataFrame(command.toNetworkString());
}

QList<qint64> idsOf(const QList<DataFrame>& frames)
{
    QList<qint64> ids;
    for (const DataFrame& frame : frames)
        ids.append(frame.dataFrameId());
    return ids;
}

} // namespace

/// What the operator wrote survives a lost connection exactly when no post can
/// have brought it to the server, and only for the same operator.
class tst_UndeliveredDataFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signInKeyComesFromTheLoginCommand();
    void onlyTheOperatorsWordsAreKept();
    void keptUnlessAPostMayHaveDeliveredIt_data();
    void keptUnlessAPostMayHaveDeliveredIt();
    void keptFramesGoBackAsNeverSentInTheirOrder();
    void anotherSignInOrASignOutDropsThem();
    void signInWithNothingKeptForgetsNoPost();
};

void tst_UndeliveredDataFrames::signInKeyComesFromTheLoginCommand()
{
    QCOMPARE(signInKey(QStringLiteral("op")), Key);
    // Logins with blanks and full stops are taken as they are.
    QCOMPARE(UndeliveredDataFrames::signInKeyOfLoginCommand(
                 NetworkCommandFactory::operatorLoginCommand(QStringLiteral("a.b c"), QStringLiteral("x y"), QStringLiteral("p"), 3)),
        QStringLiteral("a.b c\nx y"));
    QCOMPARE(UndeliveredDataFrames::signInKeyOfLoginCommand(NetworkCommandFactory::setOperatorPresenceCommand(1)), QString());
    QCOMPARE(UndeliveredDataFrames::signInKeyOfLoginCommand(NetworkCommand(QStringLiteral("OPLOGIN"), Args())), QString());
    // A command whose name merely starts so is not a login.
    Args logins;
    logins.add(QStringLiteral("a"));
    logins.add(QStringLiteral("b"));
    QCOMPARE(UndeliveredDataFrames::signInKeyOfLoginCommand(NetworkCommand(QStringLiteral("OPLOGINX"), logins)), QString());
}

void tst_UndeliveredDataFrames::onlyTheOperatorsWordsAreKept()
{
    const QList<DataFrame> pool { frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("Hi"))),
        frameOf(NetworkCommandFactory::setOperatorPresenceCommand(3)), frameOf(NetworkCommandFactory::editMessageCommand(42, 7, "Hi!")),
        frameOf(NetworkCommandFactory::setRoomTypingStateCommand(42, true)), frameOf(NetworkCommandFactory::deleteMessageCommand(42, 8)),
        frameOf(NetworkCommandFactory::acceptVisitorCallCommand(42)) };
    UndeliveredDataFrames undelivered;
    undelivered.keep(pool, Key);
    QCOMPARE(
        idsOf(undelivered.take(Key)), (QList<qint64> { pool.at(0).dataFrameId(), pool.at(2).dataFrameId(), pool.at(4).dataFrameId() }));
}

void tst_UndeliveredDataFrames::keptUnlessAPostMayHaveDeliveredIt_data()
{
    // Posts before the loss; -1 a post still on its way at the loss. Then how
    // the posts still on their way end after the loss (-1: not before the
    // sign-in).
    QTest::addColumn<QList<int>>("postErrors");
    QTest::addColumn<QList<int>>("laterErrors");
    QTest::addColumn<bool>("keptAtLoss");
    QTest::addColumn<bool>("sentAgain");

    const int refused = QNetworkReply::ConnectionRefusedError;
    QTest::newRow("never posted") << QList<int> {} << QList<int> {} << true << true;
    QTest::newRow("refused") << QList<int> { refused } << QList<int> {} << true << true;
    QTest::newRow("refused, host unknown, handshake failed")
        << QList<int> { refused, QNetworkReply::HostNotFoundError, QNetworkReply::SslHandshakeFailedError } << QList<int> {} << true
        << true;
    QTest::newRow("answered") << QList<int> { QNetworkReply::NoError } << QList<int> {} << false << false;
    QTest::newRow("timed out") << QList<int> { QNetworkReply::TimeoutError } << QList<int> {} << false << false;
    QTest::newRow("cut off") << QList<int> { QNetworkReply::RemoteHostClosedError } << QList<int> {} << false << false;
    QTest::newRow("server error") << QList<int> { QNetworkReply::InternalServerError } << QList<int> {} << false << false;
    QTest::newRow("answered once, refused later") << QList<int> { QNetworkReply::NoError, refused } << QList<int> {} << false << false;
    QTest::newRow("on its way, refused later") << QList<int> { -1 } << QList<int> { refused } << true << true;
    QTest::newRow("on its way, answered later") << QList<int> { -1 } << QList<int> { QNetworkReply::NoError } << true << false;
    QTest::newRow("on its way, cut off later") << QList<int> { refused, -1 } << QList<int> { QNetworkReply::RemoteHostClosedError } << true
                                               << false;
    QTest::newRow("on its way until the sign-in") << QList<int> { -1 } << QList<int> { -1 } << true << false;
}

void tst_UndeliveredDataFrames::keptUnlessAPostMayHaveDeliveredIt()
{
    QFETCH(QList<int>, postErrors);
    QFETCH(QList<int>, laterErrors);
    QFETCH(bool, keptAtLoss);
    QFETCH(bool, sentAgain);

    const DataFrame message = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("Hi")));
    // A frame that was confirmed at once rides in the same posts.
    const DataFrame confirmed = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000001, QStringLiteral("Ho")));
    const QList<qint64> ids { message.dataFrameId(), confirmed.dataFrameId() };
    UndeliveredDataFrames undelivered;
    for (const int error : postErrors) {
        undelivered.onPostStarted(ids);
        if (error >= 0)
            undelivered.onPostFinished(ids, QNetworkReply::NetworkError(error));
    }
    undelivered.forget(confirmed.dataFrameId());
    undelivered.keep({ message }, Key);
    QCOMPARE(undelivered.keptCount(), keptAtLoss ? 1 : 0);

    for (const int error : laterErrors) {
        if (error >= 0)
            undelivered.onPostFinished(ids, QNetworkReply::NetworkError(error));
    }
    QCOMPARE(idsOf(undelivered.take(Key)), sentAgain ? QList<qint64> { message.dataFrameId() } : QList<qint64> {});
    // Posts of the lost connection that end only now change nothing.
    undelivered.onPostFinished(ids, QNetworkReply::NoError);
    QVERIFY(undelivered.take(Key).isEmpty());
}

void tst_UndeliveredDataFrames::keptFramesGoBackAsNeverSentInTheirOrder()
{
    DataFrame first = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("one")));
    first.incSendCounter();
    first.incSendCounter();
    first.setLastSendAttemptTimeMillis(1700000000500);
    const DataFrame second = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000100, QStringLiteral("two")));
    const DataFrame third = frameOf(NetworkCommandFactory::deleteMessageCommand(42, 9));
    UndeliveredDataFrames undelivered;
    undelivered.keep({ first, second }, Key);
    // Several losses before the next sign-in add up, oldest first.
    undelivered.keep({}, Key);
    undelivered.keep({ third }, Key);
    const QList<DataFrame> taken = undelivered.take(Key);
    QCOMPARE(idsOf(taken), (QList<qint64> { first.dataFrameId(), second.dataFrameId(), third.dataFrameId() }));
    QCOMPARE(taken.first().networkString(), first.networkString());
    QCOMPARE(taken.first().toDataFrameString(), first.toDataFrameString());
    QCOMPARE(taken.first().sendCounter(), 0);
    QCOMPARE(taken.first().lastSendAttemptTimeMillis(), 0);
    QVERIFY(!taken.first().isSynchronized());
    QCOMPARE(undelivered.keptCount(), 0);
    QVERIFY(undelivered.take(Key).isEmpty());
}

void tst_UndeliveredDataFrames::anotherSignInOrASignOutDropsThem()
{
    const QString otherOperator = signInKey(QStringLiteral("bob"));
    const DataFrame message = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("Hi")));
    const DataFrame later = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000001, QStringLiteral("Ho")));

    UndeliveredDataFrames undelivered;
    undelivered.keep({ message }, Key);
    QVERIFY(undelivered.take(otherOperator).isEmpty());
    QVERIFY(undelivered.take(Key).isEmpty());

    // A loss under another operator replaces what an earlier one left.
    undelivered.keep({ message }, Key);
    undelivered.keep({ later }, otherOperator);
    QCOMPARE(idsOf(undelivered.take(otherOperator)), QList<qint64> { later.dataFrameId() });

    undelivered.keep({ message }, Key);
    undelivered.clear();
    QVERIFY(undelivered.take(Key).isEmpty());
}

void tst_UndeliveredDataFrames::signInWithNothingKeptForgetsNoPost()
{
    // A short reconnection returns to the signed-in state without a loss: the
    // answered post of the live connection must still count at a later loss.
    const DataFrame message = frameOf(NetworkCommandFactory::sendMessageCommand(42, 1700000000000, QStringLiteral("Hi")));
    UndeliveredDataFrames undelivered;
    undelivered.onPostStarted({ message.dataFrameId() });
    undelivered.onPostFinished({ message.dataFrameId() }, QNetworkReply::NoError);
    QVERIFY(undelivered.take(Key).isEmpty());
    undelivered.keep({ message }, Key);
    QCOMPARE(undelivered.keptCount(), 0);
}

TALVORA_TEST_CLASS(tst_UndeliveredDataFrames)
#include "tst_undelivereddataframes.moc"
