#include "test_support/rawhttppeer.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>

#include <memory>

#include <csignal>

namespace {

struct Identity
{
    QSslCertificate certificate;
    QSslKey key;
};

/// A self-signed certificate for 127.0.0.1, made once per process with the
/// openssl command.
const Identity& identity()
{
    static const Identity made = [] {
        Identity result;
        QTemporaryDir dir;
        if (!dir.isValid())
            return result;
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"),
            { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1") });
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            qWarning().noquote() << "openssl failed:" << openssl.readAll();
            return result;
        }
        QFile keyFile(key);
        QFile certFile(cert);
        if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
            return result;
        result.key = QSslKey(keyFile.readAll(), QSsl::Ec);
        result.certificate = QSslCertificate(certFile.readAll());
        return result;
    }();
    return made;
}

qint64 requestBodyLength(const QByteArray& head)
{
    for (const QByteArray& line : head.split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            return line.mid(15).trimmed().toLongLong();
    }
    return 0;
}

/// A whole 200 answer; anything else ends the connection.
bool opensTunnel(const QByteArray& answer)
{
    return (answer.startsWith("HTTP/1.1 200") || answer.startsWith("HTTP/1.0 200"))
        && (answer.endsWith("\r\n\r\n") || answer.endsWith("\n\n"));
}

constexpr qint64 PumpHighWater = 64 * 1024;

} // namespace

RawHttpPeer::RawHttpPeer(Transport transport, QObject* parent)
    : QTcpServer(parent)
    , m_transport(transport)
{ }

bool RawHttpPeer::start()
{
    if (m_transport == Transport::Tls && identity().key.isNull())
        return false;
    // A client may close while an answer is still being written: the write
    // fails, and must not end the test process.
    ::signal(SIGPIPE, SIG_IGN);
    return listen(QHostAddress::LocalHost);
}

void RawHttpPeer::setEndlessAnswer(const QByteArray& prefix)
{
    m_answer = prefix;
    m_answerEndless = true;
}

void RawHttpPeer::setConnectAnswer(const QByteArray& answer, bool endless)
{
    m_connectAnswer = answer;
    m_connectEndless = endless;
}

QUrl RawHttpPeer::url(const QString& pathAndQuery) const
{
    const QString scheme = m_transport == Transport::Tls ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(serverPort()).arg(pathAndQuery));
}

QNetworkProxy RawHttpPeer::proxy() const
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), serverPort());
}

QSslConfiguration RawHttpPeer::clientConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({ identity().certificate });
    return configuration;
}

void RawHttpPeer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(identity().certificate);
    socket->setPrivateKey(identity().key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    if (m_transport == Transport::Tls && !m_servesAsProxy)
        socket->startServerEncryption();
}

void RawHttpPeer::onReadyRead(QSslSocket* socket)
{
    QByteArray in = socket->property("in").toByteArray() + socket->readAll();
    for (;;) {
        if (socket->property("answered").toBool())
            return;
        const qsizetype headEnd = in.indexOf("\r\n\r\n");
        if (headEnd < 0)
            break;
        const QByteArray head = in.left(headEnd + 4);
        if (head.startsWith("CONNECT ") && !socket->property("tunneled").toBool()) {
            m_requestHeads.append(head);
            in.remove(0, head.size());
            socket->setProperty("tunneled", true);
            if (m_connectEndless || !opensTunnel(m_connectAnswer)) {
                socket->setProperty("answered", true);
                answer(socket, m_connectAnswer, m_connectEndless);
                return;
            }
            socket->write(m_connectAnswer);
            if (m_transport == Transport::Tls)
                socket->startServerEncryption();
            continue;
        }
        const qint64 length = requestBodyLength(head);
        if (in.size() < head.size() + length)
            break;
        m_requestHeads.append(head);
        m_lastBody = in.mid(head.size(), length);
        in.clear();
        socket->setProperty("answered", true);
        answer(socket, m_answer, m_answerEndless);
        return;
    }
    socket->setProperty("in", in);
}

void RawHttpPeer::answer(QSslSocket* socket, const QByteArray& bytes, bool endless)
{
    socket->write(bytes);
    if (!endless) {
        // Written whole, then closed: the close follows the last byte at once.
        socket->disconnectFromHost();
        return;
    }
    connect(socket, &QSslSocket::bytesWritten, socket, [socket] { pumpHeaderLines(socket); });
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket] { pumpHeaderLines(socket); });
    pumpHeaderLines(socket);
}

void RawHttpPeer::pumpHeaderLines(QSslSocket* socket)
{
    // No more than a little at a time in this process, which the tests measure.
    qint64 lineNumber = socket->property("lines").toLongLong();
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() + socket->encryptedBytesToWrite() < PumpHighWater) {
        QByteArray lines;
        for (int i = 0; i < 16; ++i)
            lines += "X-Filler-" + QByteArray::number(++lineNumber) + ": " + QByteArray(1000, 'x') + "\r\n";
        socket->write(lines);
    }
    socket->setProperty("lines", lineNumber);
}
