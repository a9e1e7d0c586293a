#include "test_support/rawhttppeer.h"

#include <QDebug>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <memory>

#include <csignal>

namespace {

// Both members stay null when the certificate could not be made; start() checks the key for this.
struct Identity
{
    QSslCertificate certificate;
    QSslKey key;
};

/// A self-signed certificate for 127.0.0.1, made once per process with the
/// openssl command.
const Identity& identity()
{
    // A failed attempt is kept as well: later calls get the same empty identity and do not run
    // openssl again.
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

// The name is matched in any letter case. "Content-Length: 12" leaves " 12" after its first 15
// characters, which gives 12; a head without the field counts as having no body.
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

// Limits what an endless answer may queue on one socket before the pump waits for the client to
// read.
constexpr qint64 PumpHighWater = 64 * 1024;

} // namespace

RawHttpPeer::RawHttpPeer(Transport transport, QObject* parent)
    : QTcpServer(parent)
    , m_transport(transport)
{ }

bool RawHttpPeer::start()
{
    // Makes the certificate now, so that a missing openssl shows as a failed start and not as a
    // failed handshake later.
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

void RawHttpPeer::setAnswerFor(const QByteArray& pathPrefix, const QByteArray& answer, Pacing pacing, int intervalMs)
{
    // The first entry whose prefix fits is used, so a longer prefix must be added before a shorter
    // one: "/a" ahead of "/a/b" would take its requests too.
    m_pacedAnswers.append(PacedAnswer { pathPrefix, answer, pacing, intervalMs });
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

void RawHttpPeer::setServesAsSocks5(bool servesAsSocks5, const QString& user, const QString& password)
{
    // An empty user means that clients connect without credentials.
    m_servesAsSocks5 = servesAsSocks5;
    m_socksUser = user.toUtf8();
    m_socksPassword = password.toUtf8();
}

QNetworkProxy RawHttpPeer::socks5Proxy() const
{
    return QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), serverPort(), QString::fromUtf8(m_socksUser),
        QString::fromUtf8(m_socksPassword));
}

// Takes the finished SOCKS messages off the front of `in` and returns true once the tunnel is
// open. False means that bytes are still missing or that the client was refused. Each finished
// stage calls the method again, because the next message may already be in the buffer.
bool RawHttpPeer::readSocks(QSslSocket* socket, QByteArray* in)
{
    // 0: the greeting, 1: the credentials, 2: the request, 3: the tunnel.
    const int stage = socket->property("socks").toInt();
    // Unsigned, so that a length above 127 does not turn negative.
    const auto byteAt = [&](qsizetype i) { return quint8(in->at(i)); };
    switch (stage) {
    case 0: {
        // The greeting is a version, a count and that many methods: 05 01 00 has a count of 1 and
        // is whole at 3 bytes.
        if (in->size() < 2 || in->size() < 2 + byteAt(1))
            return false;
        const QByteArray methods = in->mid(2, byteAt(1));
        in->remove(0, 2 + byteAt(1));
        const char wanted = m_socksUser.isEmpty() ? '\x00' : '\x02';
        if (!methods.contains(wanted)) {
            socket->write("\x05\xff");
            socket->disconnectFromHost();
            return false;
        }
        // Appended as a single char, so the zero byte of the method without credentials is sent
        // too.
        socket->write(QByteArray("\x05") + wanted);
        socket->setProperty("socks", m_socksUser.isEmpty() ? 2 : 1);
        return readSocks(socket, in);
    }
    case 1: {
        // User "ab" with password "xyz" is 01 02 a b 03 x y z: the second length stands at index 4
        // and the message is whole at 3 + 2 + 3 = 8 bytes. The checks run in this order so that no
        // length is read before it has arrived.
        if (in->size() < 2 || in->size() < 3 + byteAt(1) || in->size() < 3 + byteAt(1) + byteAt(2 + byteAt(1)))
            return false;
        const QByteArray user = in->mid(2, byteAt(1));
        const QByteArray password = in->mid(3 + byteAt(1), byteAt(2 + byteAt(1)));
        in->remove(0, 3 + user.size() + password.size());
        socket->setProperty("socksCredentials", user + ':' + password);
        if (user != m_socksUser || password != m_socksPassword) {
            socket->write("\x01\x01");
            socket->disconnectFromHost();
            return false;
        }
        // The size is given because the text would otherwise end at its zero byte.
        socket->write(QByteArray("\x01\x00", 2));
        socket->setProperty("socks", 2);
        return readSocks(socket, in);
    }
    case 2: {
        // Five bytes reach as far as the length of a host name, which the next step reads.
        if (in->size() < 5)
            return false;
        const quint8 type = byteAt(3);
        // A host name has its length in front: "b.test" takes 1 + 6 bytes, so its port starts at
        // index 11 and the request is whole at 13 bytes.
        const qsizetype addressBytes = type == 1 ? 4 : type == 4 ? 16 : 1 + byteAt(4);
        if (in->size() < 4 + addressBytes + 2)
            return false;
        QByteArray host;
        if (type == 1)
            host = QHostAddress(qFromBigEndian<quint32>(in->constData() + 4)).toString().toLatin1();
        else if (type == 3)
            host = in->mid(5, byteAt(4));
        else
            host = "[ipv6]";
        const quint16 port = qFromBigEndian<quint16>(in->constData() + 4 + addressBytes);
        in->remove(0, 4 + addressBytes + 2);
        // Without credentials the entry starts with the blank, as in " b.test:443".
        m_socksRequests.append(socket->property("socksCredentials").toByteArray() + ' ' + host + ':' + QByteArray::number(port));
        // Reports success with an all-zero bound address. It is written before the handshake
        // starts, so the client gets it outside TLS.
        socket->write(QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10));
        socket->setProperty("socks", 3);
        if (m_transport == Transport::Tls)
            socket->startServerEncryption();
        return true;
    }
    default:
        return true;
    }
}

