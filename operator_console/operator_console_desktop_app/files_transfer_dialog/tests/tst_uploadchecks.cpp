/*
 * Runs the upload manager against a queue in three settings: its static helpers alone, a fixture
 * without a chat server, and a local raw HTTP peer that records requests and plays back chosen
 * answers. Files enter through the manager or straight into the pool, and the outcome is read back
 * from the pool as a status text, or as the absence of the entry after a successful upload. The
 * peer tests need the event loop to run before a result appears, while the refusals are visible as
 * soon as the call returns.
 */
#include "files_transfer_dialog/src/impl/filestransferinfopool.h"
#include "files_transfer_dialog/src/impl/filestransfermanager.h"

#include "model_core/room.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_network/limitedhttpreply.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "test_support/logcapture.h"
#include "test_support/rawhttppeer.h"
#include "test_support/testrunner.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace files_transfer_dialog_impl;

namespace {

/// The value of a request head's field, empty when it has none.
QByteArray fieldOf(const QByteArray& head, const QByteArray& name)
{
    for (const QByteArray& line : head.split('\n')) {
        // The index is -1 for a line without a colon and 0 for one with an empty name; both are
        // passed over.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    // A missing field and an empty one look the same to the caller, so comparing two heads also
    // succeeds when neither has the field.
    return QByteArray();
}

/// A signed-in profile with room 5 whose uploads go to `peer` through the
/// console's own access manager.
struct PeerUploads
{
    // The peer has to be started before this runs, because its address is copied into the upload
    // template here. The access manager and the template are in place before the upload manager is
    // created.
    PeerUploads(const QString& profileName, const RawHttpPeer& peer)
        : fixture(profileName)
    {
        fixture.signIn();
        fixture.addRoom(5);
        // Keeps a proxy configured on the machine from standing between the console and the local
        // peer.
        accessManager.setProxy(QNetworkProxy::NoProxy);
        fixture.network->accessManager = &accessManager;
        // The template stops at the fixed part of the path; the session key, room key and query
        // are added for each upload by createUploadRequest.
        fixture.network->fileTransferTemplate = QNetworkRequest(peer.url(QStringLiteral("/file-transfer/upload")));
        pool = std::make_unique<FilesTransferInfoPool>(fixture.model, nullptr);
        manager = std::make_unique<FilesTransferManager>(fixture.context.get(), pool.get(), nullptr);
    }

    // Returns the status of the first entry with this path. The "(gone)" text for a removed entry
    // lets a test wait for removal with the same string comparison it uses for a status.
    QString statusOf(const QString& path) const
    {
        for (const QString& id : pool->fileTransferIds()) {
            if (pool->fileTransferInfo(id)->filePath == path)
                return pool->fileTransferInfo(id)->currentStatusString();
        }
        return QStringLiteral("(gone)");
    }

    // Members are destroyed in reverse order: the manager goes before the pool it holds a plain
    // pointer to, and the fixture with the model and context goes last.
    view_context_test::ViewContextFixture fixture;
    LoggedNetworkAccessManager accessManager;
    std::unique_ptr<FilesTransferInfoPool> pool;
    std::unique_ptr<FilesTransferManager> manager;
};

} // namespace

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
    void formOnTheWireAsQtSendsIt();
    void hostileAnswerIsRefused_data();
    void hostileAnswerIsRefused();

private:
    // The directory and the files in it live as long as the test object, so the one small file can
    // serve several tests.
    QTemporaryDir m_dir;
    QString m_file;
};

