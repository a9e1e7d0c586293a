/*
 * Runs a LiveUpdateDownloader against a local test service and checks the file on disk, the states
 * it shows and the requests it sends. init() offers 300000 bytes of sample content. A test may
 * then plant a fault or an existing file, and startDownloader() records a snapshot in m_states at
 * each stateChanged(). waitForDone() runs the event loop until done() and hands back its error
 * argument. Faults must be set before the downloader starts, because the request goes out from
 * there.
 */
#include "live_update/src/impl/liveupdatedownloader.h"
#include "updateservicesupport.h"

#include "qtaux_network/limitedhttpreply.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "test_support/logcapture.h"
#include "test_support/rawhttppeer.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace live_update_impl;
using namespace live_update_test;

class tst_LiveUpdateDownloader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void downloadsFromTheFileEnd_data();
    void downloadsFromTheFileEnd();
    void failedAnswers_data();
    void failedAnswers();
    void announcedSizeZeroGivesNoProgress();
    void fileThatCannotBeOpened();
    void fileThatCannotBeWritten();
    void cancelledDownloadKeepsItsBytes();
    void downloadsABodyThatEndsWithTheConnection();

private:
    // A copy of the downloader's fields at one stateChanged(). Copies are needed because the
    // downloader resets its message and progress after done(), so reading them later would show
    // nothing of the course of the download.
    struct State
    {
        QString message;
        bool error;
        int progress;
    };

    // A negative announcedSize means the true size of m_content; 0 is passed on as a real
    // announcement of zero bytes.
    LiveUpdateDownloader* startDownloader(const QString& path, qint64 announcedSize = -1, const LiveUpdateConfig& config = serviceConfig());
    // After done(): the states seen, done's argument.
    bool waitForDone(LiveUpdateDownloader* downloader, bool* error);

    // The manager and the folder are owned here and made anew for each test, so no file is carried
    // from one test to the next.
    LoggedNetworkAccessManager* m_manager = nullptr;
    QTemporaryDir* m_dir = nullptr;
    QString m_path;
    QByteArray m_content;
    QList<State> m_states;
};

namespace {

// Used for the announced file name, the path on disk and the expected messages, so these agree by
// construction.
const QString FileName = QStringLiteral("TalvoraConsole-7.3.1.tar.gz");

} // namespace

void tst_LiveUpdateDownloader::init()
{
    QString errorText;
    QVERIFY2(service(&errorText), qPrintable(errorText));
    m_manager = new LoggedNetworkAccessManager(this);
    m_dir = new QTemporaryDir;
    m_path = m_dir->filePath(FileName);
    m_content = sampleContent(300000);
    QVERIFY(offer(m_content));
    m_states.clear();
}

