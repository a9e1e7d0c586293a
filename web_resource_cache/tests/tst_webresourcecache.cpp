/*
 * Checks the cache against peers on the loopback address, from the first fetch to the signal and
 * the log. Most cases fetch, wait for webResourceLoaded and compare its arguments; some then fetch
 * again to show that the stored result is used without new traffic. The size cases need exact
 * bytes on the wire, so they use a raw peer defined here. The cases share one network manager, and
 * the last one counts the replies that are its children.
 */
#include "test_support/logcapture.h"
#include "test_support/loopbackpeer.h"
#include "web_resource_cache/src/impl/webresourcecacheimpl.h"
#include "web_resource_cache/webresourcecache.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Answers every request with the same raw bytes, headers included, and then
// closes the connection or keeps it open.
class RawPeer : public QObject
{
public:
    // Needs no Q_OBJECT, since it declares no signals or slots and serves only as the context of
    // its lambdas.
    RawPeer(const QByteArray& answer, bool keepOpen)
        : m_answer(answer)
        , m_keepOpen(keepOpen)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // A pending connection belongs to the server by default; as a child of the peer,
                // the socket lives until the peer is destroyed.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    // A blank line ends the request headers. The property marks a socket that has
                    // been answered, so further bytes on it do not bring a second answer.
                    if (!socket->readAll().contains("\r\n\r\n") || socket->property("answered").toBool())
                        return;
                    socket->setProperty("answered", true);
                    socket->write(m_answer);
                    if (!m_keepOpen)
                        socket->disconnectFromHost();
                });
            }
        });
        // Without a port argument the system picks a free one, which url() then reads back.
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/picture.png").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
    QByteArray m_answer;
    bool m_keepOpen;
};

struct Loaded
{
    QUrl url;
    QByteArray data;
    QObjectList needies;
};

// Unpacks one recorded webResourceLoaded; the positions follow the order of the signal's
// parameters. The index must be below the spy's count.
Loaded loadedAt(const QSignalSpy& spy, int index)
{
    const QList<QVariant>& arguments = spy.at(index);
    return Loaded { arguments.at(0).toUrl(), arguments.at(1).toByteArray(), arguments.at(2).value<QObjectList>() };
}

// The quotes in the pattern are there because qDebug() prints a QString in quotes. Including the
// URL keeps failures of other downloads out of the count.
int failureLines(const LogCapture& log, const QUrl& url)
{
    return log.countLinesContaining(QStringLiteral("Cannot download resource: \"%1\"").arg(url.toString()));
}

} // namespace

class tst_WebResourceCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void twoFetchesSendOneRequest();
    void aNeedyAskingTwiceIsListedOnce();
    void aDestroyedNeedyIsNotListed();
    void aFailureIsKept_data();
    void aFailureIsKept();
    void bodiesAreBounded_data();
    void bodiesAreBounded();
    void aDestroyedCacheCancelsItsDownloads();

private:
    QNetworkAccessManager m_manager;
};

void tst_WebResourceCache::initTestCase()
{
    // The spy stores signal arguments as QVariant, so the list type has to be known to the
    // meta-type system before the first spy is made.
    qRegisterMetaType<QObjectList>();
}

void tst_WebResourceCache::twoFetchesSendOneRequest()
{
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    peer.setResponse(200, "OK", "picture bytes", "image/png");
    QVERIFY(peer.listen());
    const QUrl url = peer.url(QStringLiteral("/file-transfer/download/1/a.png"));
    std::unique_ptr<WebResourceCache> cache(WebResourceCache::createImpl(&m_manager, nullptr));
    QSignalSpy loaded(cache.get(), &WebResourceCache::webResourceLoaded);
    QObject first;
    QObject second;

    // Both calls return before the event loop runs, so the second one finds the first one's
    // downloader still active and joins it.
    QVERIFY(cache->fetchWebResource(url, &first).isNull());
    QVERIFY(cache->fetchWebResource(url, &second).isNull());
    QVERIFY(loaded.wait(test_time::scaled(5000)));

    QCOMPARE(loaded.count(), 1);
    const Loaded signal = loadedAt(loaded, 0);
    QCOMPARE(signal.url, url);
    QCOMPARE(signal.data, QByteArray("picture bytes"));
    // The order matters here: needies are listed as they asked.
    QCOMPARE(signal.needies, QObjectList({ &first, &second }));
    QCOMPARE(peer.requestCount(), 1);

    // Later fetches answer from memory, quietly.
    QCOMPARE(cache->fetchWebResource(url, &first), QByteArray("picture bytes"));
    QCOMPARE(cache->fetchWebResource(url, &second), QByteArray("picture bytes"));
    // Gives the event loop time to deliver a second signal or request, should one have been caused
    // by the fetches above.
    QTest::qWait(50);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(peer.requestCount(), 1);
}

