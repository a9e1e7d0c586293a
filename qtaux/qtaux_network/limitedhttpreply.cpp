#include "qtaux_network/limitedhttpreply.h"

#include "qtaux_network/networkutil.h"
#include "qtaux_network/transferdeadlines.h"

#include <QHash>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#if __has_include(<linux/sockios.h>)
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

#include <limits>

namespace {

bool isHttpProxy(const QNetworkProxy& proxy)
{
    return proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy;
}

/// The CA set as a store the TLS library verifies against, made once for
/// every connection of the thread that carries the same set: read anew for
/// each connection, a set of the system's size costs milliseconds of the event
/// loop every time. A new reference; nullptr for an empty set.
X509_STORE* caStoreOf(const QList<QSslCertificate>& certificates)
{
    struct Cache
    {
        ~Cache() { X509_STORE_free(store); }
        QList<QSslCertificate> certificates;
        X509_STORE* store = nullptr;
    };
    thread_local Cache cache;
    if (certificates.isEmpty())
        return nullptr;
    if (!cache.store || cache.certificates != certificates) {
        X509_STORE_free(cache.store);
        cache.certificates = certificates;
        cache.store = X509_STORE_new();
        // As curl sets up its own: a certificate of the set is trusted where it
        // stands in a chain, and it is looked for before the chain's own.
        X509_STORE_set_flags(cache.store, X509_V_FLAG_PARTIAL_CHAIN | X509_V_FLAG_TRUSTED_FIRST);
        for (const QSslCertificate& certificate : certificates) {
            const QByteArray der = certificate.toDer();
            const auto* at = reinterpret_cast<const unsigned char*>(der.constData());
            X509* x509 = d2i_X509(nullptr, &at, long(der.size()));
            if (!x509)
                continue;
            X509_STORE_add_cert(cache.store, x509);
            X509_free(x509);
        }
    }
    X509_STORE_up_ref(cache.store);
    return cache.store;
}

CURLcode useCaStore(CURL*, void* context, void* store)
{
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(context), static_cast<X509_STORE*>(store));
    return CURLE_OK;
}

/// A header line as curl takes it: "Name;" sends a field with an empty value.
QByteArray fieldLine(const QByteArray& name, const QByteArray& value)
{
    return value.isEmpty() ? name + ';' : name + ": " + value;
}

} // namespace

LimitedHttpReply::LimitedHttpReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QIODevice* body,
    const QNetworkProxy& proxy, qint64 maxHeaderBytes, QObject* parent)
    : QNetworkReply(parent)
    , m_body(body)
    , m_bodySize(body ? qMax<qint64>(0, body->isSequential() ? body->bytesAvailable() : body->size() - body->pos()) : 0)
    , m_maxHeaderBytes(maxHeaderBytes)
    , m_head(maxHeaderBytes)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    open(QIODevice::ReadOnly);
    start(proxy);
}

LimitedHttpReply::~LimitedHttpReply()
{
    release();
}

void LimitedHttpReply::start(const QNetworkProxy& proxy)
{
    const QUrl target = request().url();
    m_secure = target.scheme() == QLatin1String("https");
    if (!m_secure && target.scheme() != QLatin1String("http")) {
        // As Qt does, after the caller has connected to the reply.
        QTimer::singleShot(
            0, this, [this] { fail(ProtocolUnknownError, QStringLiteral("Protocol \"%1\" is unknown").arg(this->url().scheme())); });
        return;
    }
    m_easy = curl_easy_init();
    m_multi = CurlMulti::forCurrentThread();
    if (m_easy)
        setUpRequest();
    if (m_easy)
        setUpProxy(proxy);
    if (m_tunnels)
        m_head = HttpReplyHead(m_maxHeaderBytes, true);
    if (!m_easy) {
        QTimer::singleShot(0, this, [this] { fail(UnknownNetworkError, QStringLiteral("The HTTP library cannot start the request")); });
        return;
    }
    const qint64 inactivityLimit = NetworkUtil::inactivityLimit(request());
    m_inactivityLimitMillis = inactivityLimit > 0 ? inactivityLimit : TransferDeadlines::toTimerMillis(TransferDeadlines::InactivityMillis);
    m_inactivityTimer = new QTimer(this);
    m_inactivityTimer->setSingleShot(true);
    connect(m_inactivityTimer, &QTimer::timeout, this, &LimitedHttpReply::onInactivityTimeout);
    // Only the requests whose order their server sees wait for one another:
    // a stuck one holds none of any other kind.
    QByteArray line;
    if (NetworkUtil::keepsOrder(request())) {
        line = target.scheme().toLatin1() + "://" + QUrl::toAce(target.host()) + ':' + QByteArray::number(target.port(m_secure ? 443 : 80));
    }
    m_multi->add(m_easy, this, this, line);
}

