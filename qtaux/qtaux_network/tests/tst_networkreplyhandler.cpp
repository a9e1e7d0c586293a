/*
 * Hands replies to a handler and checks that it emits one result of data and error, or none if the
 * reply is destroyed first, and that it then deletes itself and the reply. Some tests use real
 * loopback connections; others use a fake reply whose data and end are triggered by hand, so order
 * and timing are exact. A size limit is set before the handler is started. Handlers and the
 * replies they take are watched through QPointer, which turns null on deletion.
 */
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networkreplyhandler.h"
#include "qtaux_network/networkutil.h"

#include "fakenetworkreply.h"
#include "test_support/logcapture.h"
#include "test_support/loopbackpeer.h"
#include "test_support/testrunner.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class tst_NetworkReplyHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneResultPerRequest_data();
    void oneResultPerRequest();
    void lateFinishAfterTimeoutIsDropped();
    void replyGoneWithItsManagerEndsTheHandler();
    void misuseIsLoggedAndIgnored();
    void endlessReplyIsCutAtItsLimit();
};

void tst_NetworkReplyHandler::oneResultPerRequest_data()
{
    QTest::addColumn<int>("peer"); // -1: refused connection
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // The inactivity time-out; the whole transfer gets twice as long in the trickle rows, 400 ms
    // for 200.
    QTest::addColumn<qint64>("timeoutMillis");
    QTest::addColumn<QByteArray>("expectedData");
    QTest::addColumn<int>("expectedError");
    // Start of the single critical line; empty means that none may be logged.
    QTest::addColumn<QString>("expectedLogStart");
    // The time-out rows ask for 10 ms less than the nominal 200 and 400, as a timer may fire
    // slightly early. The 240 of the trickle row is four gaps of 60 ms between five bytes.
    QTest::addColumn<qint64>("minElapsed");

    QTest::newRow("answer") << int(LoopbackPeer::Mode::Respond) << 200 << QByteArray("hello") << Q_INT64_C(5000) << QByteArray("hello")
                            << int(QNetworkReply::NoError) << "" << Q_INT64_C(0);
    // The body of an answer to drop must not reach the caller either.
    // A failure is logged once, by the manager that logs every reply.
    QTest::newRow("not found") << int(LoopbackPeer::Mode::Respond) << 404 << QByteArray("nope") << Q_INT64_C(5000) << QByteArray()
                               << int(QNetworkReply::ContentNotFoundError) << "reply=QNetworkReply[" << Q_INT64_C(0);
    QTest::newRow("refused") << -1 << 0 << QByteArray() << Q_INT64_C(5000) << QByteArray() << int(QNetworkReply::ConnectionRefusedError)
                             << "reply=QNetworkReply[" << Q_INT64_C(0);
    QTest::newRow("silent peer times out") << int(LoopbackPeer::Mode::Silent) << 200 << QByteArray("x") << Q_INT64_C(200) << QByteArray()
                                           << int(QNetworkReply::TimeoutError) << "Timed out: QNetworkReply[" << Q_INT64_C(190);
    // Five bytes 60 ms apart outlast the 200 ms inactivity time-out, within
    // the whole transfer's 400 ms.
    QTest::newRow("trickling peer is not timed out") << int(LoopbackPeer::Mode::Trickle) << 200 << QByteArray("01234") << Q_INT64_C(200)
                                                     << QByteArray("01234") << int(QNetworkReply::NoError) << "" << Q_INT64_C(240);
    // A server that never stops sending is stopped by the whole transfer's time.
    QTest::newRow("trickling peer beyond the whole transfer")
        << int(LoopbackPeer::Mode::Trickle) << 200 << QByteArray(40, 'x') << Q_INT64_C(200) << QByteArray()
        << int(QNetworkReply::TimeoutError) << "Timed out: QNetworkReply[" << Q_INT64_C(390);
    // One byte over the default limit. The server's answer is a good 200, so the error comes from
    // the handler and not from the transfer.
    QTest::newRow("reply over the limit") << int(LoopbackPeer::Mode::Respond) << 200
                                          << QByteArray(NetworkReplyHandler::DefaultMaxReplyBytes + 1, 'x') << Q_INT64_C(5000)
                                          << QByteArray() << int(QNetworkReply::UnknownContentError) << "Reply refused, " << Q_INT64_C(0);
}

