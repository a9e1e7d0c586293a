// libFuzzer entry for the reading of HTTP replies: a loopback peer answers
// the console's request with the input and closes, and the reply must end
// once, whole or refused, without a crash, a hang or a sanitizer report, and
// never as a success with a status that is not one, a redirect, or a body
// other than its length.

#include "qtaux_network/limitedhttpreply.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void violated(const char* what)
{
    std::fprintf(stderr, "HTTP reply invariant violated: %s\n", what);
    std::abort();
}

/// Answers every request with the current input, then closes.
class Peer : public QTcpServer
{
public:
    QByteArray answer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            if (socket->property("answered").toBool())
                return;
            // The head, and a small POST body with it.
            if (!socket->peek(1 << 16).contains("\r\n\r\n"))
                return;
            socket->setProperty("answered", true);
            socket->write(answer);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
};

Peer* peer()
{
    static int argc = 1;
    static char name[] = "fuzz_httpreply";
    static char* argv[] = { name, nullptr };
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    static Peer* made = [] {
        auto* p = new Peer;
        if (!p->listen(QHostAddress::LocalHost))
            violated("the peer cannot listen");
        return p;
    }();
    (void)application;
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the header's limit, the second a GET or a POST.
    const qint64 maxHeaderBytes = (data[0] & 0x40) ? 256 : 64 * 1024;
    const bool post = data[1] & 1;
    Peer* server = peer();
    server->answer = QByteArray(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/poll").arg(server->serverPort())));
    QBuffer form;
    form.setData("a=b");
    form.open(QIODevice::ReadOnly);
    auto* reply = new LimitedHttpReply(post ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation, request,
        post ? &form : nullptr, QNetworkProxy(QNetworkProxy::NoProxy), maxHeaderBytes, nullptr);
    QByteArray body;
    int finishes = 0;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] { body += reply->readAll(); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        ++finishes;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, [] { violated("no end within 5 s of the close"); });
    loop.exec();
    QCoreApplication::processEvents();
    body += reply->readAll();
    if (finishes != 1)
        violated("not ended exactly once");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError) {
        if (status < 200 || status > 599)
            violated("a success without a final status");
        if (status >= 300 && status < 400 && status != 304)
            violated("a redirect taken for an answer");
        bool known = false;
        const qint64 length = reply->rawHeader("Content-Length").toLongLong(&known);
        if (known && status != 204 && status != 304 && !reply->hasRawHeader("Transfer-Encoding") && body.size() != length)
            violated("a body other than its length");
    } else if (reply->error() == QNetworkReply::InsecureRedirectError && !body.isEmpty()) {
        violated("a redirect's body passed on");
    }
    delete reply;
    return 0;
}