void LimitedHttpReply::setUpRequest()
{
    const QNetworkRequest& req = request();
    const QUrl url = req.url();
    curl_easy_setopt(m_easy, CURLOPT_URL, url.toEncoded(QUrl::RemoveFragment | QUrl::RemoveUserInfo).constData());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 0L);
    // The body as the server sent it, as the callers have always read it.
    curl_easy_setopt(m_easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    // One connection per request, closed after it.
    curl_easy_setopt(m_easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(m_easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorText);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &LimitedHttpReply::onHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_PREREQFUNCTION, &LimitedHttpReply::onSent);
    curl_easy_setopt(m_easy, CURLOPT_PREREQDATA, this);
    // Until the request is written: the connection, the proxy's tunnel and
    // the TLS handshake (curl's connection phase takes them all in).
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, long(TransferDeadlines::toTimerMillis(TransferDeadlines::ConnectMillis)));

    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &LimitedHttpReply::onBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    // The proxy's answer to CONNECT comes through the header callback, where
    // it is counted against the limit too.
    curl_easy_setopt(m_easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 0L);

    const bool post = operation() == QNetworkAccessManager::PostOperation;
    if (post) {
        curl_easy_setopt(m_easy, CURLOPT_POST, 1L);
        // Read as it is sent: a file of a hundred megabytes is never held whole.
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_bodySize));
        curl_easy_setopt(m_easy, CURLOPT_READFUNCTION, &LimitedHttpReply::onBodyRead);
        curl_easy_setopt(m_easy, CURLOPT_READDATA, this);
        // A body on its way over a slow line is progress too.
        curl_easy_setopt(m_easy, CURLOPT_XFERINFOFUNCTION, &LimitedHttpReply::onTransferProgress);
        curl_easy_setopt(m_easy, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 0L);
    }

    // The request's own fields, and none that curl would add on its own.
    QList<QByteArray> lines;
    bool hasConnection = false;
    for (const QByteArray& name : req.rawHeaderList()) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            continue;
        hasConnection = hasConnection || name.compare("Connection", Qt::CaseInsensitive) == 0;
        lines.append(fieldLine(name, req.rawHeader(name)));
    }
    if (!hasConnection)
        lines.append("Connection: close");
    if (!req.hasRawHeader("User-Agent"))
        lines.append("User-Agent: Mozilla/5.0");
    if (!req.hasRawHeader("Accept"))
        lines.append("Accept:");
    if (post && !req.hasRawHeader("Content-Type"))
        lines.append("Content-Type:");
    // Sent at once: curl would otherwise hold a larger body back until the
    // server answers "100 Continue", which the service never does.
    lines.append("Expect:");
    for (const QByteArray& line : std::as_const(lines))
        m_headers = curl_slist_append(m_headers, line.constData());
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);

    if (m_secure) {
        // The console's CA set, and only that, as Qt's sockets take it; a
        // configuration without one stands, as there, for the system's roots.
        m_caStore = caStoreOf(req.sslConfiguration().caCertificates());
        if (m_caStore) {
            curl_easy_setopt(m_easy, CURLOPT_CAINFO, nullptr);
            curl_easy_setopt(m_easy, CURLOPT_CAPATH, nullptr);
            // curl would otherwise put the store of an earlier connection, of
            // whatever set, in place of this request's.
            curl_easy_setopt(m_easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
            curl_easy_setopt(m_easy, CURLOPT_SSL_CTX_DATA, m_caStore);
            // Only a curl built on OpenSSL takes the store; any other would
            // verify against a set not the console's.
            if (curl_easy_setopt(m_easy, CURLOPT_SSL_CTX_FUNCTION, &useCaStore) != CURLE_OK) {
                curl_easy_cleanup(m_easy);
                m_easy = nullptr;
            }
        }
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    }
}