QSslConfiguration RawHttpPeer::clientConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the whole list: a client with this configuration accepts no other authority,
    // whereas DefaultTrust adds the certificate to the existing ones.
    configuration.setCaCertificates({ identity().certificate });
    return configuration;
}

RawHttpPeer::DefaultTrust::DefaultTrust()
    : m_previous(QSslConfiguration::defaultConfiguration())
{
    QSslConfiguration trusting = m_previous;
    trusting.addCaCertificates(clientConfiguration().caCertificates());
    QSslConfiguration::setDefaultConfiguration(trusting);
}

RawHttpPeer::DefaultTrust::~DefaultTrust()
{
    // Puts back the configuration saved at construction, so objects of this type must end in the
    // reverse order of their making.
    QSslConfiguration::setDefaultConfiguration(m_previous);
}

void RawHttpPeer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Counted before the silent case, so connections that never get an answer are included.
    ++m_connectionCount;
    if (m_silentConnections > 0) {
        // Read nothing, answer nothing: the client's handshake or request
        // waits in the socket's buffers until it gives up.
        --m_silentConnections;
        socket->setReadBufferSize(1);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        return;
    }
    socket->setLocalCertificate(identity().certificate);
    socket->setPrivateKey(identity().key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // A proxy client speaks in plain first; its TLS starts only when the tunnel is open.
    if (m_transport == Transport::Tls && !m_servesAsProxy && !m_servesAsSocks5)
        socket->startServerEncryption();
}

void RawHttpPeer::onReadyRead(QSslSocket* socket)
{
    QByteArray in = socket->property("in").toByteArray() + socket->readAll();
    if (m_servesAsSocks5 && socket->property("socks").toInt() < 3) {
        const bool tunnelled = readSocks(socket, &in);
        socket->setProperty("in", in);
        // Over TLS, what follows comes once the handshake is through.
        if (!tunnelled || m_transport == Transport::Tls)
            return;
    }
    // A second round is needed when the request arrived together with the CONNECT before it.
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
            // An answer that opens no tunnel is the last one on this connection.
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
        // The request is recorded and answered only when its whole body is here.
        if (in.size() < head.size() + length)
            break;
        m_requestHeads.append(head);
        m_lastBody = in.mid(head.size(), length);
        // Whatever follows the first request is dropped, as the connection gets no second answer.
        in.clear();
        socket->setProperty("answered", true);
        if (!answerPaced(socket, head))
            answer(socket, m_answer, m_answerEndless);
        return;
    }
    // Also overwrites the stored pieces of a CONNECT that has been handled, which would otherwise
    // be read again with the next bytes.
    socket->setProperty("in", in);
}