void tst_NetworkReplyHandler::oneResultPerRequest()
{
    QFETCH(int, peer);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(qint64, timeoutMillis);
    QFETCH(QByteArray, expectedData);
    QFETCH(int, expectedError);
    QFETCH(QString, expectedLogStart);
    QFETCH(qint64, minElapsed);

    LogCapture capture;
    std::unique_ptr<LoopbackPeer> server;
    // Stays the target in the refused row, where no server is created.
    QUrl url = QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(LoopbackPeer::closedPort()));
    if (peer >= 0) {
        server = std::make_unique<LoopbackPeer>(LoopbackPeer::Mode(peer));
        server->setResponse(status, status == 200 ? "OK" : "Not Found", body);
        // Each gap is well below the 200 ms of inactivity, so only the limit on the whole transfer
        // can stop the 40-byte row, which would need over 2 s.
        server->setTrickleIntervalMs(60);
        QVERIFY(server->listen());
        url = server->url(QStringLiteral("/x"));
    }

    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    NetworkUtil::setNetworkRequestId(&request);
    QPointer<QNetworkReply> reply = manager.get(request);
    // Has no owner: after its result it deletes itself.
    QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
    QSignalSpy spy(handler.data(), &NetworkReplyHandler::finished);
    QElapsedTimer clock;
    // Started before the handler's timers, so the measured time can't come out shorter than
    // theirs.
    clock.start();
    handler->startAndDeleteLater(reply, timeoutMillis);

    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 5000);
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(spy.at(0).at(0).toByteArray(), expectedData);
    QCOMPARE(int(spy.at(0).at(1).value<QNetworkReply::NetworkError>()), expectedError);
    QVERIFY2(elapsed >= minElapsed, qPrintable(QString::number(elapsed)));

    // The handler goes, and takes the reply with it.
    QTRY_VERIFY_WITH_TIMEOUT(handler.isNull(), 1000);
    QVERIFY(reply.isNull());
    // Counted again after the deletion, as ending the reply must not bring a second result.
    QCOMPARE(spy.size(), 1);

    const QStringList criticals = capture.texts(QtCriticalMsg);
    // Failures that the manager must also keep. A timed-out request has to be kept as a time-out
    // too, not only reported as one to the caller.
    if (expectedError == int(QNetworkReply::TimeoutError) || expectedLogStart.startsWith(QLatin1String("reply="))) {
        // A failure of the request is logged once, and kept as what it was.
        QCOMPARE(criticals.size(), 1);
        QVERIFY2(criticals.first().startsWith(expectedLogStart), qPrintable(criticals.first()));
        QVERIFY(!manager.lastErrors().isEmpty());
        QCOMPARE(int(manager.lastErrors().first().error()), expectedError);
    } else if (!expectedLogStart.isEmpty()) {
        // Refused by its reader: told once, by the reader's line with the sizes.
        QCOMPARE(criticals.size(), 1);
        QVERIFY2(criticals.first().startsWith(expectedLogStart), qPrintable(criticals.first()));
    } else {
        QVERIFY2(criticals.isEmpty(), qPrintable(criticals.join('\n')));
    }
}

// Both ends of the request happen, the time-out first; the one that comes second must change
// nothing.
void tst_NetworkReplyHandler::lateFinishAfterTimeoutIsDropped()
{
    LogCapture capture;
    QNetworkRequest request(QUrl(QStringLiteral("http://h.example/p")));
    QPointer<FakeNetworkReply> reply = new FakeNetworkReply(request);
    QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
    QSignalSpy spy(handler.data(), &NetworkReplyHandler::finished);
    // A minute, so that the real timer can't fire during the test.
    handler->startAndDeleteLater(reply, 60000);

    // Called directly in place of the timer. The result is emitted within the call, but the reply
    // is still there for the next line because deletion waits for the event loop.
    handler->onNetworkReplyTimeout();
    reply->finishWith("too late");

    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray());
    QCOMPARE(spy.at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::TimeoutError);
    QTRY_VERIFY_WITH_TIMEOUT(handler.isNull(), 1000);
    QVERIFY(reply.isNull());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(capture.texts(QtCriticalMsg), QStringList({ "Timed out: QNetworkReply[request=QNetworkRequest[url=http://h.example/p]]" }));
}

