#include "files_transfer_dialog/src/impl/filestransferinfopool.h"
#include "files_transfer_dialog/src/impl/filestransfermanager.h"

#include "model_core/room.h"
#include "qtaux_core_base/tr.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace files_transfer_dialog_impl;

// The upload's address and form, and the checks made before anything is posted.
class tst_UploadChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void uploadAddress_data();
    void uploadAddress();
    void formFileName_data();
    void formFileName();
    void refusedBeforePosting_data();
    void refusedBeforePosting();
    void goneRoomEndsThePass();

private:
    QTemporaryDir m_dir;
    QString m_file;
};

void tst_UploadChecks::initTestCase()
{
    Tr::setDisplayLanguage(Tr::English);
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("note.txt"));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("note");
}

void tst_UploadChecks::uploadAddress_data()
{
    QTest::addColumn<QString>("templateUrl");
    QTest::addColumn<QString>("sessionKey");
    QTest::addColumn<QString>("roomKey");
    QTest::addColumn<QString>("url");

    QTest::newRow("plain") << "https://chat.example.com/file-transfer/upload"
                           << "5f3a"
                           << "9c1e"
                           << "https://chat.example.com/file-transfer/upload/5f3a/9c1e?ftid=0123456789ab&connectionId=C1&clientTimestamp="
                              "1772719629000";
    QTest::newRow("port and prefix") << "http://127.0.0.1:8080/cw%201/file-transfer/upload"
                                     << "s"
                                     << "r"
                                     << "http://127.0.0.1:8080/cw%201/file-transfer/upload/s/r?ftid=0123456789ab&connectionId=C1&"
                                        "clientTimestamp=1772719629000";
    QTest::newRow("keys a path cannot hold") << "https://h/file-transfer/upload"
                                             << "a b"
                                             << "c?d#e"
                                             << "https://h/file-transfer/upload/a%20b/c%3Fd%23e?ftid=0123456789ab&connectionId=C1&"
                                                "clientTimestamp=1772719629000";
    QTest::newRow("template query dropped") << "https://h/file-transfer/upload?x=1"
                                            << "s"
                                            << "r"
                                            << "https://h/file-transfer/upload/s/r?ftid=0123456789ab&connectionId=C1&clientTimestamp="
                                               "1772719629000";
}

void tst_UploadChecks::uploadAddress()
{
    QFETCH(QString, templateUrl);
    QFETCH(QString, sessionKey);
    QFETCH(QString, roomKey);
    QFETCH(QString, url);

    QNetworkRequest requestTemplate { QUrl(templateUrl) };
    requestTemplate.setRawHeader("Host", "chat.example.com");
    const QNetworkRequest request = FilesTransferManager::createUploadRequest(
        requestTemplate, sessionKey, roomKey, QStringLiteral("0123456789ab"), QStringLiteral("C1"), Q_INT64_C(1772719629000));
    QCOMPARE(request.url().toString(QUrl::FullyEncoded), url);
    QCOMPARE(request.rawHeader("Host"), QByteArray("chat.example.com"));
    QCOMPARE(request.rawHeader("Connection"), QByteArray("close"));
    QCOMPARE(request.rawHeader("Pragma"), QByteArray("no-cache"));
    QCOMPARE(request.rawHeader("Cache-Control"), QByteArray("no-cache"));
}

void tst_UploadChecks::formFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("plain") << "a.txt" << QByteArray("a.txt");
    QTest::newRow("quote, CR, LF") << "a\"b\r\nc" << QByteArray("a%22b%0D%0Ac");
    QTest::newRow("other characters unchanged") << "50% ;'\\ x" << QByteArray("50% ;'\\ x");
    QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("Ü文") << QByteArray("\xc3\x9c\xe6\x96\x87");
}

void tst_UploadChecks::formFileName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, encoded);
    QCOMPARE(FilesTransferManager::encodeFormFileName(name), encoded);
}

void tst_UploadChecks::refusedBeforePosting_data()
{
    QTest::addColumn<bool>("sessionKey");
    QTest::addColumn<bool>("roomKey");
    QTest::addColumn<QString>("status");

    QTest::newRow("no session key") << false << true << "Failed: Cannot transfer file. Invite a visitor first.";
    QTest::newRow("no room key") << true << false << "Failed: Cannot transfer file. Invite a visitor first.";
    // The recording network has selected no chat server.
    QTest::newRow("no chat server yet") << true << true << "Failed: NetworkProfile is not ready.";
}

void tst_UploadChecks::refusedBeforePosting()
{
    QFETCH(bool, sessionKey);
    QFETCH(bool, roomKey);
    QFETCH(QString, status);

    view_context_test::ViewContextFixture fixture(QStringLiteral("upload-checks"));
    fixture.signIn();
    Room* room = fixture.addRoom(5);
    if (!sessionKey)
        fixture.model->m_myUploadPathSegment.clear();
    if (!roomKey)
        room->uploadPathSegment.clear();
    FilesTransferInfoPool pool(fixture.model, nullptr);
    FilesTransferManager manager(fixture.context.get(), &pool, nullptr);
    LogCapture log;
    manager.onAddFilesToSend(5, { m_file }, false);
    QCOMPARE(pool.fileTransferIds().size(), 1);
    QCOMPARE(pool.fileTransferInfo(pool.fileTransferIds().first())->currentStatusString(), status);
    QCOMPARE(manager.runningReplyCount(), 0);
    QCOMPARE(log.countLinesContaining(QStringLiteral("NetworkProfile is not ready.")), status.contains("NetworkProfile") ? 1 : 0);
}

// A file for a room the console does not know is dropped, and the next
// queued file waits for the next pass.
void tst_UploadChecks::goneRoomEndsThePass()
{
    view_context_test::ViewContextFixture fixture(QStringLiteral("upload-gone-room"));
    fixture.signIn();
    fixture.addRoom(5);
    FilesTransferInfoPool pool(fixture.model, nullptr);
    FilesTransferManager manager(fixture.context.get(), &pool, nullptr);
    pool.appendFilesTransferList(404, { m_file }, false);
    pool.appendFilesTransferList(5, { m_file }, false);
    LogCapture log;
    manager.startTransferNextFile();
    QCOMPARE(log.countLinesContaining(QStringLiteral("Room not existed")), 1);
    QCOMPARE(pool.fileTransferIds().size(), 1);
    QCOMPARE(pool.fileTransferInfo(pool.fileTransferIds().first())->currentStatusString(), QStringLiteral("Queued"));
}

TALVORA_TEST_CLASS(tst_UploadChecks)
#include "tst_uploadchecks.moc"
