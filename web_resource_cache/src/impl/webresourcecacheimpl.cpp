/*
 * Serves stored bytes at once and otherwise attaches the asker to the one downloader running for
 * that URL. When a downloader finishes, its URL moves from the table of running downloads to the
 * table of results, and the signal goes out last.
 */
#include "web_resource_cache/src/impl/webresourcecacheimpl.h"

#include "web_resource_cache/src/impl/webresourcedownloader.h"

namespace web_resource_cache {

WebResourceCacheImpl::WebResourceCacheImpl(QNetworkAccessManager* networkAccessManager, QObject* parent)
    : WebResourceCache(parent)
    , m_networkAccessManager(networkAccessManager)
    , m_maximumResourceSize(WebResourceDownloader::MaximumResourceSize)
{ }

QByteArray WebResourceCacheImpl::fetchWebResource(const QUrl& url, QObject* needy)
{
    // A lookup by iterator keeps a stored failure, which is a null array, distinct from a URL not
    // asked for yet.
    const auto found = m_resources.constFind(url);
    if (found != m_resources.constEnd())
        return found.value();
    WebResourceDownloader* downloader = getOrCreateDownloader(url);
    if (!downloader->resourceNeedies().contains(needy))
        downloader->addResourceNeedy(needy);
    return QByteArray();
}

WebResourceDownloader* WebResourceCacheImpl::getOrCreateDownloader(const QUrl& url)
{
    if (WebResourceDownloader* downloader = m_downloaders.value(url))
        return downloader;
    auto* downloader = new WebResourceDownloader(url, m_networkAccessManager, this);
    // The limit is copied here, so a later change affects only downloads created after it.
    downloader->setMaximumResourceSize(m_maximumResourceSize);
    m_downloaders.insert(url, downloader);
    connect(downloader, &WebResourceDownloader::finished, this, [this, downloader] { onWebResourceDownloaderFinished(downloader); });
    // The reply can only arrive through the event loop, so the needy that
    // asked first is registered before it.
    downloader->start();
    return downloader;
}

void WebResourceCacheImpl::onWebResourceDownloaderFinished(WebResourceDownloader* downloader)
{
    // Copied before the tables change, because the signal below needs them.
    const QUrl url = downloader->url();
    const QByteArray data = downloader->resourceData();
    const QObjectList needies = downloader->resourceNeedies();
    m_downloaders.remove(url);
    // The downloader is still emitting its own signal, so it must not be deleted directly.
    downloader->deleteLater();
    // Stored before the signal, so a slot that fetches the same URL again gets the result instead
    // of starting a new download.
    m_resources.insert(url, data);
    Q_EMIT webResourceLoaded(url, data, needies);
}

} // namespace web_resource_cache
