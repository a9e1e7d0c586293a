#include "qtaux_network/limitedhttpreply.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace {

bool isHttpProxy(const QNetworkProxy& proxy)
{
    return proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy;
}

QNetworkReply::NetworkError errorOfSocket(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError:
        return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace

LimitedHttpReply::LimitedHttpReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, const QByteArray& body,
    const QNetworkProxy& proxy, qint64 maxHeaderBytes, QObject* parent)
    : QNetworkReply(parent)
    , m_body(body)
    , m_maxHeaderBytes(maxHeaderBytes)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    open(QIODevice::ReadOnly);
    start(proxy);
}

LimitedHttpReply::~LimitedHttpReply() = default;

void LimitedHttpReply::start(const QNetworkProxy& proxy)
{
    const QUrl target = request().url();
    const bool secure = target.scheme() == QLatin1String("https");
    if (!secure && target.scheme() != QLatin1String("http")) {
        // As Qt does, after the caller has connected to the reply.
        QTimer::singleShot(
            0, this, [this] { fail(ProtocolUnknownError, QStringLiteral("Protocol \"%1\" is unknown").arg(this->url().scheme())); });
        return;
    }
    const quint16 port = quint16(target.port(secure ? 443 : 80));
    if (secure) {
        auto* socket = new QSslSocket(this);
        socket->setReadBufferSize(SocketBufferBytes);
        socket->setSslConfiguration(request().sslConfiguration());
        socket->setPeerVerifyName(target.host());
        socket->setProxy(proxy);
        connect(socket, &QSslSocket::encrypted, this, [this] {
            writeRequest();
            Q_EMIT encrypted();
        });
        connect(socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) { Q_EMIT sslErrors(errors); });
        m_socket = socket;
        connect(m_socket, &QAbstractSocket::readyRead, this, &LimitedHttpReply::onReadyRead);
        connect(m_socket, &QAbstractSocket::disconnected, this, &LimitedHttpReply::onDisconnected);
        connect(m_socket, &QAbstractSocket::errorOccurred, this, &LimitedHttpReply::onSocketError);
        socket->connectToHostEncrypted(target.host(), port);
        return;
    }
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(SocketBufferBytes);
    connect(m_socket, &QAbstractSocket::connected, this, &LimitedHttpReply::writeRequest);
    connect(m_socket, &QAbstractSocket::readyRead, this, &LimitedHttpReply::onReadyRead);
    connect(m_socket, &QAbstractSocket::disconnected, this, &LimitedHttpReply::onDisconnected);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &LimitedHttpReply::onSocketError);
    if (isHttpProxy(proxy)) {
        // A plain request goes to an HTTP proxy whole, in absolute form.
        m_absoluteForm = true;
        m_plainProxy = proxy;
        m_socket->setProxy(QNetworkProxy::NoProxy);
        m_socket->connectToHost(proxy.hostName(), proxy.port());
        return;
    }
    m_socket->setProxy(proxy);
    m_socket->connectToHost(target.host(), port);
}