void RawHttpPeer::answer(QSslSocket* socket, const QByteArray& bytes, bool endless)
{
    socket->write(bytes);
    if (!endless) {
        // Written whole, then closed: the close follows the last byte at once.
        close(socket);
        return;
    }
    // Either signal tells that the queue has drained a little, in plain or under TLS, and the pump
    // fills it up again.
    connect(socket, &QSslSocket::bytesWritten, socket, [socket] { pumpHeaderLines(socket); });
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket] { pumpHeaderLines(socket); });
    pumpHeaderLines(socket);
}

void RawHttpPeer::close(QSslSocket* socket)
{
    // An orderly disconnect over TLS first sends the closing message of the session, which this
    // setting is there to leave out.
    if (!m_closesWithoutTlsShutdown || !socket->isEncrypted()) {
        socket->disconnectFromHost();
        return;
    }
    // Once every byte is with the system, the socket is closed under the
    // TLS session: the client sees the end of the connection and nothing else.
    const auto closeWhenWritten = [socket] {
        if (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0)
            socket->abort();
    };
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, closeWhenWritten);
    // The queue may be empty already, and then no further signal would come.
    closeWhenWritten();
}

void RawHttpPeer::pumpHeaderLines(QSslSocket* socket)
{
    // No more than a little at a time in this process, which the tests measure.
    qint64 lineNumber = socket->property("lines").toLongLong();
    // A batch of 16 lines is about 16 KB, so the queue stays near 80 KB at most. The state check
    // ends the loop when the client has gone.
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() + socket->encryptedBytesToWrite() < PumpHighWater) {
        QByteArray lines;
        for (int i = 0; i < 16; ++i)
            lines += "X-Filler-" + QByteArray::number(++lineNumber) + ": " + QByteArray(1000, 'x') + "\r\n";
        socket->write(lines);
    }
    // Numbering goes on in the next call, so no header name repeats within an answer.
    socket->setProperty("lines", lineNumber);
}

bool RawHttpPeer::answerPaced(QSslSocket* socket, const QByteArray& head)
{
    // Through a plain proxy the target is a whole address.
    const QByteArray path = QUrl::fromEncoded(head.split(' ').value(1)).path(QUrl::FullyEncoded).toLatin1();
    for (const PacedAnswer& paced : std::as_const(m_pacedAnswers)) {
        if (!path.startsWith(paced.pathPrefix))
            continue;
        if (paced.pacing == Pacing::EndlessFiller) {
            socket->write(paced.answer);
            connect(socket, &QSslSocket::bytesWritten, socket, [socket] { pumpFiller(socket); });
            connect(socket, &QSslSocket::encryptedBytesWritten, socket, [socket] { pumpFiller(socket); });
            pumpFiller(socket);
            return true;
        }
        auto* timer = new QTimer(socket);
        auto written = std::make_shared<qsizetype>(0);
        // Holds its own copy of the answer, since the timer goes on after this method has
        // returned. As a child of the socket, the timer ends with it.
        connect(timer, &QTimer::timeout, socket, [socket, timer, written, answer = paced.answer] {
            if (*written >= answer.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(answer.mid((*written)++, 1));
        });
        timer->start(paced.intervalMs);
        return true;
    }
    return false;
}

// Like pumpHeaderLines(), but with body bytes in blocks of 16 KB: a block is added only below 64
// KB, so less than 80 KB wait at a time.
void RawHttpPeer::pumpFiller(QSslSocket* socket)
{
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() + socket->encryptedBytesToWrite() < PumpHighWater)
        socket->write(QByteArray(16 * 1024, 'x'));
}
