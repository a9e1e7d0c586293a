#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

/// Fetches resources named by a URL with a plain GET, keeps the bytes in
/// memory for as long as it lives and tells who asked when they arrive. A URL
/// is fetched once: a failure is kept like a success, as null bytes.
class WebResourceCache : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The stored bytes when the URL has finished (null when it failed);
    /// otherwise null, with a download running afterwards whose
    /// `webResourceLoaded` lists `needy`. Returns at once.
    virtual QByteArray fetchWebResource(const QUrl& url, QObject* needy) = 0;

    /// Every download goes through `networkAccessManager` (not owned).
    static WebResourceCache* createImpl(QNetworkAccessManager* networkAccessManager, QObject* parent);

Q_SIGNALS:
    /// Once per finished download, after its bytes are stored; null data for a
    /// failure. The needies are those that asked and are still alive, in the
    /// order they asked.
    void webResourceLoaded(const QUrl& resourceUrl, const QByteArray& resourceData, const QObjectList& resourceNeedies);
};