void LimitedHttpReply::writeRequest()
{
    const QNetworkRequest& req = request();
    const QUrl url = req.url();
    const bool post = operation() == QNetworkAccessManager::PostOperation;
    QByteArray target
        = m_absoluteForm ? url.toEncoded(QUrl::RemoveFragment | QUrl::RemoveUserInfo) : url.path(QUrl::FullyEncoded).toLatin1();
    if (!m_absoluteForm) {
        if (target.isEmpty())
            target = "/";
        if (url.hasQuery())
            target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    }
    QByteArray head = (post ? QByteArray("POST ") : QByteArray("GET ")) + target + " HTTP/1.1\r\n";
    const bool defaultPort = url.port() == -1 || url.port() == (url.scheme() == QLatin1String("https") ? 443 : 80);
    QByteArray host = req.rawHeader("Host");
    if (host.isEmpty())
        host = QUrl::toAce(url.host()) + (defaultPort ? QByteArray() : ':' + QByteArray::number(url.port()));
    head += "Host: " + host + "\r\n";
    bool hasConnection = false;
    for (const QByteArray& name : req.rawHeaderList()) {
        if (name.compare("Host", Qt::CaseInsensitive) == 0 || name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            continue;
        hasConnection = hasConnection || name.compare("Connection", Qt::CaseInsensitive) == 0;
        head += name + ": " + req.rawHeader(name) + "\r\n";
    }
    if (!hasConnection)
        head += "Connection: close\r\n";
    if (!req.hasRawHeader("User-Agent"))
        head += "User-Agent: Mozilla/5.0\r\n";
    if (m_absoluteForm && !m_plainProxy.user().isEmpty())
        head += "Proxy-Authorization: Basic " + (m_plainProxy.user() + u':' + m_plainProxy.password()).toUtf8().toBase64() + "\r\n";
    if (post)
        head += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
    m_phase = Phase::Head;
    m_socket->write(head + "\r\n" + m_body);
    if (post)
        Q_EMIT uploadProgress(m_body.size(), m_body.size());
}

void LimitedHttpReply::onReadyRead()
{
    m_isReadScheduled = false;
    if (m_phase == Phase::Done)
        return;
    // A piece a turn: a server that sends without pause gets no more of the
    // event loop than one that pauses.
    m_in += m_socket->read(ReadPieceBytes);
    QPointer<LimitedHttpReply> self(this);
    if (m_phase == Phase::Head && !readHead())
        return;
    if (self && m_phase == Phase::Body)
        readBody();
    if (self && m_phase != Phase::Done && m_socket->bytesAvailable() > 0 && !m_isReadScheduled) {
        m_isReadScheduled = true;
        QTimer::singleShot(0, this, &LimitedHttpReply::onReadyRead);
    }
}

bool LimitedHttpReply::readHead()
{
    for (;;) {
        const qsizetype end = m_in.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_in.size() > m_maxHeaderBytes)
                fail(ProtocolFailure, QStringLiteral("The reply's header is longer than %1 bytes").arg(m_maxHeaderBytes));
            return false;
        }
        if (end > m_maxHeaderBytes) {
            fail(ProtocolFailure, QStringLiteral("The reply's header is longer than %1 bytes").arg(m_maxHeaderBytes));
            return false;
        }
        const QList<QByteArray> lines = m_in.left(end).split('\n');
        m_in.remove(0, end + 4);
        const QList<QByteArray> status = lines.first().trimmed().split(' ');
        bool ok = false;
        const int code = status.value(1).toInt(&ok);
        if (!status.first().startsWith("HTTP/1.") || !ok) {
            fail(ProtocolFailure, QStringLiteral("Invalid reply from %1").arg(url().host()));
            return false;
        }
        // An interim answer such as 100 Continue comes before the real one.
        if (code >= 100 && code < 200)
            continue;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            const QByteArray before = rawHeader(name);
            setRawHeader(name, before.isEmpty() ? value : before + ", " + value);
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                m_contentLength = value.toLongLong();
            if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0 && value.toLower().contains("chunked"))
                m_chunked = true;
        }
        const QByteArray reason = status.mid(2).join(' ');
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, code);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QString::fromLatin1(reason));
        if (code >= 300 && code < 400 && hasRawHeader("Location"))
            setAttribute(QNetworkRequest::RedirectionTargetAttribute, url().resolved(QUrl::fromEncoded(rawHeader("Location"))));
        const NetworkError error = errorOfStatus(code);
        if (error != NoError) {
            setError(error,
                QStringLiteral("Error transferring %1 - server replied: %2")
                    .arg(url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery), QString::fromLatin1(reason)));
        }
        const bool noBody = code == 204 || code == 304 || operation() == QNetworkAccessManager::HeadOperation;
        if (noBody || (!m_chunked && m_contentLength == 0))
            m_contentLength = 0;
        m_phase = Phase::Body;
        QPointer<LimitedHttpReply> self(this);
        Q_EMIT metaDataChanged();
        if (self && m_phase == Phase::Body && !m_chunked && m_contentLength == 0)
            finish();
        return self && m_phase == Phase::Body;
    }
}