void tst_LiveUpdateDownloader::cleanup()
{
    // A fault planted by one test must not meet the download of the next.
    QVERIFY(clearFaults());
    delete m_manager;
    m_manager = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

LiveUpdateDownloader* tst_LiveUpdateDownloader::startDownloader(const QString& path, qint64 announcedSize, const LiveUpdateConfig& config)
{
    LiveUpdateInfo info;
    info.m_version = Version(7, 3, 1, 0);
    info.m_filename = FileName;
    info.m_size = announcedSize < 0 ? m_content.size() : announcedSize;
    auto* downloader = new LiveUpdateDownloader(config, info, path, m_manager, this);
    // Connected before startDownload(), which already emits states before it returns;
    // fileThatCannotBeOpened() reads the last one without running the event loop.
    connect(downloader, &LiveUpdateDownloader::stateChanged, this, [this, downloader] {
        m_states.append({ downloader->m_downloadStateMessage, downloader->m_error, downloader->m_downloadProgress });
    });
    downloader->startDownload();
    return downloader;
}

bool tst_LiveUpdateDownloader::waitForDone(LiveUpdateDownloader* downloader, bool* error)
{
    // The spy is made after startDownload() has returned, so this works only because done() comes
    // later, from the event loop. More than one done() counts as a failure too. The downloader
    // must still exist when wait() returns, since its fields are read next.
    QSignalSpy done(downloader, &LiveUpdateDownloader::done);
    if (!done.wait(test_time::scaled(20000)) || done.size() != 1)
        return false;
    *error = done.at(0).at(0).toBool();
    // What the dialog reads is reset quietly after done(); the error flag stays.
    return downloader->m_downloadStateMessage.isEmpty() && downloader->m_downloadProgress == 0 && downloader->m_error == *error;
}

void tst_LiveUpdateDownloader::downloadsFromTheFileEnd_data()
{
    QTest::addColumn<int>("existing");
    // -1 stands for no file at all, as 0 already means an existing empty one. Both must lead to
    // offset=0.
    QTest::newRow("no file yet") << -1;
    QTest::newRow("empty file") << 0;
    QTest::newRow("partial file") << 123457;
    QTest::newRow("complete file: an empty answer completes it") << 300000;
}

void tst_LiveUpdateDownloader::downloadsFromTheFileEnd()
{
    QFETCH(int, existing);
    // The existing part is a true beginning of the content. With 123457 bytes on disk only the
    // remaining 176543 are needed, and a download that started over behind them would fail the
    // comparison of the whole file.
    if (existing >= 0)
        QVERIFY(writeFile(m_path, m_content.left(existing)));
    LiveUpdateDownloader* downloader = startDownloader(m_path);
    // Starts as the opposite of the expected result, so a value that was never set cannot pass.
    bool error = true;
    QVERIFY(waitForDone(downloader, &error));
    QVERIFY(!error);
    QCOMPARE(readFile(m_path), m_content);

    const QString starting = QStringLiteral("Starting download of \"%1\"  setup file to the user home directory...").arg(FileName);
    QCOMPARE(m_states.at(0).message, starting);
    QCOMPARE(m_states.at(1).message, QStringLiteral("Opening \"%1\" for writing...").arg(m_path));
    // Only a file with bytes in it gets the offset message, for example from "123457" offset.
    // Without one, the third state still carries the starting message.
    QCOMPARE(m_states.at(2).message,
        existing > 0 ? QStringLiteral("Start downloading of \"%1\" from \"%2\" offset...").arg(FileName).arg(existing) : starting);
    // The last two: the completed progress, then the same state once more before done().
    QCOMPARE(m_states.constLast().message, QStringLiteral("Download complete. Verifying checksum..."));
    QCOMPARE(m_states.constLast().progress, 100);
    for (const State& state : m_states)
        QVERIFY(!state.error && state.progress >= 0 && state.progress <= 100);
    const QList<QJsonObject> requests = updateRequests();
    // One request in every row, even for the complete file: the downloader asks from offset 300000
    // and lets the empty answer finish the download.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).value(QStringLiteral("path")).toString(), QStringLiteral("/operator-console-update/download"));
    // The offset is the size of the file on disk; qMax turns the -1 of a missing file into 0.
    QCOMPARE(queryItems(requests.at(0)), QStringList({ "target-platform=linux", QStringLiteral("offset=%1").arg(qMax(existing, 0)) }));
}

void tst_LiveUpdateDownloader::failedAnswers_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<bool>("expectProgressBeyond100");

    // For the two broken transfers the bytes that did arrive stay in the file: 1000 sent, 1000
    // kept, from which a later download can go on.
    QTest::newRow("clean early end") << "short" << 1000 << 1000 << false;
    QTest::newRow("connection cut") << "cut" << 1000 << 1000 << false;
    // Announced beyond the file: refused before a byte of it is written.
    QTest::newRow("more than announced") << "extra" << 5000 << 0 << false;
    // An error page is no part of the setup file.
    QTest::newRow("HTTP 500") << "http_500" << 0 << 0 << false;
}

void tst_LiveUpdateDownloader::failedAnswers()
{
    QFETCH(QString, fault);
    QFETCH(int, bytes);
    QFETCH(int, expectedSize);
    QFETCH(bool, expectProgressBeyond100);
    QVERIFY(setUpdateFault(QStringLiteral("download"), fault, bytes));
    LogCapture log;
    LiveUpdateDownloader* downloader = startDownloader(m_path);
    bool error = false;
    QVERIFY(waitForDone(downloader, &error));
    QVERIFY(error);
    QCOMPARE(QFileInfo(m_path).size(), qint64(expectedSize));
    QCOMPARE(m_states.constLast().message, QStringLiteral("Network or other error encountered during download."));
    QVERIFY(m_states.constLast().error);
    bool beyond = false;
    // The highest progress may come in the middle of the transfer, so all recorded states are
    // searched and not just the last.
    for (const State& state : m_states)
        beyond = beyond || state.progress > 100;
    QCOMPARE(beyond, expectProgressBeyond100);
    QVERIFY(log.anyLineContains(QStringLiteral("NETWORK_ERROR")));
    // Told at the critical level once at most, by the manager or by the downloader.
    QVERIFY2(log.texts(QtCriticalMsg).size() <= 1, qPrintable(log.texts(QtCriticalMsg).join(QLatin1Char('\n'))));
}

void tst_LiveUpdateDownloader::announcedSizeZeroGivesNoProgress()
{
    // Zero is not negative, so it reaches the downloader as the announced size while the service
    // still offers 300000 bytes. The download must end with an error, and no state may show a
    // progress other than 0.
    LiveUpdateDownloader* downloader = startDownloader(m_path, 0);
    bool error = false;
    LogCapture log;
    QVERIFY(waitForDone(downloader, &error));
    QVERIFY(error);
    for (const State& state : m_states)
        QCOMPARE(state.progress, 0);
}

