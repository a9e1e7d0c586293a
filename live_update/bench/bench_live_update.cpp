// Hashes a 200 MB setup file with both hashes the update checks use and counts
// the progress signals a download of that size gives. Not run by CI.
//
//   bench_live_update [megabytes]

#include "live_update/liveupdateconfig.h"
#include "live_update/src/impl/liveupdatedownloader.h"
#include "live_update/src/impl/util.h"
#include "qtaux_network/loggednetworkaccessmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>

#include <cstdio>

using namespace live_update_impl;

namespace {

double megabytesPerSecond(qint64 bytes, qint64 nanos)
{
    return nanos > 0 ? double(bytes) / 1e6 / (double(nanos) / 1e9) : 0;
}

// Answers one request with the file, writing it in pieces as the socket takes them.
void servePeer(quint16 port, const QString& path, qint64 size)
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, port) || !server.waitForNewConnection(30000))
        return;
    std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
    QByteArray request;
    while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(30000))
        request += socket->readAll();
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(size)
        + "\r\nConnection: close\r\n\r\n");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        socket->write(file.read(1 << 20));
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(30000)) { }
    }
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState)
        socket->waitForDisconnected(30000);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 200;
    const qint64 size = megabytes * 1000 * 1000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.tar.gz"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        QRandomGenerator generator(7);
        for (qint64 written = 0; written < size; written += chunk.size()) {
            generator.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
            file.write(chunk.constData(), qMin<qint64>(chunk.size(), size - written));
        }
    }

    // The first pass reads the file into the page cache; the timed ones read it from there.
    qint64 hash = 0;
    QString digest;
    Util::int64HashCode(path, &hash);
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        Util::int64HashCode(path, &hash);
        const qint64 int64Nanos = timer.nsecsElapsed();
        timer.restart();
        Util::sha256Hex(path, &digest);
        const qint64 shaNanos = timer.nsecsElapsed();
        std::printf("round %d: int64HashCode %.0f MB/s, SHA-256 %.0f MB/s (%lld MB)\n", round + 1, megabytesPerSecond(size, int64Nanos),
            megabytesPerSecond(size, shaNanos), static_cast<long long>(megabytes));
    }

    // The hash loop alone, over memory.
    QByteArray memory(64 << 20, Qt::Uninitialized);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(memory.data()), memory.size() / 4);
    QElapsedTimer timer;
    timer.start();
    const qint64 memoryHash = Util::int64HashCode(0, memory.constData(), memory.size());
    std::printf("int64HashCode over memory: %.0f MB/s (%lld)\n", megabytesPerSecond(memory.size(), timer.nsecsElapsed()),
        static_cast<long long>(memoryHash));

    // A download of the same size from a peer on its own thread: one
    // stateChanged() per chunk that arrives, and the longest time the event
    // loop was held.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 1;
    const quint16 port = server.serverPort();
    server.close();
    std::unique_ptr<QThread> peer(QThread::create([port, path, size] { servePeer(port, path, size); }));
    peer->start();
    QThread::msleep(200);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    LoggedNetworkAccessManager manager;
    LiveUpdateInfo info;
    info.m_filename = QStringLiteral("setup.tar.gz");
    info.m_size = size;
    const LiveUpdateConfig config(QStringLiteral("Operator Console"), Version(7, 2, 6, 0), QStringLiteral("linux"),
        QStringLiteral("http://127.0.0.1:%1/operator-console-update").arg(port), {}, 3600, 86400);
    LiveUpdateDownloader downloader(config, info, dir.filePath(QStringLiteral("download.tar.gz")), &manager, nullptr);
    qint64 stateChanges = 0;
    QObject::connect(&downloader, &LiveUpdateDownloader::stateChanged, [&stateChanges] { ++stateChanges; });
    // A 1 ms timer measures how long the event loop was held at a time.
    QTimer ticker;
    ticker.setInterval(1);
    QElapsedTimer sinceTick;
    qint64 longestBlockNanos = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (sinceTick.isValid())
            longestBlockNanos = qMax(longestBlockNanos, sinceTick.nsecsElapsed());
        sinceTick.start();
    });
    QEventLoop loop;
    bool failed = true;
    QObject::connect(&downloader, &LiveUpdateDownloader::done, &loop, [&](bool error) {
        failed = error;
        loop.quit();
    });
    timer.restart();
    ticker.start();
    downloader.startDownload();
    loop.exec();
    std::printf("download of %lld MB: %s in %.2f s, %lld stateChanged(), longest event-loop block %.2f ms\n",
        static_cast<long long>(megabytes), failed ? "failed" : "done", double(timer.nsecsElapsed()) / 1e9,
        static_cast<long long>(stateChanges), double(longestBlockNanos) / 1e6);
    peer->wait();
    return 0;
}
