#include "qtaux_network/limitedhttpreply.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networkutil.h"

#include "test_support/logcapture.h"
#include "test_support/loopbackpeer.h"
#include "test_support/testrunner.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

namespace {

/// Answers every request with the given bytes, written in pieces, and keeps
/// what the request brought.
class RawPeer : public QObject
{
public:
    explicit RawPeer(QList<QByteArray> answer)
        : m_answer(std::move(answer))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                request += socket->readAll();
                if (!request.contains("\r\n\r\n") || answered)
                    return;
                const qsizetype headEnd = request.indexOf("\r\n\r\n") + 4;
                const qsizetype length = request.mid(request.indexOf("Content-Length: ") + 16).split('\r').first().toInt();
                if (request.contains("Content-Length: ") && request.size() < headEnd + length)
                    return;
                answered = true;
                for (const QByteArray& piece : std::as_const(m_answer)) {
                    socket->write(piece);
                    socket->flush();
                }
                socket->disconnectFromHost();
            });
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path)); }

    QByteArray request;
    bool answered = false;

private:
    QTcpServer m_server;
    QList<QByteArray> m_answer;
};

/// A request with its id, whose reply's header is limited to `maxHeaderBytes`.
QNetworkRequest limitedRequest(const QUrl& url, qint64 maxHeaderBytes = NetworkUtil::DefaultMaxReplyHeaderBytes)
{
    QNetworkRequest request(url);
    NetworkUtil::setNetworkRequestId(&request);
    NetworkUtil::limitReplyHeader(&request, maxHeaderBytes);
    return request;
}

} // namespace

/// The requests that limit their reply's header run on an exchange of the
/// console's own: what it sends, how it reads every shape of answer, and that
/// a header over the limit costs no more than the limit.
class tst_LimitedHttpReply : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void postCarriesItsBodyAndHeaders();
    void refusedConnection();
    void hugeHeaderIsRefusedEarly();
};

void tst_LimitedHttpReply::answers_data()
{
    QTest::addColumn<QList<QByteArray>>("answer");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("with a length") << QList<QByteArray> { "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhel", "lo" }
                                   << int(QNetworkReply::NoError) << 200 << QByteArray("hello");
    QTest::newRow("chunked") << QList<QByteArray> { "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n",
        "2;x=y\r\nlo\r\n0\r\n\r\n" }
                             << int(QNetworkReply::NoError) << 200 << QByteArray("hello");
    QTest::newRow("until the connection closes") << QList<QByteArray> { "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhe", "llo" }
                                                 << int(QNetworkReply::NoError) << 200 << QByteArray("hello");
    QTest::newRow("interim answer first")
        << QList<QByteArray> { "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok" }
        << int(QNetworkReply::NoError) << 200 << QByteArray("ok");
    QTest::newRow("not found keeps its body") << QList<QByteArray> { "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope" }
                                              << int(QNetworkReply::ContentNotFoundError) << 404 << QByteArray("nope");
    QTest::newRow("redirect is not followed") << QList<QByteArray> { "HTTP/1.1 302 Found\r\nLocation: /other\r\nContent-Length: 0\r\n\r\n" }
                                              << int(QNetworkReply::NoError) << 302 << QByteArray();
    QTest::newRow("cut before its length") << QList<QByteArray> { "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello" }
                                           << int(QNetworkReply::RemoteHostClosedError) << 200 << QByteArray("hello");
    QTest::newRow("not HTTP") << QList<QByteArray> { "SSH-2.0-OpenSSH\r\n\r\n" } << int(QNetworkReply::ProtocolFailure) << 0
                              << QByteArray();
}

void tst_LimitedHttpReply::answers()
{
    QFETCH(QList<QByteArray>, answer);
    QFETCH(int, error);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    LogCapture quiet;
    RawPeer peer(answer);
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    const QNetworkRequest request = limitedRequest(peer.url(QStringLiteral("/x?a=1")));
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QVERIFY(qobject_cast<LimitedHttpReply*>(reply.get()));
    QByteArray received;
    connect(reply.get(), &QNetworkReply::readyRead, this, [&] { received += reply->readAll(); });
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QSignalSpy managerFinished(&manager, &QNetworkAccessManager::finished);
    QVERIFY(finished.wait(5000));
    received += reply->readAll();
    QCOMPARE(int(reply->error()), error);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    QCOMPARE(received, body);
    QVERIFY(peer.request.startsWith("GET /x?a=1 HTTP/1.1\r\nHost: 127.0.0.1:"));
    if (status == 302)
        QCOMPARE(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl(), peer.url(QStringLiteral("/other")));
    // The manager learns of the end as of any reply of its own.
    QTRY_COMPARE(managerFinished.size(), 1);
    QCOMPARE(finished.size(), 1);
}

void tst_LimitedHttpReply::postCarriesItsBodyAndHeaders()
{
    RawPeer peer({ "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok" });
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request = limitedRequest(peer.url(QStringLiteral("/command")));
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Host", "chat.example");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray("a=b&c=d")));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray("ok"));
    const QByteArray head = peer.request.left(peer.request.indexOf("\r\n\r\n") + 4);
    QVERIFY2(head.startsWith("POST /command HTTP/1.1\r\nHost: chat.example\r\n"), head.constData());
    QVERIFY(head.contains("\r\nConnection: close\r\n"));
    QVERIFY(head.contains("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
    QVERIFY(head.contains("\r\nContent-Length: 7\r\n"));
    QVERIFY(peer.request.endsWith("\r\n\r\na=b&c=d"));
}

void tst_LimitedHttpReply::refusedConnection()
{
    LogCapture quiet;
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    const QNetworkRequest request = limitedRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackPeer::closedPort())));
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
    QCOMPARE(manager.lastErrors().size(), 2);
}

void tst_LimitedHttpReply::hugeHeaderIsRefusedEarly()
{
    // 8 MB of header lines: the reply ends long before they are all there.
    QList<QByteArray> answer { "HTTP/1.1 200 OK\r\n" };
    for (int i = 0; i < 1000; ++i)
        answer.append("X-Filler: " + QByteArray(8000, 'x') + "\r\n");
    answer.append("Content-Length: 2\r\n\r\nok");
    LogCapture quiet;
    RawPeer peer(answer);
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    const QNetworkRequest request = limitedRequest(peer.url(QStringLiteral("/poll")), 64 * 1024);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QSignalSpy metaData(reply.get(), &QNetworkReply::metaDataChanged);
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->error(), QNetworkReply::ProtocolFailure);
    QCOMPARE(reply->errorString(), QStringLiteral("The reply's header is longer than 65536 bytes"));
    QCOMPARE(metaData.size(), 0);
    QCOMPARE(reply->readAll(), QByteArray());
}

TALVORA_TEST_CLASS(tst_LimitedHttpReply)
#include "tst_limitedhttpreply.moc"