void LimitedHttpReply::setUpProxy(const QNetworkProxy& proxy)
{
    // An empty proxy also keeps curl from taking one from the environment.
    QByteArray address;
    long type = CURLPROXY_HTTP;
    if (isHttpProxy(proxy)) {
        address = "http://";
        m_tunnels = m_secure;
    } else if (proxy.type() == QNetworkProxy::Socks5Proxy) {
        // As Qt's: the proxy resolves the host name unless it cannot.
        const bool remote = proxy.capabilities().testFlag(QNetworkProxy::HostNameLookupCapability);
        address = remote ? "socks5h://" : "socks5://";
        type = remote ? CURLPROXY_SOCKS5_HOSTNAME : CURLPROXY_SOCKS5;
    }
    m_viaProxy = !address.isEmpty();
    if (m_viaProxy) {
        const QByteArray host = QUrl::toAce(proxy.hostName());
        address += (host.contains(':') ? '[' + host + ']' : host) + ':' + QByteArray::number(proxy.port());
    }
    curl_easy_setopt(m_easy, CURLOPT_PROXY, address.constData());
    if (!m_viaProxy)
        return;
    curl_easy_setopt(m_easy, CURLOPT_PROXYTYPE, type);
    if (!proxy.user().isEmpty()) {
        curl_easy_setopt(m_easy, CURLOPT_PROXYUSERNAME, proxy.user().toUtf8().constData());
        curl_easy_setopt(m_easy, CURLOPT_PROXYPASSWORD, proxy.password().toUtf8().constData());
        // Sent with the first request rather than after the proxy asks.
        curl_easy_setopt(m_easy, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
    }
}

int LimitedHttpReply::onSent(void* self, char*, char*, int, int)
{
    auto* reply = static_cast<LimitedHttpReply*>(self);
    reply->m_isSentPending = true;
    // The reply's whole head is due within the inactivity limit: a head sent
    // a byte at a time is no progress.
    reply->noteProgress();
    reply->m_inactivityTimer->start(reply->inactivityCheckMillis());
    if (reply->m_multi)
        reply->m_multi->sent(reply->m_easy);
    return CURL_PREREQFUNC_OK;
}

int LimitedHttpReply::onTransferProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto* reply = static_cast<LimitedHttpReply*>(self);
    if (uploaded > reply->m_uploaded) {
        reply->m_uploaded = uploaded;
        reply->noteProgress();
    }
    return 0;
}

size_t LimitedHttpReply::onBodyRead(char* data, size_t size, size_t count, void* self)
{
    return static_cast<LimitedHttpReply*>(self)->readRequestBody(data, qint64(size * count));
}

size_t LimitedHttpReply::readRequestBody(char* data, qint64 maxBytes)
{
    if (m_refusal != NoError)
        return CURL_READFUNC_ABORT;
    const qint64 wanted = qMin(maxBytes, m_bodySize - m_bodyRead);
    if (wanted <= 0)
        return 0;
    if (!m_body) {
        refuse(UnknownNetworkError, QStringLiteral("The request's body was gone after %1 of %2 bytes").arg(m_bodyRead).arg(m_bodySize));
        return CURL_READFUNC_ABORT;
    }
    const qint64 read = m_body->read(data, wanted);
    if (read <= 0) {
        // Nothing before the length announced (a file cut short meanwhile) is
        // a failure too: the server would wait for the rest.
        refuse(UnknownNetworkError,
            QStringLiteral("Cannot read the request's body after %1 of %2 bytes: %3")
                .arg(m_bodyRead)
                .arg(m_bodySize)
                .arg(read < 0 ? m_body->errorString() : QStringLiteral("it ended early")));
        return CURL_READFUNC_ABORT;
    }
    m_bodyRead += read;
    return size_t(read);
}