void tst_WebResourceCache::aNeedyAskingTwiceIsListedOnce()
{
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    peer.setResponse(200, "OK", "x");
    QVERIFY(peer.listen());
    const QUrl url = peer.url(QStringLiteral("/b.png"));
    std::unique_ptr<WebResourceCache> cache(WebResourceCache::createImpl(&m_manager, nullptr));
    QSignalSpy loaded(cache.get(), &WebResourceCache::webResourceLoaded);
    QObject needy;
    LogCapture log;

    cache->fetchWebResource(url, &needy);
    cache->fetchWebResource(url, &needy);
    QVERIFY(loaded.wait(test_time::scaled(5000)));

    QCOMPARE(loadedAt(loaded, 0).needies, QObjectList({ &needy }));
    // The downloader logs a critical line for a duplicate, so an empty list shows that the cache
    // checked before registering.
    QVERIFY(log.texts(QtCriticalMsg).isEmpty());
}

void tst_WebResourceCache::aDestroyedNeedyIsNotListed()
{
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    peer.setResponse(200, "OK", "kept");
    QVERIFY(peer.listen());
    const QUrl url = peer.url(QStringLiteral("/c.png"));
    std::unique_ptr<WebResourceCache> cache(WebResourceCache::createImpl(&m_manager, nullptr));
    QSignalSpy loaded(cache.get(), &WebResourceCache::webResourceLoaded);
    auto* gone = new QObject;
    QObject staying;

    cache->fetchWebResource(url, gone);
    cache->fetchWebResource(url, &staying);
    // Deleted before the event loop runs, so the reply cannot have been handled yet and the needy
    // is certainly gone when the signal is built.
    delete gone;
    QVERIFY(loaded.wait(test_time::scaled(5000)));

    QCOMPARE(loadedAt(loaded, 0).needies, QObjectList({ &staying }));
    QCOMPARE(cache->fetchWebResource(url, &staying), QByteArray("kept"));
}

void tst_WebResourceCache::aFailureIsKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("HTTP error page") << "http 404";
    QTest::newRow("connection refused") << "refused";
    QTest::newRow("no scheme") << "no scheme";
    QTest::newRow("local file") << "file";
    QTest::newRow("data address") << "data";
}