void tst_UploadChecks::initTestCase()
{
    // The expected statuses below are written out in English, so the language must be fixed before
    // any test compares them.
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
    // The prefix is already encoded: its %20 must stay %20 and not turn into %2520.
    QTest::newRow("port and prefix") << "http://127.0.0.1:8080/cw%201/file-transfer/upload"
                                     << "s"
                                     << "r"
                                     << "http://127.0.0.1:8080/cw%201/file-transfer/upload/s/r?ftid=0123456789ab&connectionId=C1&"
                                        "clientTimestamp=1772719629000";
    // Left as they are, the ? would start the query and the # the fragment, cutting the room key
    // short at "c".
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

    // Braces are needed here: with parentheses the line would declare a function taking a QUrl.
    QNetworkRequest requestTemplate { QUrl(templateUrl) };
    // Differs from the host in two of the template addresses, which shows that a header set on the
    // template survives into the request.
    requestTemplate.setRawHeader("Host", "chat.example.com");
    const QNetworkRequest request = FilesTransferManager::createUploadRequest(
        requestTemplate, sessionKey, roomKey, QStringLiteral("0123456789ab"), QStringLiteral("C1"), Q_INT64_C(1772719629000));
    // The default formatting would decode %20 back to a space and hide whether the key had been
    // encoded.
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
    // These three characters would end the quoted file name or its header line inside the form, so
    // they become %22, %0D and %0A.
    QTest::newRow("quote, CR, LF") << "a\"b\r\nc" << QByteArray("a%22b%0D%0Ac");
    // A percent sign is not escaped itself, so the result is not general URL encoding.
    QTest::newRow("other characters unchanged") << "50% ;'\\ x" << QByteArray("50% ;'\\ x");
    QTest::newRow("non-ASCII as UTF-8") << QStringLiteral("Ü文") << QByteArray("\xc3\x9c\xe6\x96\x87");
}

void tst_UploadChecks::formFileName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, encoded);
    QCOMPARE(FilesTransferManager::encodeFormFileName(name), encoded);
}

// The first two rows also run without a chat server, yet expect the message about the visitor.
// They therefore fix the order of the checks: keys first, network profile second.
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
    // Cleared after sign-in and before the manager is created, so that only the key named by the
    // row is missing.
    if (!sessionKey)
        fixture.model->m_myUploadPathSegment.clear();
    if (!roomKey)
        room->uploadPathSegment.clear();
    FilesTransferInfoPool pool(fixture.model, nullptr);
    FilesTransferManager manager(fixture.context.get(), &pool, nullptr);
    LogCapture log;
    // No event loop runs between this call and the comparisons, so the refusal has to happen
    // inside the call itself.
    manager.onAddFilesToSend(5, { m_file }, false);
    // A refused file stays in the queue, where its status tells the operator the reason.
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
    // Both files go straight into the pool, which leaves them waiting until startTransferNextFile
    // is called. The unknown room must come first, or the pass would take the file for room 5
    // instead.
    pool.appendFilesTransferList(404, { m_file }, false);
    pool.appendFilesTransferList(5, { m_file }, false);
    LogCapture log;
    manager.startTransferNextFile();
    QCOMPARE(log.countLinesContaining(QStringLiteral("Room not existed")), 1);
    // The remaining entry is the one for room 5, and its unchanged status shows that a single call
    // did not go on to it.
    QCOMPARE(pool.fileTransferIds().size(), 1);
    QCOMPARE(pool.fileTransferInfo(pool.fileTransferIds().first())->currentStatusString(), QStringLiteral("Queued"));
}

