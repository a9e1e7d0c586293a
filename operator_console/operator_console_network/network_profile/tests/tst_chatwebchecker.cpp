/*
 * Tests the chat web probe in three stages: the request it builds, its verdict on a given answer,
 * and a round trip to the local test service. The first two call createRequest() and onFinished()
 * directly and send nothing; the last starts the probe and waits until the checker has deleted
 * itself. Each test takes its rows from the data function named after it, and the verdict shows in
 * whether chatWebRevived is emitted.
 */
#include "network_profile/chatwebchecker.h"

#include "chatwebs.h"
#include "fakenetworkprofileneeds.h"
#include "servicefixture.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace network_profile_impl;

namespace {

// Builds the start of a GIF: the signature, then width and height as 16-bit values, low byte
// first. A width of 1 gives the bytes 01 00, a width of 257 gives 01 01.
QByteArray gif(const QByteArray& signature, quint16 width, quint16 height)
{
    QByteArray data = signature;
    data.append(char(width & 0xff)).append(char(width >> 8)).append(char(height & 0xff)).append(char(height >> 8));
    // The explicit length is needed: without it the array would end at the first zero byte and add
    // one byte instead of three.
    return data + QByteArray("\x80\x00\x00", 3);
}

} // namespace

class tst_ChatWebChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void request_data();
    void request();
    void answer_data();
    void answer();
    void probeOfTheTestService_data();
    void probeOfTheTestService();
};

void tst_ChatWebChecker::request_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("hostHeader");
    QTest::addColumn<QString>("pathPrefix");
    QTest::addColumn<QString>("url");

    // The "acme" in each expected path is the default account name of FakeNetworkProfileNeeds.
    QTest::newRow("port 8080 is named") << 8080 << ""
                                        << ""
                                        << "http://chat.example:8080/check/acme/operator";
    QTest::newRow("port 80 is left out") << 80 << ""
                                         << ""
                                         << "http://chat.example/check/acme/operator";
    QTest::newRow("path prefix and host header") << 80 << "chat.example"
                                                 << "/node7"
                                                 << "http://chat.example/node7/check/acme/operator";
}

void tst_ChatWebChecker::request()
{
    QFETCH(int, port);
    QFETCH(QString, hostHeader);
    QFETCH(QString, pathPrefix);
    QFETCH(QString, url);

    const NetworkProfileUrlConfig cmd(QStringLiteral("chat.example"), port, hostHeader, pathPrefix, false);
    // The TLS addresses play no part: the probe is always plain HTTP.
    const NetworkProfileUrlConfig tls(QStringLiteral("secure.example"), 443, QStringLiteral("secure.example"), QString(), true);
    FakeNetworkProfileNeeds needs;
    const ChatWebChecker checker(ChatWebConfig(QStringLiteral("a"), 1, 1, cmd, cmd, tls, tls), &needs);
    // Taken before the request is built, as the lower bound for the "time" item in its query.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const QNetworkRequest request = checker.createRequest();

    // The query is left out here because its time differs from run to run; its items are checked
    // one by one below.
    QCOMPARE(request.url().toString(QUrl::RemoveQuery), url);
    const QUrlQuery query(request.url());
    QCOMPARE(query.queryItems().size(), 2);
    QCOMPARE(query.queryItems().at(0), qMakePair(QStringLiteral("connection-id"), needs.connectionId()));
    QCOMPARE(query.queryItems().at(1).first, QStringLiteral("time"));
    QVERIFY(query.queryItems().at(1).second.toLongLong() >= before);
    QList<QByteArray> headers { "Connection", "Pragma" };
    if (!hostHeader.isEmpty())
        headers << "Host";
    // Compares the whole list, so an additional header fails the test as well as a missing one.
    QCOMPARE(request.rawHeaderList(), headers);
    // Holds without a host header too, since rawHeader() returns an empty array for a header that
    // is not set.
    QCOMPARE(request.rawHeader("Host"), hostHeader.toUtf8());
}

