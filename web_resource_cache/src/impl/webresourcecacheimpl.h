#pragma once

#include "web_resource_cache/webresourcecache.h"

#include <QHash>

namespace web_resource_cache {

class WebResourceDownloader;

/// A URL is either not asked for yet, downloading (one downloader, one
/// request) or finished for good.
class WebResourceCacheImpl : public WebResourceCache
{
    Q_OBJECT

public:
    WebResourceCacheImpl(QNetworkAccessManager* networkAccessManager, QObject* parent);

    QByteArray fetchWebResource(const QUrl& url, QObject* needy) override;

    /// The largest body a download may bring; larger ones fail.
    void setMaximumResourceSize(qint64 bytes) { m_maximumResourceSize = bytes; }

private:
    WebResourceDownloader* getOrCreateDownloader(const QUrl& url);
    void onWebResourceDownloaderFinished(WebResourceDownloader* downloader);

    QNetworkAccessManager* m_networkAccessManager; // Not owned.
    /// Finished downloads; a failure is a null array. Never removed.
    QHash<QUrl, QByteArray> m_resources;
    QHash<QUrl, WebResourceDownloader*> m_downloaders; // Owned (children).
    qint64 m_maximumResourceSize;
};

} // namespace web_resource_cache
