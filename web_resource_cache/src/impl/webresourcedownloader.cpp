/*
 * Runs a single GET and collects its body piece by piece under a size limit. Success, network
 * error, refused address and excess size all end in one finished signal, after which the data is
 * either set or still null. An excess is noticed from the announced length or from the bytes
 * received; both set the too-large flag and abort the reply, which leads back into the common
 * finish handler.
 */
#include "web_resource_cache/src/impl/webresourcedownloader.h"

#include "qtaux_network/networkutil.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace web_resource_cache {

namespace {

// A relative URL has an empty scheme and is refused too.
bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

WebResourceDownloader::WebResourceDownloader(const QUrl& url, QNetworkAccessManager* networkAccessManager, QObject* parent)
    : QObject(parent)
    , m_url(url)
    , m_networkAccessManager(networkAccessManager)
{ }

WebResourceDownloader::~WebResourceDownloader()
{
    // abort() emits finished at once, so the reply is disconnected first; otherwise it would call
    // into an object being destroyed.
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void WebResourceDownloader::addResourceNeedy(QObject* needy)
{
    if (m_resourceNeedies.contains(needy)) {
        qCritical() << "Duplicated resourceNeedy";
        return;
    }
    m_resourceNeedies.append(needy);
    connect(needy, &QObject::destroyed, this, &WebResourceDownloader::onResourceNeedyDestroyed);
}

void WebResourceDownloader::onResourceNeedyDestroyed(QObject* resourceNeedy)
{
    // The object is already being destroyed, so its pointer is only compared, never used.
    m_resourceNeedies.removeAll(resourceNeedy);
}

void WebResourceDownloader::start()
{
    if (m_networkAccessManager == nullptr || !isWebAddress(m_url)) {
        // Ends like a network error, through the event loop as a reply would.
        QTimer::singleShot(0, this, &WebResourceDownloader::fail);
        return;
    }
    QNetworkRequest request(m_url);
    // The body has its limit here; the header gets one where the manager
    // honours it (the connection's own).
    NetworkUtil::limitReplyHeader(&request);
    m_reply = m_networkAccessManager->get(request);
    QNetworkReply* reply = m_reply;
    // Without a usable Content-Length, known stays false and readBody() alone enforces the limit.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > m_maximumResourceSize) {
            m_tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, &WebResourceDownloader::readBody);
    connect(reply, &QNetworkReply::finished, this, &WebResourceDownloader::onNetworkReplyFinished);
}

void WebResourceDownloader::readBody()
{
    // Once the flag is set, the finish handler's call must not collect the remaining bytes.
    if (m_reply == nullptr || m_tooLarge)
        return;
    m_body += m_reply->readAll();
    if (m_body.size() > m_maximumResourceSize) {
        // Set before abort(), which runs the finish handler synchronously; the handler reads the
        // flag and clears m_reply.
        m_tooLarge = true;
        m_body.clear();
        m_reply->abort();
    }
}

void WebResourceDownloader::onNetworkReplyFinished()
{
    QNetworkReply* reply = m_reply;
    if (reply == nullptr)
        return;
    // Fetches bytes still buffered, and may itself find the body too large, so it comes before the
    // check below.
    readBody();
    // An HTTP error status is an error here too: an error page is no resource.
    if (reply->error() != QNetworkReply::NoError || m_tooLarge) {
        qDebug() << "Cannot download resource:" << m_url.toString();
    } else {
        // An empty body is a finished download all the same.
        m_resourceData = m_body.isNull() ? QByteArray("") : m_body;
    }
    m_body.clear();
    // Cleared before the signal, so the destructor does not abort a reply that has finished.
    m_reply = nullptr;
    reply->deleteLater();
    Q_EMIT finished();
}

// Leaves the data null, which is how the cache recognises a failure.
void WebResourceDownloader::fail()
{
    qDebug() << "Cannot download resource:" << m_url.toString();
    Q_EMIT finished();
}

} // namespace web_resource_cache
