#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace web_resource_cache {

/// One GET of one URL, and the needies waiting for it. Only web addresses
/// are fetched: the manager would also read local files and data addresses,
/// which a message must not make the console do.
class WebResourceDownloader : public QObject
{
    Q_OBJECT

public:
    /// The largest body accepted, as large as an uploaded file may be.
    static constexpr qint64 MaximumResourceSize = 104'857'600;

    WebResourceDownloader(const QUrl& url, QNetworkAccessManager* networkAccessManager, QObject* parent);
    /// A download still running is cancelled.
    ~WebResourceDownloader() override;

    void setMaximumResourceSize(qint64 bytes) { m_maximumResourceSize = bytes; }
    /// Each needy once, in order; a second registration is logged and ignored.
    void addResourceNeedy(QObject* needy);
    void start();

    const QUrl& url() const { return m_url; }
    /// Null until a reply without error arrived.
    const QByteArray& resourceData() const { return m_resourceData; }
    const QList<QObject*>& resourceNeedies() const { return m_resourceNeedies; }

Q_SIGNALS:
    void finished();

private Q_SLOTS:
    void onNetworkReplyFinished();
    void onResourceNeedyDestroyed(QObject* resourceNeedy);

private:
    void readBody();
    void fail();

    QUrl m_url;
    QNetworkAccessManager* m_networkAccessManager; // Not owned.
    QPointer<QNetworkReply> m_reply; // Owned until it finished.
    QByteArray m_body;
    bool m_tooLarge = false;
    qint64 m_maximumResourceSize = MaximumResourceSize;
    QByteArray m_resourceData;
    QList<QObject*> m_resourceNeedies;
};

} // namespace web_resource_cache