void tst_NetworkReplyHandler::replyGoneWithItsManagerEndsTheHandler()
{
    LoopbackPeer server(LoopbackPeer::Mode::Silent);
    QVERIFY(server.listen());
    auto manager = std::make_unique<LoggedNetworkAccessManager>();
    manager->setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(server.url(QStringLiteral("/x")));
    NetworkUtil::setNetworkRequestId(&request);
    QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
    QSignalSpy spy(handler.data(), &NetworkReplyHandler::finished);
    handler->startAndDeleteLater(manager->get(request), 60000);

    // The manager takes the unfinished reply with it; the handler must not
    // wait for the time-out to go, nor report one that never happened.
    manager.reset();
    // One second is far below the 60 s time-out, so the handler can only have gone because its
    // reply did.
    QTRY_VERIFY_WITH_TIMEOUT(handler.isNull(), 1000);
    QCOMPARE(spy.size(), 0);
}

void tst_NetworkReplyHandler::misuseIsLoggedAndIgnored()
{
    LogCapture capture;
    QNetworkRequest request(QUrl(QStringLiteral("http://h.example/p")));
    QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
    QSignalSpy spy(handler.data(), &NetworkReplyHandler::finished);

    // The null reply is refused before the handler counts as started, so the same handler can
    // still take a reply below.
    handler->startAndDeleteLater(nullptr, 1000);
    QCOMPARE(capture.texts(QtCriticalMsg), QStringList({ "Invalid argument: networkReply == nullptr" }));

    QPointer<FakeNetworkReply> first = new FakeNetworkReply(request);
    // Owned by the test, since the handler refuses it and so doesn't delete it; the first reply
    // goes with the handler.
    auto second = std::make_unique<FakeNetworkReply>(request);
    handler->startAndDeleteLater(first, 60000);
    handler->startAndDeleteLater(second.get(), 60000);
    QCOMPARE(capture.texts(QtCriticalMsg).size(), 2);
    QCOMPARE(capture.texts(QtCriticalMsg).at(1), QStringLiteral("NetworkReplyHandler::setNetworkReply already called"));

    // Neither misuse started anything: the handler still waits for its first reply.
    QTest::qWait(20);
    // A deletion asked for by either misuse would have been carried out while the event loop ran.
    QVERIFY(!handler.isNull());
    // The refused reply was not connected, so its end gives no result.
    second->finishWith("ignored");
    QCOMPARE(spy.size(), 0);
    first->finishWith("data");
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray("data"));
    QTRY_VERIFY_WITH_TIMEOUT(handler.isNull(), 1000);
    QVERIFY(first.isNull());
}

void tst_NetworkReplyHandler::endlessReplyIsCutAtItsLimit()
{
    // A reply without a length that never ends: it is read as it comes and
    // cut off at the request's own limit, long before the time-out.
    LogCapture capture;
    QNetworkRequest request(QUrl(QStringLiteral("http://h.example/p")));
    QPointer<FakeNetworkReply> reply = new FakeNetworkReply(request);
    QPointer<NetworkReplyHandler> handler = new NetworkReplyHandler;
    // Set before the start, so that it holds from the first bytes on.
    handler->setMaxReplyBytes(1000);
    QSignalSpy spy(handler.data(), &NetworkReplyHandler::finished);
    handler->startAndDeleteLater(reply, 60000);
    // 600 of 1000 bytes: under the limit, so the handler goes on waiting.
    reply->arrive(QByteArray(600, 'x'));
    QCOMPARE(spy.size(), 0);
    // The running total is now 1200, over 1000. The result comes within this call, without waiting
    // for the reply's end.
    reply->arrive(QByteArray(600, 'x'));
    QCOMPARE(spy.size(), 1);
    // The bytes already read are dropped, so the caller gets no partial body.
    QCOMPARE(spy.at(0).at(0).toByteArray(), QByteArray());
    QCOMPARE(spy.at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::UnknownContentError);
    // Giving up on the data isn't enough: the transfer itself must be stopped, or it would go on
    // without end.
    QVERIFY(reply->isAborted());
    // The size named is what had arrived when the limit was passed, hence "or more".
    QCOMPARE(capture.texts(QtCriticalMsg),
        QStringList { "Reply refused, 1200 bytes or more where at most 1000 are taken: "
                      "QNetworkReply[request=QNetworkRequest[url=http://h.example/p]]" });
    QTRY_VERIFY_WITH_TIMEOUT(handler.isNull(), 1000);
    QVERIFY(reply.isNull());
}

TALVORA_TEST_CLASS(tst_NetworkReplyHandler)
#include "tst_networkreplyhandler.moc"