void tst_LiveUpdateDownloader::fileThatCannotBeOpened()
{
    // The folder is never created, and opening a file for writing does not create its parent
    // folders, so the open fails.
    const QString path = m_dir->filePath(QStringLiteral("missing-folder/") + FileName);
    // A QPointer, because the downloader deletes itself. That deletion has to wait for the event
    // loop: the pointer is still used after startDownload() has returned.
    QPointer<LiveUpdateDownloader> downloader = startDownloader(path);
    QSignalSpy done(downloader.data(), &LiveUpdateDownloader::done);
    QCOMPARE(m_states.constLast().message,
        QStringLiteral("Cannot open file \"%1\" file for writing. Please check if Setup Wizard is already running.").arg(path));
    QVERIFY(m_states.constLast().error);
    // No request, no done(): the downloader goes by itself.
    QTRY_VERIFY_WITH_TIMEOUT(downloader.isNull(), 5000);
    QCOMPARE(done.size(), 0);
    QVERIFY(updateRequests().isEmpty());
}

void tst_LiveUpdateDownloader::fileThatCannotBeWritten()
{
    // Every write into /dev/full fails with "no space left".
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    LiveUpdateDownloader* downloader = startDownloader(QStringLiteral("/dev/full"));
    QSignalSpy done(downloader, &LiveUpdateDownloader::done);
    // The failure shows only once the first bytes arrive and are written, so the state has to be
    // awaited here, unlike a failed open.
    QTRY_VERIFY_WITH_TIMEOUT(m_states.constLast().error, 20000);
    QCOMPARE(m_states.constLast().message, QStringLiteral("Cannot write data into the file \"/dev/full\"."));
    // The transfer is abandoned quietly and never reports done().
    QCOMPARE(downloader->m_downloadStateMessage, QString());
    QCOMPARE(downloader->m_downloadProgress, 0);
    QVERIFY(downloader->m_networkReply.isNull());
    // Gives a late done() the time to show up before its absence is checked.
    QTest::qWait(200);
    QCOMPARE(done.size(), 0);
    // After a failed write the downloader does not go by itself, as it does after a failed open,
    // so the test deletes it.
    delete downloader;
}

void tst_LiveUpdateDownloader::cancelledDownloadKeepsItsBytes()
{
    // The service sends 70000 bytes and then hangs, which leaves the transfer open while the test
    // deletes the downloader.
    QVERIFY(setUpdateFault(QStringLiteral("download"), QStringLiteral("stall"), 70000));
    LiveUpdateDownloader* downloader = startDownloader(m_path);
    // The size is read from the disk during the transfer, so received bytes must reach the file at
    // once and not wait in a buffer for the end.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(m_path).size(), qint64(70000), 20000);
    delete downloader;
    QCOMPARE(readFile(m_path), m_content.left(70000));
}

void tst_LiveUpdateDownloader::downloadsABodyThatEndsWithTheConnection()
{
    // A server whose TLS answer has neither a length nor chunks: the setup
    // file ends where the server closes the connection, without a word of
    // TLS, and the download ends with it, whole.
    RawHttpPeer peer(RawHttpPeer::Transport::Tls);
    QVERIFY(peer.start());
    peer.setClosesWithoutTlsShutdown(true);
    peer.setAnswer("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n\r\n" + m_content);
    // Has to live until the download is over, so it is a named object and not a temporary.
    const RawHttpPeer::DefaultTrust trust;
    LiveUpdateDownloader* downloader
        = startDownloader(m_path, -1, configWithBaseUrl(peer.url(QStringLiteral("/operator-console-update")).toString()));
    // On the console's own exchange, as every other request.
    QVERIFY(qobject_cast<LimitedHttpReply*>(downloader->m_networkReply.data()));
    // Without a length in the answer, only the announced size in the update info can tell a whole
    // file from a cut one.
    bool error = true;
    QVERIFY(waitForDone(downloader, &error));
    QVERIFY(!error);
    QCOMPARE(readFile(m_path), m_content);
    // The unannounced close must not be taken for a failure that is worth a second request.
    QCOMPARE(peer.requestHeads().size(), 1);
    QVERIFY2(peer.requestHeads().first().startsWith("GET /operator-console-update/download?target-platform=linux&offset=0 HTTP/1.1\r\n"),
        peer.requestHeads().first().constData());
}

TALVORA_TEST_CLASS(tst_LiveUpdateDownloader)

#include "tst_liveupdatedownloader.moc"