void LimitedHttpReply::tellUploadProgress(bool atHead)
{
    if (operation() != QNetworkAccessManager::PostOperation)
        return;
    // At the answer's head a request whose body is empty tells it too, as
    // Qt's replies do.
    if (m_uploaded <= m_toldUploaded && !(atHead && !m_isUploadTold))
        return;
    m_toldUploaded = m_uploaded;
    m_isUploadTold = true;
    Q_EMIT uploadProgress(m_uploaded, m_bodySize);
}

int LimitedHttpReply::inactivityCheckMillis() const
{
    qint64 wait = m_inactivityLimitMillis - m_sinceProgress.elapsed();
    // Until the answer comes, the request leaving the system's send queue is
    // looked at a few times within the limit.
    if (m_phase == Phase::Connecting)
        wait = qMin(wait, m_inactivityLimitMillis / 8);
    return int(qBound<qint64>(1, wait, qint64(std::numeric_limits<int>::max())));
}

qint64 LimitedHttpReply::sendQueueBytes() const
{
#ifdef SIOCOUTQ
    const curl_socket_t socket = m_easy && m_multi ? m_multi->socketOf(m_easy) : CURL_SOCKET_BAD;
    int queued = 0;
    if (socket != CURL_SOCKET_BAD && ioctl(socket, SIOCOUTQ, &queued) == 0)
        return queued;
#endif
    return -1;
}

void LimitedHttpReply::onInactivityTimeout()
{
    if (m_phase == Phase::Done)
        return;
    if (m_phase == Phase::Connecting) {
        // curl counts a byte sent once the system has it; on a slow line the
        // last megabytes of a body leave the send queue long after, and each
        // byte that leaves it is progress too.
        const qint64 queued = sendQueueBytes();
        if (queued >= 0 && m_queuedRequestBytes >= 0 && queued < m_queuedRequestBytes)
            noteProgress();
        m_queuedRequestBytes = queued;
    }
    if (m_sinceProgress.elapsed() < m_inactivityLimitMillis) {
        m_inactivityTimer->start(inactivityCheckMillis());
        return;
    }
    const bool requestOnItsWay = m_phase == Phase::Connecting && (m_uploaded < m_bodySize || m_queuedRequestBytes > 0);
    const QString text = requestOnItsWay ? QStringLiteral("No progress of the request to %1 in %2 ms")
                                         : QStringLiteral("No progress of the reply from %1 in %2 ms");
    fail(TimeoutError, text.arg(url().host(QUrl::FullyDecoded)).arg(m_inactivityLimitMillis));
}

size_t LimitedHttpReply::onHeader(char* data, size_t size, size_t count, void* self)
{
    const size_t bytes = size * count;
    auto* reply = static_cast<LimitedHttpReply*>(self);
    return reply->readHeaderLine(QByteArrayView(data, qsizetype(bytes))) ? bytes : 0;
}