// The upload runs on the console's own exchange, and the service gets the
// very bytes Qt's own client sent for the same form.
void tst_UploadChecks::formOnTheWireAsQtSendsIt()
{
    RawHttpPeer peer;
    QVERIFY(peer.start());
    // The declared length of 3 matches "OK" and the line feed, so the reply can finish without the
    // connection being closed.
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nOK\n");
    PeerUploads uploads(QStringLiteral("upload-wire"), peer);
    // Bytes that look like the form's own: line ends, dashes, a boundary's start.
    QByteArray data;
    // Grows to at least 307200 bytes. Each round adds a false boundary line and then i % 97 copies
    // of the byte i: none for 0, ten line feeds for 10, one "b" for 98. The rounds go well past
    // 256, so NUL and bytes above 127 occur too.
    for (int i = 0; data.size() < 300 * 1024; ++i)
        data += "\r\n--boundary_.oOo._" + QByteArray::number(i) + "--\r\n" + QByteArray(i % 97, char(i));
    // The quotes and the non-ASCII letter take the file name through encodeFormFileName on its way
    // into the form.
    const QString name = QStringLiteral("say \"hi\" Ü.bin");
    const QString path = m_dir.filePath(name);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(data) == data.size());
    }
    QList<QNetworkReply*> made;
    // Connected before the file is added, because the reply is created during that call and the
    // count is compared right after it.
    connect(&uploads.accessManager, &LoggedNetworkAccessManager::networkReplyCreated, this,
        [&] { made.append(uploads.accessManager.networkReplies().value(uploads.accessManager.networkReplies().size() - 1)); });
    uploads.manager->onAddFilesToSend(5, { path }, false);
    QCOMPARE(made.size(), 1);
    QVERIFY2(qobject_cast<LimitedHttpReply*>(made.first()), made.first()->metaObject()->className());
    // A successful upload removes its entry, so this waits until the answer has been handled.
    QTRY_COMPARE(uploads.statusOf(path), QStringLiteral("(gone)"));
    QCOMPARE(peer.requestHeads().size(), 1);
    const QByteArray head = peer.requestHeads().first();
    const QByteArray body = peer.lastRequestBody();
    // With an Expect field the client would ask for an interim answer before sending the body,
    // which this peer is not set up to give.
    QVERIFY2(!head.contains("Expect:"), head.constData());

    // The same form, with the same boundary, through Qt's own client.
    const QByteArray contentType = fieldOf(head, "Content-Type");
    const QByteArray marker = "; boundary=\"";
    QVERIFY2(contentType.startsWith("multipart/form-data" + marker) && contentType.endsWith('"'), contentType.constData());
    auto* file = new QFile(path);
    QVERIFY(file->open(QIODevice::ReadOnly));
    QHttpMultiPart* form = FilesTransferManager::createUploadBody(uploads.fixture.model->m_myOperatorNickname, name, file);
    // Qt picks a new boundary for each form, so the bytes can match only if the first one is
    // reused. From boundary="abc" the text after the marker is abc", and chopped(1) drops the
    // closing quote.
    form->setBoundary(contentType.mid(contentType.indexOf(marker) + marker.size()).chopped(1));
    QNetworkAccessManager qt;
    qt.setProxy(QNetworkProxy::NoProxy);
    // The first line reads method, target, version; the second word is the target, including its
    // query, so both posts go to the same address.
    const QByteArray target = head.left(head.indexOf('\r')).split(' ').value(1);
    std::unique_ptr<QNetworkReply> qtReply(qt.post(QNetworkRequest(peer.url(QString::fromLatin1(target))), form));
    // The post reads from the form while it is being sent, so the form must live as long as the
    // reply and is deleted along with it.
    form->setParent(qtReply.get());
    QTRY_VERIFY(qtReply->isFinished());
    QCOMPARE(qtReply->error(), QNetworkReply::NoError);
    QCOMPARE(peer.requestHeads().size(), 2);
    const QByteArray qtHead = peer.requestHeads().last();
    QCOMPARE(body.size(), peer.lastRequestBody().size());
    // Compared as a condition with a short message, so a mismatch does not print the large bodies;
    // the sizes were compared just before.
    QVERIFY2(body == peer.lastRequestBody(), "the form differs from Qt's");
    for (const QByteArray field : { "Content-Type", "Content-Length", "MIME-Version" })
        QCOMPARE(fieldOf(head, field), fieldOf(qtHead, field));
    // Equal bodies could both lack the data, so this confirms that the file arrived as one
    // unbroken run of bytes.
    QVERIFY(body.contains(data));
}

void tst_UploadChecks::hostileAnswerIsRefused_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("endlessBody");
    QTest::addColumn<QString>("status");

    // The blank line that ends a head never comes, so the limit on the header's size has to stop
    // the reply.
    QTest::newRow("a head without end") << QByteArray("HTTP/1.1 200 OK\r\n") << false
                                        << "Failed: File transfer error: The reply's header is longer than 65536 bytes";
    // The head is complete but gives no length, so the body could end only with the connection;
    // the upload is stopped while it is still arriving.
    QTest::newRow("a body without end") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << true
                                        << "Failed: File transfer error: Operation canceled";
}

void tst_UploadChecks::hostileAnswerIsRefused()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, endlessBody);
    QFETCH(QString, status);

    // An upload's answer is short: one that goes on is refused at the
    // upload's limits, with one critical line.
    RawHttpPeer peer;
    QVERIFY(peer.start());
    if (endlessBody)
        peer.setAnswerFor("/file-transfer/upload", answer, RawHttpPeer::Pacing::EndlessFiller);
    else
        peer.setEndlessAnswer(answer);
    PeerUploads uploads(QStringLiteral("upload-hostile-answer"), peer);
    LogCapture log;
    uploads.manager->onAddFilesToSend(5, { m_file }, false);
    QTRY_COMPARE(uploads.statusOf(m_file), status);
    // The reply must have left the manager's running count by the time the failure shows in the
    // queue.
    QCOMPARE(uploads.manager->runningReplyCount(), 0);
    QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
}

TALVORA_TEST_CLASS(tst_UploadChecks)
#include "tst_uploadchecks.moc"