void LimitedHttpReply::readBody()
{
    QPointer<LimitedHttpReply> self(this);
    if (!m_chunked) {
        const qint64 wanted = m_contentLength < 0 ? m_in.size() : qMin<qint64>(m_in.size(), m_contentLength - m_received);
        if (wanted > 0)
            pass(m_in.left(wanted));
        if (!self)
            return;
        m_in.clear();
        if (m_phase == Phase::Body && m_contentLength >= 0 && m_received >= m_contentLength)
            finish();
        return;
    }
    while (self && m_phase == Phase::Body) {
        if (m_chunkLeft < 0) {
            const qsizetype lineEnd = m_in.indexOf("\r\n");
            if (lineEnd < 0) {
                if (m_in.size() > m_maxHeaderBytes)
                    fail(ProtocolFailure, QStringLiteral("Invalid chunk in the reply from %1").arg(url().host()));
                return;
            }
            bool ok = false;
            const qint64 size = m_in.left(lineEnd).split(';').first().trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0) {
                fail(ProtocolFailure, QStringLiteral("Invalid chunk in the reply from %1").arg(url().host()));
                return;
            }
            m_in.remove(0, lineEnd + 2);
            if (size == 0) {
                // Whatever trailer follows is of no interest.
                finish();
                return;
            }
            m_chunkLeft = size;
        }
        if (m_chunkLeft > 0) {
            const qint64 wanted = qMin<qint64>(m_in.size(), m_chunkLeft);
            if (wanted == 0)
                return;
            const QByteArray piece = m_in.left(wanted);
            m_in.remove(0, wanted);
            m_chunkLeft -= wanted;
            pass(piece);
            continue;
        }
        // The line end after the chunk's data.
        if (m_in.size() < 2)
            return;
        m_in.remove(0, 2);
        m_chunkLeft = -1;
    }
}

void LimitedHttpReply::pass(const QByteArray& piece)
{
    m_readable += piece;
    m_received += piece.size();
    QPointer<LimitedHttpReply> self(this);
    Q_EMIT readyRead();
    if (self)
        Q_EMIT downloadProgress(m_received, m_contentLength);
}

void LimitedHttpReply::onDisconnected()
{
    // A reply without a length ends with its connection.
    if (m_phase == Phase::Body && !m_chunked && m_contentLength < 0)
        finish();
    else if (m_phase != Phase::Done)
        fail(RemoteHostClosedError, QStringLiteral("Connection closed"));
}

void LimitedHttpReply::onSocketError()
{
    if (m_phase == Phase::Done)
        return;
    const QAbstractSocket::SocketError error = m_socket->error();
    if (error == QAbstractSocket::RemoteHostClosedError) {
        onDisconnected();
        return;
    }
    fail(errorOfSocket(error), m_socket->errorString());
}

void LimitedHttpReply::abort()
{
    fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void LimitedHttpReply::fail(NetworkError error, const QString& text)
{
    if (m_phase == Phase::Done)
        return;
    m_phase = Phase::Done;
    setError(error, text);
    if (m_socket)
        m_socket->abort();
    QPointer<LimitedHttpReply> self(this);
    Q_EMIT errorOccurred(error);
    if (!self)
        return;
    setFinished(true);
    Q_EMIT finished();
}

void LimitedHttpReply::finish()
{
    if (m_phase == Phase::Done)
        return;
    m_phase = Phase::Done;
    if (m_socket)
        m_socket->abort();
    QPointer<LimitedHttpReply> self(this);
    if (this->error() != NoError) {
        Q_EMIT errorOccurred(this->error());
        if (!self)
            return;
    }
    setFinished(true);
    Q_EMIT finished();
}

qint64 LimitedHttpReply::readData(char* data, qint64 maxSize)
{
    if (m_readable.isEmpty())
        return m_phase == Phase::Done ? -1 : 0;
    const qint64 n = qMin<qint64>(maxSize, m_readable.size());
    memcpy(data, m_readable.constData(), size_t(n));
    m_readable.remove(0, n);
    return n;
}

void LimitedHttpReply::sslConfigurationImplementation(QSslConfiguration& configuration) const
{
    if (auto* socket = qobject_cast<QSslSocket*>(m_socket))
        configuration = socket->sslConfiguration();
}

void LimitedHttpReply::ignoreSslErrorsImplementation(const QList<QSslError>& errors)
{
    if (auto* socket = qobject_cast<QSslSocket*>(m_socket))
        socket->ignoreSslErrors(errors);
}

QNetworkReply::NetworkError LimitedHttpReply::errorOfStatus(int status)
{
    // The mapping of Qt's own HTTP replies.
    switch (status) {
    case 400:
        return ProtocolInvalidOperationError;
    case 401:
        return AuthenticationRequiredError;
    case 403:
        return ContentAccessDenied;
    case 404:
        return ContentNotFoundError;
    case 405:
        return ContentOperationNotPermittedError;
    case 407:
        return ProxyAuthenticationRequiredError;
    case 409:
        return ContentConflictError;
    case 410:
        return ContentGoneError;
    case 418:
        return ProtocolInvalidOperationError;
    case 500:
        return InternalServerError;
    case 501:
        return OperationNotImplementedError;
    case 503:
        return ServiceUnavailableError;
    default:
        if (status > 500)
            return UnknownServerError;
        if (status >= 400)
            return UnknownContentError;
        return NoError;
    }
}