size_t LimitedHttpReply::onBody(char* data, size_t size, size_t count, void* self)
{
    const size_t bytes = size * count;
    auto* reply = static_cast<LimitedHttpReply*>(self);
    if (reply->m_refusal != NoError || reply->m_phase != Phase::Body)
        return 0;
    if (reply->m_turnBytes >= DeliveryPieceBytes) {
        // Kept by curl until resumed; the connection meanwhile waits.
        reply->m_paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    reply->m_turnBytes += qint64(bytes);
    if (bytes > 0)
        reply->noteProgress();
    reply->m_readable.append(data, qsizetype(bytes));
    reply->m_received += qint64(bytes);
    reply->m_readablePending = true;
    return bytes;
}

bool LimitedHttpReply::readHeaderLine(QByteArrayView line)
{
    if (m_refusal != NoError || m_phase == Phase::Done)
        return false;
    if (m_phase == Phase::Connecting)
        m_phase = m_tunnels ? Phase::Tunnel : Phase::Head;
    const HttpReplyHead::State state = m_head.readLine(line);
    if (state == HttpReplyHead::State::Failed) {
        if (m_head.failure() == HttpReplyHead::Failure::TooLong)
            refuse(ProtocolFailure, QStringLiteral("The reply's header is longer than %1 bytes").arg(m_maxHeaderBytes));
        else
            refuse(ProtocolFailure, invalidReplyText(m_head.failureText()));
        return false;
    }
    if (state != HttpReplyHead::State::Complete)
        return true;
    if (m_phase == Phase::Tunnel) {
        const int status = m_head.status();
        if (status == 407) {
            refuse(ProxyAuthenticationRequiredError, QStringLiteral("Proxy requires authentication"));
            return false;
        }
        if (status < 200 || status > 299) {
            refuse(ProxyConnectionRefusedError,
                QStringLiteral("The proxy refused the connection to %1: %2 %3")
                    .arg(url().host())
                    .arg(status)
                    .arg(QString::fromLatin1(m_head.reason())));
            return false;
        }
        // The tunnel is open; the server's own head comes through it.
        m_tunnels = false;
        m_head = HttpReplyHead(m_maxHeaderBytes);
        m_phase = Phase::Connecting;
        return true;
    }
    if (m_phase == Phase::Head)
        return takeHead();
    // A chunked body's trailer, read and checked only.
    return true;
}

bool LimitedHttpReply::takeHead()
{
    // Repeated fields join into one value, as Qt joins them.
    QList<QByteArray> names;
    QHash<QByteArray, QByteArray> values;
    for (const HttpReplyHead::Field& field : m_head.fields()) {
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
    const int code = m_head.status();
    const QString reason = QString::fromLatin1(m_head.reason());
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, code);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, reason);
    if (code >= 300 && code < 400 && code != 304) {
        // Not followed, and its body is no answer to the request.
        const QUrl location = url().resolved(QUrl::fromEncoded(rawHeader("Location")));
        if (hasRawHeader("Location"))
            setAttribute(QNetworkRequest::RedirectionTargetAttribute, location);
        refuse(InsecureRedirectError,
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
    m_phase = Phase::Body;
    m_headPending = true;
    noteProgress();
    return true;
}

void LimitedHttpReply::refuse(NetworkError error, const QString& text)
{
    if (m_refusal != NoError)
        return;
    m_refusal = error;
    m_refusalText = text;
}

QString LimitedHttpReply::invalidReplyText(const QByteArray& what) const
{
    return QStringLiteral("Invalid reply from %1: %2").arg(url().host(), QString::fromLatin1(what));
}

void LimitedHttpReply::deliver()
{
    QPointer<LimitedHttpReply> self(this);
    if (m_phase == Phase::Done)
        return;
    if (m_isSentPending) {
        // Told even when the reply is refused: its request went all the same.
        m_isSentPending = false;
        Q_EMIT requestSent();
        if (!self || m_phase == Phase::Done)
            return;
    }
    if (m_refusal != NoError)
        return;
    if (m_headPending && m_easy) {
        // Whatever curl sent before the answer came, counted to the last byte.
        curl_off_t uploaded = 0;
        if (curl_easy_getinfo(m_easy, CURLINFO_SIZE_UPLOAD_T, &uploaded) == CURLE_OK && uploaded > m_uploaded)
            m_uploaded = uploaded;
    }
    tellUploadProgress(m_headPending);
    if (!self || m_phase == Phase::Done)
        return;
    m_turnBytes = 0;
    if (m_paused && !m_isResumeScheduled) {
        // A piece a turn: a server that sends without pause gets no more of
        // the event loop than one that pauses.
        m_isResumeScheduled = true;
        QTimer::singleShot(0, this, &LimitedHttpReply::resume);
    }
    if (m_headPending) {
        m_headPending = false;
        if (m_secure) {
            Q_EMIT encrypted();
            if (!self || m_phase == Phase::Done)
                return;
        }
        Q_EMIT metaDataChanged();
        if (!self || m_phase == Phase::Done)
            return;
    }
    if (m_readablePending) {
        m_readablePending = false;
        Q_EMIT readyRead();
        if (!self || m_phase == Phase::Done)
            return;
        Q_EMIT downloadProgress(m_received, m_head.contentLength());
    }
}

void LimitedHttpReply::resume()
{
    m_isResumeScheduled = false;
    if (!m_paused || !m_easy || m_phase == Phase::Done)
        return;
    m_paused = false;
    // curl hands on what it kept from within this call.
    curl_easy_pause(m_easy, CURLPAUSE_CONT);
    deliver();
}

void LimitedHttpReply::complete(CURLcode result)
{
    if (m_phase == Phase::Done)
        return;
    if (m_refusal != NoError) {
        fail(m_refusal, m_refusalText);
        return;
    }
    if (result == CURLE_OK) {
        if (m_phase != Phase::Body) {
            // curl takes a close within the header for the header's end.
            fail(m_tunnels ? ProxyConnectionClosedError : RemoteHostClosedError, QStringLiteral("Connection closed"));
            return;
        }
        finish();
        return;
    }
    QString text;
    const NetworkError error = errorOfResult(result, &text);
    if (result == CURLE_PEER_FAILED_VERIFICATION) {
        long verifyResult = X509_V_OK;
        curl_easy_getinfo(m_easy, CURLINFO_SSL_VERIFYRESULT, &verifyResult);
        QPointer<LimitedHttpReply> self(this);
        Q_EMIT sslErrors({ QSslError(sslErrorOfVerifyResult(verifyResult)) });
        if (!self)
            return;
    }
    fail(error, text);
}

QNetworkReply::NetworkError LimitedHttpReply::errorOfResult(CURLcode result, QString* text) const
{
    const QString curlText = QString::fromLatin1(m_errorText[0] ? m_errorText : curl_easy_strerror(result));
    *text = curlText;
    long connectCode = 0;
    curl_easy_getinfo(m_easy, CURLINFO_HTTP_CONNECTCODE, &connectCode);
    if (connectCode == 407) {
        *text = QStringLiteral("Proxy requires authentication");
        return ProxyAuthenticationRequiredError;
    }
    if (connectCode >= 300) {
        *text = QStringLiteral("The proxy refused the connection to %1: %2").arg(url().host()).arg(connectCode);
        return ProxyConnectionRefusedError;
    }
    long osError = 0;
    curl_easy_getinfo(m_easy, CURLINFO_OS_ERRNO, &osError);
    const bool inTunnel = m_tunnels;
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
        *text = QStringLiteral("Host %1 not found").arg(url().host());
        return HostNotFoundError;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ProxyNotFoundError;
    case CURLE_COULDNT_CONNECT:
        *text = QStringLiteral("Connection refused");
        return m_viaProxy ? ProxyConnectionRefusedError : ConnectionRefusedError;
    case CURLE_OPERATION_TIMEDOUT:
        return TimeoutError;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
        return SslHandshakeFailedError;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
        *text = QStringLiteral("Connection closed");
        return inTunnel ? ProxyConnectionClosedError : RemoteHostClosedError;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        // A connection that broke, or bytes curl could not read as a reply.
        if (osError != 0 || inTunnel) {
            *text = QStringLiteral("Connection closed");
            return inTunnel ? ProxyConnectionClosedError : RemoteHostClosedError;
        }
        *text = invalidReplyText(m_errorText);
        return ProtocolFailure;
    case CURLE_PROXY: {
        long proxyError = CURLPX_OK;
        curl_easy_getinfo(m_easy, CURLINFO_PROXY_ERROR, &proxyError);
        switch (proxyError) {
        case CURLPX_NO_AUTH:
        case CURLPX_USER_REJECTED:
        case CURLPX_SEND_AUTH:
        case CURLPX_RECV_AUTH:
            return ProxyAuthenticationRequiredError;
        case CURLPX_CLOSED:
            return ProxyConnectionClosedError;
        default:
            return ProxyConnectionRefusedError;
        }
    }
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    // What curl 7.88 gives for a chunked body whose trailer it cannot read,
    // such as the data of a chunk whose size line it took for the last one.
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
    case CURLE_OUT_OF_MEMORY:
        *text = invalidReplyText(m_errorText);
        return ProtocolFailure;
    default:
        return UnknownNetworkError;
    }
}

void LimitedHttpReply::abort()
{
    if (m_phase == Phase::Done)
        return;
    // As Qt's replies: what was not read yet goes with the operation.
    m_readable.clear();
    close();
    fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void LimitedHttpReply::release()
{
    if (m_inactivityTimer)
        m_inactivityTimer->stop();
    if (m_easy) {
        if (m_multi)
            m_multi->remove(m_easy);
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    curl_slist_free_all(m_headers);
    m_headers = nullptr;
    X509_STORE_free(m_caStore);
    m_caStore = nullptr;
}

void LimitedHttpReply::fail(NetworkError error, const QString& text)
{
    if (m_phase == Phase::Done)
        return;
    m_phase = Phase::Done;
    release();
    setError(error, text);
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
    release();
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
    configuration = request().sslConfiguration();
}

void LimitedHttpReply::ignoreSslErrorsImplementation(const QList<QSslError>&)
{
    // Nothing here is ever let through: a server that fails verification is refused.
}

QSslError::SslError LimitedHttpReply::sslErrorOfVerifyResult(long verifyResult)
{
    // The mapping of Qt's own TLS sockets.
    switch (verifyResult) {
    case X509_V_OK:
    case X509_V_ERR_UNSPECIFIED:
        // The chain verified, but not for the name asked for: curl checks the
        // name itself and leaves the result at one of these.
        return QSslError::HostNameMismatch;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        return QSslError::UnableToGetIssuerCertificate;
    case X509_V_ERR_UNABLE_TO_DECRYPT_CERT_SIGNATURE:
        return QSslError::UnableToDecryptCertificateSignature;
    case X509_V_ERR_UNABLE_TO_DECODE_ISSUER_PUBLIC_KEY:
        return QSslError::UnableToDecodeIssuerPublicKey;
    case X509_V_ERR_CERT_SIGNATURE_FAILURE:
        return QSslError::CertificateSignatureFailed;
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return QSslError::CertificateNotYetValid;
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return QSslError::CertificateExpired;
    case X509_V_ERR_ERROR_IN_CERT_NOT_BEFORE_FIELD:
        return QSslError::InvalidNotBeforeField;
    case X509_V_ERR_ERROR_IN_CERT_NOT_AFTER_FIELD:
        return QSslError::InvalidNotAfterField;
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        return QSslError::SelfSignedCertificate;
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        return QSslError::SelfSignedCertificateInChain;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        return QSslError::UnableToGetLocalIssuerCertificate;
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return QSslError::UnableToVerifyFirstCertificate;
    case X509_V_ERR_CERT_REVOKED:
        return QSslError::CertificateRevoked;
    case X509_V_ERR_INVALID_CA:
        return QSslError::InvalidCaCertificate;
    case X509_V_ERR_PATH_LENGTH_EXCEEDED:
        return QSslError::PathLengthExceeded;
    case X509_V_ERR_INVALID_PURPOSE:
        return QSslError::InvalidPurpose;
    case X509_V_ERR_CERT_UNTRUSTED:
        return QSslError::CertificateUntrusted;
    case X509_V_ERR_CERT_REJECTED:
        return QSslError::CertificateRejected;
    case X509_V_ERR_SUBJECT_ISSUER_MISMATCH:
        return QSslError::SubjectIssuerMismatch;
    case X509_V_ERR_AKID_SKID_MISMATCH:
    case X509_V_ERR_AKID_ISSUER_SERIAL_MISMATCH:
        return QSslError::AuthorityIssuerSerialNumberMismatch;
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return QSslError::HostNameMismatch;
    default:
        return QSslError::UnspecifiedError;
    }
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