// Runs each kind of failure through the same checks: one signal with null data, one log line, and
// a second fetch that stays silent. The 404 peer is set up for every row, though only the first
// row's URL points to it.
void tst_WebResourceCache::aFailureIsKept()
{
    QFETCH(QString, kind);
    LoopbackPeer peer(LoopbackPeer::Mode::Respond);
    peer.setResponse(404, "Not Found", "<html>not here</html>", "text/html");
    QVERIFY(peer.listen());
    QTemporaryDir folder;
    QUrl url;
    if (kind == QLatin1String("http 404")) {
        url = peer.url(QStringLiteral("/file-transfer/download/1/missing.png"));
    } else if (kind == QLatin1String("refused")) {
        url = QUrl(QStringLiteral("http://127.0.0.1:%1/a.png").arg(LoopbackPeer::closedPort()));
    } else if (kind == QLatin1String("no scheme")) {
        // A relative URL, as a message might carry it; with no scheme it is refused before any
        // request.
        url = QUrl(QStringLiteral("file-transfer/download/1/a.png"));
    } else if (kind == QLatin1String("file")) {
        // A readable file: fetching it would bring its bytes back.
        QFile file(folder.filePath(QStringLiteral("a.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("local secret");
        file.close();
        url = QUrl::fromLocalFile(file.fileName());
    } else {
        url = QUrl(QStringLiteral("data:text/plain,inline%20bytes"));
    }
    std::unique_ptr<WebResourceCache> cache(WebResourceCache::createImpl(&m_manager, nullptr));
    QSignalSpy loaded(cache.get(), &WebResourceCache::webResourceLoaded);
    QObject needy;
    LogCapture log;

    // Even an address refused outright fails through the event loop, so the signal comes after
    // this call and the spy can wait for it.
    QVERIFY(cache->fetchWebResource(url, &needy).isNull());
    QVERIFY(loaded.wait(test_time::scaled(5000)));
    QCOMPARE(loaded.count(), 1);
    const Loaded signal = loadedAt(loaded, 0);
    QCOMPARE(signal.url, url);
    QVERIFY(signal.data.isNull());
    QCOMPARE(signal.needies, QObjectList({ &needy }));
    QCOMPARE(failureLines(log, url), 1);
    // Counts the message without a URL as well, so a failure logged for some other address would
    // show up.
    QCOMPARE(log.texts(QtDebugMsg).filter(QStringLiteral("Cannot download resource:")).count(), 1);

    // Never asked again, never announced again.
    const int requests = peer.requestCount();
    // The null result looks the same as for a running download, so the checks below tell them
    // apart by signals, requests and log lines.
    QVERIFY(cache->fetchWebResource(url, &needy).isNull());
    QTest::qWait(50);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(peer.requestCount(), requests);
    QCOMPARE(failureLines(log, url), 1);
}

void tst_WebResourceCache::bodiesAreBounded_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("keepOpen");
    QTest::addColumn<int>("expectedSize");

    // Three ways to frame a body: by announced length, by closing the connection, and in chunks.
    // Only the first lets the download be stopped at the header.
    const auto announced
        = [](int size) { return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(size) + "\r\n\r\n" + QByteArray(size, 'a'); };
    const auto untilClose = [](int size) { return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(size, 'a'); };
    // Chunk sizes are written in hexadecimal: chunked(600, 400) sends the sizes 258 and 190,
    // together 1000 bytes, and a chunk of size 0 ends the body.
    const auto chunked = [](int first, int second) {
        return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray::number(first, 16) + "\r\n" + QByteArray(first, 'a')
            + "\r\n" + QByteArray::number(second, 16) + "\r\n" + QByteArray(second, 'b') + "\r\n0\r\n\r\n";
    };
    // -1: failed.
    QTest::newRow("announced, at the limit") << qint64(1000) << announced(1000) << false << 1000;
    // 1001 is greater than 1000, so the header check ends it; a body of exactly 1000 passes
    // because the comparison is strict.
    QTest::newRow("announced, one byte over") << qint64(1000) << announced(1001) << false << -1;
    QTest::newRow("until close, at the limit") << qint64(1000) << untilClose(1000) << false << 1000;
    QTest::newRow("until close, one byte over") << qint64(1000) << untilClose(1001) << false << -1;
    QTest::newRow("chunked, at the limit") << qint64(1000) << chunked(600, 400) << false << 1000;
    // The first 600 bytes are within the limit; the excess shows only in the running total of
    // 1001.
    QTest::newRow("chunked, one byte over") << qint64(1000) << chunked(600, 401) << false << -1;
    QTest::newRow("empty body") << qint64(1000) << announced(0) << false << 0;
    // Stopped at the header: the rest of the body never comes.
    QTest::newRow("announced over 100 MiB") << qint64(-1) << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 104857601\r\n\r\nabc") << true
                                            << -1;
}

// Uses the concrete class, because the limit cannot be set through the WebResourceCache interface.
void tst_WebResourceCache::bodiesAreBounded()
{
    QFETCH(qint64, limit);
    QFETCH(QByteArray, answer);
    QFETCH(bool, keepOpen);
    QFETCH(int, expectedSize);
    RawPeer peer(answer, keepOpen);
    auto* cache = new web_resource_cache::WebResourceCacheImpl(&m_manager, nullptr);
    std::unique_ptr<WebResourceCache> owner(cache);
    // Must come before the fetch, since a downloader takes its limit when it is created. A limit
    // of -1 keeps the default of 104857600; that row announces 104857601 but sends three bytes and
    // stays open, so only the header check can end it within the wait.
    if (limit >= 0)
        cache->setMaximumResourceSize(limit);
    QSignalSpy loaded(cache, &WebResourceCache::webResourceLoaded);
    QObject needy;
    LogCapture log;

    cache->fetchWebResource(peer.url(), &needy);
    QVERIFY(loaded.wait(test_time::scaled(5000)));

    const QByteArray data = loadedAt(loaded, 0).data;
    if (expectedSize < 0) {
        QVERIFY(data.isNull());
        QCOMPARE(failureLines(log, peer.url()), 1);
    } else {
        // A null array also has size 0, so the size alone would not tell the empty body from a
        // failure.
        QVERIFY(!data.isNull());
        QCOMPARE(data.size(), expectedSize);
        QCOMPARE(failureLines(log, peer.url()), 0);
    }
}

// Deleting the cache deletes its child downloaders, whose destructor aborts the reply. The test
// follows that reply through the manager, because the cache gives no access to it.
void tst_WebResourceCache::aDestroyedCacheCancelsItsDownloads()
{
    LoopbackPeer peer(LoopbackPeer::Mode::Silent);
    QVERIFY(peer.listen());
    auto* cache = WebResourceCache::createImpl(&m_manager, nullptr);
    QSignalSpy loaded(cache, &WebResourceCache::webResourceLoaded);
    QObject needy;
    cache->fetchWebResource(peer.url(QStringLiteral("/d.png")), &needy);
    // Waits until the request has reached the peer, so that a download is truly in progress when
    // the cache goes.
    QTRY_COMPARE(peer.requestCount(), 1);
    QList<QNetworkReply*> replies = m_manager.findChildren<QNetworkReply*>();
    // Replies are children of the shared manager, so this also requires that earlier cases have
    // left none behind.
    QCOMPARE(replies.count(), 1);
    // The downloader cuts only its own connections before aborting, so this spy still receives the
    // error.
    QSignalSpy aborted(replies.constFirst(), &QNetworkReply::errorOccurred);

    delete cache;

    // No event loop has run since the delete: the abort happens inside it.
    QCOMPARE(aborted.count(), 1);
    QCOMPARE(aborted.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::OperationCanceledError);
    // The reply is released with deleteLater(), so it disappears only once events are processed.
    QTRY_VERIFY(m_manager.findChildren<QNetworkReply*>().isEmpty());
    QCOMPARE(loaded.count(), 0);
}

// Provides a QCoreApplication, enough for the event loop and network without a GUI. The moc file
// is included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_WebResourceCache)
#include "tst_webresourcecache.moc"
