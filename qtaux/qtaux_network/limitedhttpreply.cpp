#include "qtaux_network/limitedhttpreply.h"

#include <QHash>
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
    , m_parser(maxHeaderBytes, operation == QNetworkAccessManager::HeadOperation)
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
        connect(socket, &QSslSocket::encrypted, this, [this] {
            writeRequest();
            Q_EMIT encrypted();
        });
        connect(socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) { Q_EMIT sslErrors(errors); });
        m_socket = socket;
        connect(m_socket, &QAbstractSocket::readyRead, this, &LimitedHttpReply::onReadyRead);
        connect(m_socket, &QAbstractSocket::disconnected, this, &LimitedHttpReply::onDisconnected);
        connect(m_socket, &QAbstractSocket::errorOccurred, this, &LimitedHttpReply::onSocketError);
        if (proxy.type() == QNetworkProxy::HttpProxy) {
            // The tunnel is opened here rather than by the socket, which would
            // read the proxy's answer whole, however long.
            m_httpProxy = proxy;
            socket->setProxy(QNetworkProxy::NoProxy);
            connect(socket, &QAbstractSocket::connected, this, &LimitedHttpReply::writeConnect);
            socket->connectToHost(proxy.hostName(), proxy.port());
            return;
        }
        socket->setProxy(proxy);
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
        m_httpProxy = proxy;
        m_socket->setProxy(QNetworkProxy::NoProxy);
        m_socket->connectToHost(proxy.hostName(), proxy.port());
        return;
    }
    m_socket->setProxy(proxy);
    m_socket->connectToHost(target.host(), port);
}

QByteArray LimitedHttpReply::proxyAuthorization() const
{
    if (m_httpProxy.user().isEmpty())
        return QByteArray();
    return "Proxy-Authorization: Basic " + (m_httpProxy.user() + u':' + m_httpProxy.password()).toUtf8().toBase64() + "\r\n";
}

void LimitedHttpReply::writeConnect()
{
    const QUrl url = request().url();
    const QByteArray authority = QUrl::toAce(url.host()) + ':' + QByteArray::number(url.port(443));
    m_phase = Phase::Tunnel;
    m_parser = HttpReplyParser(m_maxHeaderBytes, true);
    m_socket->write("CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n" + proxyAuthorization() + "\r\n");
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
    if (m_absoluteForm)
        head += proxyAuthorization();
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
    QPointer<LimitedHttpReply> self(this);
    read(m_socket->read(ReadPieceBytes));
    if (self && m_phase != Phase::Done && m_socket->bytesAvailable() > 0 && !m_isReadScheduled) {
        m_isReadScheduled = true;
        QTimer::singleShot(0, this, &LimitedHttpReply::onReadyRead);
    }
}

void LimitedHttpReply::read(const QByteArray& piece)
{
    m_parser.feed(piece);
    if (m_phase == Phase::Tunnel) {
        readTunnel();
        return;
    }
    takeParsed();
}

void LimitedHttpReply::takeParsed()
{
    QPointer<LimitedHttpReply> self(this);
    if (m_phase == Phase::Head && m_parser.hasHead() && !takeHead())
        return;
    if (!self || m_phase == Phase::Done)
        return;
    const QByteArray piece = m_parser.takeBody();
    if (!piece.isEmpty()) {
        pass(piece);
        if (!self || m_phase == Phase::Done)
            return;
    }
    if (m_parser.state() == HttpReplyParser::State::Failed)
        failParsing();
    else if (m_parser.state() == HttpReplyParser::State::Done)
        finish();
}

