/*
 * Checks which error code and error text the response job reports for HTTP answers and for a
 * refused connection. Each row of the data table becomes a canned answer that a loopback peer
 * gives to a real POST; the job watches the reply, and its results are compared after finished()
 * and once more after the reply is destroyed. The expected text "<network>" is a marker, swapped
 * at run time for the reply's own errorString().
 */
#include "web_api/webapiresponsejob.h"

#include "test_support/loopbackpeer.h"
#include "test_support/testrunner.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class tst_WebApiResponseJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorText_data();
    void errorText();
    void refusedConnectionGivesTheNetworkText();
};

namespace {

struct Response
{
    int status;
    QByteArray reason;
    QByteArray contentType;
    QByteArray body;
};

Response httpResponse(int status, const QByteArray& reason, const QByteArray& contentType, const QByteArray& body)
{
    return Response { status, reason, contentType, body };
}

} // namespace

// Lets QVariant carry the struct, which addColumn() and QFETCH need. The macro specialises a Qt
// template, so it has to stand at global scope, after the unnamed namespace.
Q_DECLARE_METATYPE(Response)

void tst_WebApiResponseJob::errorText_data()
{
    QTest::addColumn<Response>("response");
    QTest::addColumn<int>("expectedError");
    QTest::addColumn<QString>("expectedText"); // "<network>": the reply's own text

    const QByteArray json = "application/json";
    QTest::newRow("failure with errorDescription")
        << httpResponse(403, "Forbidden", json, R"({"errorDescription":"x"})") << int(QNetworkReply::ContentAccessDenied) << "x";
    QTest::newRow("failure with an HTML body") << httpResponse(500, "Internal Server Error", "text/html", "<html><body>Oops</body></html>")
                                               << int(QNetworkReply::InternalServerError) << "<network>";
    // The member exists, so its value is used, but toString() of the number 5 is an empty string:
    // the expected text is empty, not the network's.
    QTest::newRow("errorDescription not a string")
        << httpResponse(400, "Bad Request", json, R"({"errorDescription":5})") << int(QNetworkReply::ProtocolInvalidOperationError) << "";
    QTest::newRow("empty object") << httpResponse(404, "Not Found", json, "{}") << int(QNetworkReply::ContentNotFoundError) << "<network>";
    QTest::newRow("object without the member") << httpResponse(404, "Not Found", json, R"({"error":"x"})")
                                               << int(QNetworkReply::ContentNotFoundError) << "<network>";
    // object() of a document that holds an array is an empty object, so the job falls back to the
    // network text although the array contains the member's name as an element.
    QTest::newRow("array") << httpResponse(404, "Not Found", json, R"(["errorDescription"])") << int(QNetworkReply::ContentNotFoundError)
                           << "<network>";
    // With NoError the body is never parsed, so the description in it must not show up as an error
    // text.
    QTest::newRow("success with an error-looking body")
        << httpResponse(200, "OK", json, R"({"errorDescription":"x"})") << int(QNetworkReply::NoError) << "";
}

void tst_WebApiResponseJob::errorText()
{
    QFETCH(Response, response);
    QFETCH(int, expectedError);
    QFETCH(QString, expectedText);

    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    peer.setResponse(response.status, response.reason, response.body, response.contentType);
    QVERIFY(peer.listen());
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.post(QNetworkRequest(peer.url(QStringLiteral("/api/x"))), QByteArray("a=b")));
    WebApiResponseJob job(reply.get());
    // The spy is attached before the event loop runs again, so the signal cannot slip past it; for
    // the same reason the job is still unfinished in the next check.
    QSignalSpy finished(&job, &WebApiResponseJob::finished);
    QVERIFY(!job.isFinished());
    QCOMPARE(job.networkError(), QNetworkReply::NoError);

    QVERIFY(finished.wait(test_time::scaled(10000)));
    QCOMPARE(finished.size(), 1);
    QVERIFY(job.isFinished());
    QCOMPARE(int(job.networkError()), expectedError);
    if (expectedText == QLatin1String("<network>")) {
        QVERIFY(!reply->errorString().isEmpty());
        expectedText = reply->errorString();
    }
    QCOMPARE(job.errorString(), expectedText);

    // The reply goes with its manager; the job keeps what it learnt.
    reply.reset();
    // The job's pointer to the reply is null from here on, so these values can come only from what
    // the job stored when it finished.
    QVERIFY(job.isFinished());
    QCOMPARE(int(job.networkError()), expectedError);
    QCOMPARE(job.errorString(), expectedText);
}

void tst_WebApiResponseJob::refusedConnectionGivesTheNetworkText()
{
    const quint16 port = LoopbackPeer::closedPort();
    QVERIFY(port != 0);

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(
        manager.post(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))), QByteArray()));
    WebApiResponseJob job(reply.get());
    QSignalSpy finished(&job, &WebApiResponseJob::finished);
    QVERIFY(finished.wait(test_time::scaled(10000)));
    QCOMPARE(job.networkError(), QNetworkReply::ConnectionRefusedError);
    // A refused connection brings no body to parse, which leaves the reply's own text as the job's
    // error string.
    QCOMPARE(job.errorString(), reply->errorString());
}

TALVORA_TEST_CLASS(tst_WebApiResponseJob)
#include "tst_webapiresponsejob.moc"