void tst_ChatWebChecker::answer_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("revived");
    QTest::addColumn<bool>("critical");

    QTest::newRow("1 x 1 GIF89a") << gif("GIF89a", 1, 1) << int(QNetworkReply::NoError) << true << false;
    // Ten bytes: six of signature and two each for width and height, the shortest data that still
    // states the full size.
    QTest::newRow("just the size fields") << gif("GIF89a", 1, 1).left(10) << int(QNetworkReply::NoError) << true << false;
    QTest::newRow("2 x 1 GIF89a") << gif("GIF89a", 2, 1) << int(QNetworkReply::NoError) << false << false;
    QTest::newRow("1 x 2 GIF89a") << gif("GIF89a", 1, 2) << int(QNetworkReply::NoError) << false << false;
    // 257 is 0x0101, so its low byte alone reads as 1. This row catches a check that ignores the
    // high byte.
    QTest::newRow("257 x 1 GIF89a") << gif("GIF89a", 257, 1) << int(QNetworkReply::NoError) << false << false;
    // Seven bytes: the signature is right but the size is incomplete. That means no revival, yet
    // no critical message either, unlike a wrong signature.
    QTest::newRow("GIF89a cut short") << QByteArray("GIF89a\x01") << int(QNetworkReply::NoError) << false << false;
    // The size is right, so it is the signature alone that makes this answer invalid and logged.
    QTest::newRow("1 x 1 GIF87a") << gif("GIF87a", 1, 1) << int(QNetworkReply::NoError) << false << true;
    QTest::newRow("error page") << QByteArray("<html>down</html>") << int(QNetworkReply::NoError) << false << true;
    // The empty data has no GIF89a signature either, but after a network error no critical message
    // is expected.
    QTest::newRow("network error") << QByteArray() << int(QNetworkReply::ConnectionRefusedError) << false << false;
    QTest::newRow("time-out") << QByteArray() << int(QNetworkReply::TimeoutError) << false << false;
}

void tst_ChatWebChecker::answer()
{
    QFETCH(QByteArray, data);
    QFETCH(int, error);
    QFETCH(bool, revived);
    QFETCH(bool, critical);

    FakeNetworkProfileNeeds needs;
    ChatWebChecker checker(loopbackChatWeb(QStringLiteral("cw7"), 1, 1), &needs);
    QSignalSpy revivals(&checker, &ChatWebChecker::chatWebRevived);
    LogCapture log;
    // Called directly with no request sent, so that the row's bytes and error code reach the check
    // unchanged.
    checker.onFinished(data, QNetworkReply::NetworkError(error));
    QCOMPARE(revivals.count(), revived ? 1 : 0);
    if (revived)
        QCOMPARE(revivals.at(0).at(0).toString(), QStringLiteral("cw7"));
    QCOMPARE(log.texts(QtCriticalMsg).size(), critical ? 1 : 0);
    if (critical)
        QCOMPARE(
            log.texts(QtCriticalMsg).at(0), QStringLiteral("Invalid response: [pre]") + QString::fromUtf8(data) + QStringLiteral("[/pre]"));
}

void tst_ChatWebChecker::probeOfTheTestService_data()
{
    QTest::addColumn<QString>("checkReply");
    QTest::addColumn<bool>("revived");
    QTest::addColumn<bool>("invalidResponseLogged");

    QTest::newRow("1 x 1 image") << "ok" << true << false;
    QTest::newRow("2 x 1 image") << "wide" << false << false;
    QTest::newRow("GIF87a image") << "gif87a" << false << true;
    QTest::newRow("server error") << "error" << false << false;
}

void tst_ChatWebChecker::probeOfTheTestService()
{
    QFETCH(QString, checkReply);
    QFETCH(bool, revived);
    QFETCH(bool, invalidResponseLogged);

    PREPARE_SERVICE(service);
    // Must follow PREPARE_SERVICE, which resets the service before the test chooses how it replies
    // to the check.
    QVERIFY(service->control().setFaults(QJsonObject { { "check_reply", checkReply } }));
    FakeNetworkProfileNeeds needs;
    // Created without a parent and not deleted here: the checker ends its own life, and the
    // QPointer turning null is how the test sees that.
    QPointer<ChatWebChecker> checker = new ChatWebChecker(loopbackChatWeb(QStringLiteral("cw1"), 1, 1, service->port("chat_http")), &needs);
    QSignalSpy revivals(checker.data(), &ChatWebChecker::chatWebRevived);
    LogCapture log;
    checker->sendHttpRequestAndDeleteLater();
    QTRY_VERIFY_WITH_TIMEOUT(checker.isNull(), 5000); // deletes itself after its one result
    // The spy keeps what it recorded after its sender is gone, so the signals can still be counted
    // here.
    QCOMPARE(revivals.count(), revived ? 1 : 0);
    QCOMPARE(log.anyLineContains(QStringLiteral("Invalid response: [pre]GIF87a")), invalidResponseLogged);

    const QList<QJsonObject> requests = service->control().requests({ { "kind", "check" } });
    // One probe sends exactly one request, also in the rows where the reply does not revive the
    // chat web.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).value(QStringLiteral("path")).toString(), QStringLiteral("/check/acme/operator"));
    QCOMPARE(requests.at(0).value(QStringLiteral("scheme")).toString(), QStringLiteral("http"));
    QCOMPARE(ServiceFixture::queryValue(requests.at(0), QStringLiteral("connection-id")), needs.connectionId());
}

TALVORA_TEST_CLASS(tst_ChatWebChecker)
#include "tst_chatwebchecker.moc"