void LimitedHttpReply::readTunnel()
{
    if (m_parser.state() == HttpReplyParser::State::Failed) {
        failParsing();
        return;
    }
    if (m_parser.state() != HttpReplyParser::State::Done)
        return;
    const int status = m_parser.status();
    if (status == 407) {
        fail(ProxyAuthenticationRequiredError, QStringLiteral("Proxy requires authentication"));
        return;
    }
    if (status < 200 || status > 299) {
        fail(ProxyConnectionRefusedError,
            QStringLiteral("The proxy refused the connection to %1: %2 %3")
                .arg(url().host())
                .arg(status)
                .arg(QString::fromLatin1(m_parser.reason())));
        return;
    }
    if (!m_parser.trailingBytes().isEmpty()) {
        // Nothing may come through the tunnel before the client's greeting.
        fail(ProtocolFailure, QStringLiteral("Invalid reply from the proxy"));
        return;
    }
    m_parser = HttpReplyParser(m_maxHeaderBytes, operation() == QNetworkAccessManager::HeadOperation);
    m_phase = Phase::Connecting;
    static_cast<QSslSocket*>(m_socket)->startClientEncryption();
}

bool LimitedHttpReply::takeHead()
{
    // Repeated fields join into one value, as Qt joins them.
    QList<QByteArray> names;
    QHash<QByteArray, QByteArray> values;
    for (const HttpReplyParser::Field& field : m_parser.fields()) {
        const QByteArray key = field.first.toLower();
        auto it = values.find(key);
        if (it == values.end()) {
            names.append(field.first);
            values.insert(key, field.second);
        } else {
            *it += ", " + field.second;
        }
    }
    for (const QByteArray& name : std::as_const(names))
        setRawHeader(name, values.value(name.toLower()));
    const int code = m_parser.status();
    const QString reason = QString::fromLatin1(m_parser.reason());
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, code);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, reason);
    m_phase = Phase::Body;
    if (code >= 300 && code < 400 && code != 304) {
        // Not followed, and its body is no answer to the request.
        const QUrl location = url().resolved(QUrl::fromEncoded(rawHeader("Location")));
        if (hasRawHeader("Location"))
            setAttribute(QNetworkRequest::RedirectionTargetAttribute, location);
        fail(InsecureRedirectError,
            QStringLiteral("Redirect from %1 to %2 not followed")
                .arg(
                    url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery), location.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
        return false;
    }
    const NetworkError error = errorOfStatus(code);
    if (error != NoError) {
        setError(error,
            QStringLiteral("Error transferring %1 - server replied: %2")
                .arg(url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery), reason));
    }
    QPointer<LimitedHttpReply> self(this);
    Q_EMIT metaDataChanged();
    return self && m_phase == Phase::Body;
}

void LimitedHttpReply::failParsing()
{
    switch (m_parser.failure()) {
    case HttpReplyParser::Failure::HeaderTooLong:
        fail(ProtocolFailure, QStringLiteral("The reply's header is longer than %1 bytes").arg(m_maxHeaderBytes));
        return;
    case HttpReplyParser::Failure::Closed:
        fail(m_phase == Phase::Tunnel ? ProxyConnectionClosedError : RemoteHostClosedError, QStringLiteral("Connection closed"));
        return;
    case HttpReplyParser::Failure::Malformed:
    case HttpReplyParser::Failure::None:
        fail(ProtocolFailure, QStringLiteral("Invalid reply from %1: %2").arg(url().host(), QString::fromLatin1(m_parser.failureText())));
        return;
    }
}

void LimitedHttpReply::pass(const QByteArray& piece)
{
    m_readable += piece;
    m_received += piece.size();
    QPointer<LimitedHttpReply> self(this);
    Q_EMIT readyRead();
    if (self)
        Q_EMIT downloadProgress(m_received, m_parser.contentLength());
}

void LimitedHttpReply::onDisconnected()
{
    if (m_phase == Phase::Done)
        return;
    // What the connection still holds belongs to the reply: read it all
    // before telling a whole reply from a cut one.
    QPointer<LimitedHttpReply> self(this);
    while (self && m_phase != Phase::Done && m_socket->bytesAvailable() > 0)
        read(m_socket->read(ReadPieceBytes));
    if (!self || m_phase == Phase::Done)
        return;
    switch (m_phase) {
    case Phase::Connecting:
        fail(RemoteHostClosedError, QStringLiteral("Connection closed"));
        return;
    case Phase::Tunnel:
        fail(ProxyConnectionClosedError, QStringLiteral("Connection closed"));
        return;
    case Phase::Head:
    case Phase::Body:
        m_parser.close();
        takeParsed();
        return;
    case Phase::Done:
        return;
    }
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
