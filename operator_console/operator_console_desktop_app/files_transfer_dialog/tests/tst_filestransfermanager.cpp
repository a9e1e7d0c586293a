/*
 * Tests file uploads end to end: from the transfer manager through the console's network layer to
 * a local test service, and back to the room where the file is announced. One signed-in context
 * and one room are made before the first test and shared, while each test builds its own Uploader.
 * A typical test notes the service's record position, sets a fault if it needs one, adds files,
 * then compares the status text of each row with what the service recorded. Faults and the
 * deadline scale outlast a test, so cleanup() resets both after each one.
 */
#include "files_transfer_dialog/tests/uploadfixture.h"

#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_network/limitedhttpreply.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/transferdeadlines.h"
#include "test_support/logcapture.h"
#include "test_support/peakmemory.h"
#include "test_support/testrunner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace files_transfer_dialog_impl;
using namespace upload_test;

namespace {

// The account name ties the helpers together: it is created in initTestCase(), signed in to, and
// used to filter the upload records.
const QString Company = QStringLiteral("uploads");
// Upper bound for waits on an upload. The QTRY macros return as soon as their condition holds, so
// a passing test does not spend this time.
constexpr int UploadTimeoutMs = 60000;

QString accountPath(const QString& rest)
{
    return QStringLiteral("/control/accounts/%1/%2").arg(Company, rest);
}

/// The service's records of uploads into the account, oldest first.
QList<QJsonObject> uploads(int since = 0, int waitMs = 0)
{
    // Pass as `since` the number uploadRecordCount() gave before the upload, so that records of
    // earlier tests stay out. `waitMs` is handed to the service with the query; callers that
    // expect a record use 5000, because the console may drop its row before the record is there to
    // read.
    QList<QJsonObject> items;
    const QJsonArray all = control()
                               .get(QStringLiteral("/control/uploads?account=%1&since=%2&wait_ms=%3").arg(Company).arg(since).arg(waitMs))
                               .toObject()
                               .value(QStringLiteral("items"))
                               .toArray();
    for (const QJsonValue& item : all)
        items.append(item.toObject());
    return items;
}

// The service's next record number, used as the start position for uploads(). The query names no
// account, so this is a position in the whole list and not the number of uploads into this
// account.
int uploadRecordCount()
{
    return control().get(QStringLiteral("/control/uploads")).toObject().value(QStringLiteral("next")).toInt();
}

// The fault applies to every later upload until clearFaults() is called, not just to the next one.
// Tests that expect an upload to succeed after a fault must clear it themselves first; cleanup()
// clears it only once the test is over.
bool setUploadFault(const QString& fail, int bytes = 0)
{
    return control().setFaults(QJsonObject { { "upload", QJsonObject { { "fail", fail }, { "bytes", bytes } } } });
}

// Repeatable test data: the same size and seed give the same bytes. Only whole 32-bit words are
// filled, so the last size % 4 bytes stay zero. For 17 bytes, 17 / 4 = 4 words give 16 random
// bytes and one zero; a size of 1 gives a single zero byte, and 0 gives an empty array.
QByteArray someBytes(int size, quint32 seed)
{
    QByteArray data(size, '\0');
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32*>(data.data()), size / 4);
    return data;
}

// Returns the path for use in place, or an empty string if the file could not be opened or written
// in full.
QString writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

// Makes a large file by setting its length without writing any data. It reads back as zeros, which
// largestFileIsStreamed() relies on for its checksum. Returns an empty string on failure.
QString sparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return QString();
    return path;
}

} // namespace

// Uploads to the local test service, which checks every request to the letter.
class tst_FilesTransferManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    // Qt Test runs the slots in the order they are declared here. A slot ending in _data is not a
    // test: it fills the table whose rows the slot of the same name is run with.
    void uploadReachesTheRoom_data();
    void uploadReachesTheRoom();
    void failedUploadSaysWhy_data();
    void failedUploadSaysWhy();
    void terminatedUploadStaysTerminatedAndRepeats();
    void twoRunAtOnceInArrivalOrder();
    void fileOverTheLimitNeverLeaves();
    void largestFileIsStreamed();
    void stalledUploadEndsAtTheNoProgressLimit();
    void unreadableFileFails();
    void deletedRoomTakesItsUploads();
    // Last: the console forgets its session.
    void clearedModelEndsEveryUpload();

private:
    /// The room's id in the console once the service made it.
    qint64 makeRoom(const QString& name);

    // Holds the files the tests upload, and is removed with its contents when the test object
    // goes. Tests share the folder, so their file names must differ unless overwriting is meant.
    QTemporaryDir m_dir;
    // The signed-in console all tests work on. It stays null if initTestCase() stops before the
    // sign-in succeeds.
    std::unique_ptr<ViewContext> m_context;
    // The room shared by the tests, 0 until initTestCase() has made it.
    qint64 m_roomId = 0;
};

void tst_FilesTransferManager::initTestCase()
{
    // The tests compare status texts word for word in English, so the language must not depend on
    // the machine.
    Tr::setDisplayLanguage(Tr::English);
    QVERIFY(m_dir.isValid());
    QVERIFY2(TestService::shared() != nullptr, "the local test service did not start");
    QVERIFY(control().createAccount(QJsonObject { { "company", Company },
        { "operators",
            QJsonArray { QJsonObject { { "login", "op" }, { "password", "op's" }, { "nickname", QStringLiteral("Ülle \"Op\"") } },
                QJsonObject { { "login", "bob" }, { "password", "bob's" }, { "nickname", "Bob" } } } } }));
    // The order matters: the account must exist before the sign-in, and makeRoom() needs the
    // signed-in model to watch for the new room.
    m_context = signIn(Company, QStringLiteral("op"), QStringLiteral("op's"));
    QVERIFY2(m_context, "the profile did not sign in");
    m_roomId = makeRoom(QStringLiteral("Uploads"));
    QVERIFY(m_roomId > 0);
}

qint64 tst_FilesTransferManager::makeRoom(const QString& name)
{
    int status = 0;
    const QJsonObject room = control()
                                 .post(accountPath(QStringLiteral("rooms")),
                                     QJsonObject { { "operators", QJsonArray { "op", "bob" } }, { "name", name } }, &status)
                                 .toObject();
    // 0 stands for failure, here and when the console does not learn of the room in time. Callers
    // check for an id above 0 before using it.
    if (status != 201)
        return 0;
    const qint64 roomId = room.value(QStringLiteral("id")).toVariant().toLongLong();
    Model* model = m_context->model;
    // The service answers the request before the console need have heard of the room, so the event
    // loop runs until the room turns up in the pool. Returning earlier would let a test upload
    // into a room the model does not know.
    const bool known
        = QTest::qWaitFor([model, roomId] { return model->roomPool->findRoomByRoomId(roomId) != nullptr; }, test_time::scaled(10000));
    return known ? roomId : 0;
}

void tst_FilesTransferManager::cleanup()
{
    // stalledUploadEndsAtTheNoProgressLimit() shortens the deadlines for the whole process. Undone
    // here and not in that test, the change is reverted even when a check there fails and returns
    // early.
    TransferDeadlines::setTimeScale(1);
    QVERIFY(control().clearFaults());
}

void tst_FilesTransferManager::cleanupTestCase()
{
    // Without a successful sign-in there is no context to disconnect.
    if (m_context)
        m_context->network->disconnectFromChatServer();
    // One check for the whole run: any upload the service found malformed fails here, even if the
    // test that sent it passed.
    QVERIFY(control().get(QStringLiteral("/control/violations?kind=bad_upload")).toObject().value("items").toArray().isEmpty());
}

void tst_FilesTransferManager::uploadReachesTheRoom_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");

    // 300 * 1024 + 3 = 307203 bytes, a length that is not a multiple of 4 or of any usual block
    // size, so a lost or padded tail would show in the size and the checksum.
    QTest::newRow("plain") << "report.pdf" << 300 * 1024 + 3;
    // This name needs a file system that allows quotes and line breaks in names. Where it does
    // not, writeFile() returns an empty path and the row fails before any upload.
    QTest::newRow("quote, CR, LF") << "say \"hi\"\r\nnow.txt" << 17;
    QTest::newRow("non-ASCII") << QStringLiteral("Übersicht 文件 ✓.png") << 4096;
    QTest::newRow("markup") << "<b>&amp;.txt" << 1;
    QTest::newRow("empty") << "empty.bin" << 0;
}

void tst_FilesTransferManager::uploadReachesTheRoom()
{
    QFETCH(QString, name);
    QFETCH(int, size);

    const QByteArray data = someBytes(size, quint32(size));
    const QString path = writeFile(m_dir.filePath(name), data);
    QVERIFY(!path.isEmpty());
    // Both baselines are taken before the upload starts, so that exactly one new record and one
    // new message can be expected after it.
    const int since = uploadRecordCount();
    Room* room = m_context->model->roomPool->findRoomByRoomId(m_roomId);
    const int messagesBefore = int(room->textMessagePool->textMessagesIds().size());

    Uploader uploader(m_context.get());
    uploader.manager->onAddFilesToSend(m_roomId, { path }, false);
    // No event loop has run since the file was added, so this also shows that a file starts within
    // onAddFilesToSend() when a place is free.
    QCOMPARE(uploader.statusOf(path).left(5), QStringLiteral("Sent "));
    // A successful upload removes its own row, while a failed one keeps it. An empty pool
    // therefore means success here, and a failure shows as a time-out.
    QTRY_VERIFY_WITH_TIMEOUT(uploader.pool->fileTransferIds().isEmpty(), UploadTimeoutMs);
    QCOMPARE(uploader.manager->runningReplyCount(), 0);
    QVERIFY2(QFile::exists(path), "a file the operator chose stays");

    const QList<QJsonObject> records = uploads(since, 5000);
    QCOMPARE(records.size(), 1);
    const QJsonObject record = records.first();
    QCOMPARE(record.value("status").toInt(), 200);
    QCOMPARE(record.value("name").toString(), name);
    QCOMPARE(record.value("size").toInt(), size);
    // The checksum is compared with the bytes in memory, so it covers both reading the file and
    // sending it.
    QCOMPARE(record.value("sha256").toString(), QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()));
    QCOMPARE(record.value("room_id").toVariant().toLongLong(), m_roomId);

    // The service announces the file in the room; the console adds nothing itself.
    QTRY_COMPARE_WITH_TIMEOUT(int(room->textMessagePool->textMessagesIds().size()), messagesBefore + 1, 10000);
    const TextMessage line = room->textMessagePool->findTextMessageByTextMessageId(room->textMessagePool->textMessagesIds().last());
    QVERIFY(line.m_textMessageType == TextMessageType(TextMessageType::SystemMessage));
    const QString url = record.value("download_url").toString();
    QVERIFY(url.contains(QLatin1String("/file-transfer/download/")));
    // The name's own escaping is the service's; the link is the download address.
    QVERIFY2(line.m_text.startsWith(QStringLiteral("<a href=\"%1\">").arg(url)), qPrintable(line.m_text));
    QVERIFY(line.m_text.endsWith(QLatin1String("</a>")));

    // A separate manager fetches the link, so the download owes nothing to the console's own
    // network state. The reply is declared after the manager and so is destroyed first; the other
    // way round the manager would delete the reply as its child and the pointer would delete it
    // again.
    QNetworkAccessManager web;
    std::unique_ptr<QNetworkReply> download(web.get(QNetworkRequest(QUrl(url))));
    QTRY_VERIFY_WITH_TIMEOUT(download->isFinished(), 10000);
    QCOMPARE(download->error(), QNetworkReply::NoError);
    QCOMPARE(download->readAll(), data);
}

void tst_FilesTransferManager::failedUploadSaysWhy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("serviceStatus");
    QTest::addColumn<QString>("reason");

    QTest::newRow("404") << "http_404" << 404 << "server replied: Not Found";
    QTest::newRow("500") << "http_500" << 500 << "server replied: Internal Server Error";
    // A service status of 0 marks a row for which no record is looked up; the cut connection is
    // judged by the console's status text alone.
    QTest::newRow("cut body") << "cut" << 0 << "";
}

void tst_FilesTransferManager::failedUploadSaysWhy()
{
    QFETCH(QString, fault);
    QFETCH(int, serviceStatus);
    QFETCH(QString, reason);

    // The fault is set at 100 KiB of a 2 MiB file, so it strikes while most of the data is still
    // unsent.
    const QString path = writeFile(m_dir.filePath(QStringLiteral("failing-%1.bin").arg(fault)), someBytes(2 * 1024 * 1024, 5));
    QVERIFY(setUploadFault(fault, 100 * 1024));
    const int since = uploadRecordCount();
    Uploader uploader(m_context.get());
    uploader.manager->onAddFilesToSend(m_roomId, { path }, false);
    // Waits for any failure first, then checks its wording, so that a wrong message is printed at
    // once instead of ending as a time-out.
    QTRY_VERIFY_WITH_TIMEOUT(uploader.statusOf(path).startsWith(QLatin1String("Failed: ")), UploadTimeoutMs);
    QVERIFY2(uploader.statusOf(path).startsWith(QLatin1String("Failed: File transfer error: ")), qPrintable(uploader.statusOf(path)));
    QVERIFY2(uploader.statusOf(path).endsWith(reason), qPrintable(uploader.statusOf(path)));
    QCOMPARE(uploader.manager->runningReplyCount(), 0);
    if (serviceStatus != 0) {
        const QList<QJsonObject> records = uploads(since, 5000);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().value("status").toInt(), serviceStatus);
    }
}

// Terminated by the operator, an upload says "Terminated", not that it
// failed; repeated, it goes again and arrives.
void tst_FilesTransferManager::terminatedUploadStaysTerminatedAndRepeats()
{
    constexpr qint64 Size = 4 * 1024 * 1024;
    const QString path = sparseFile(m_dir.filePath(QStringLiteral("stalled.bin")), Size);
    QVERIFY(setUploadFault(QStringLiteral("stall"), 64 * 1024));
    Uploader uploader(m_context.get());
    uploader.manager->onAddFilesToSend(m_roomId, { path }, false);
    // Some bytes must have gone out before the upload is terminated, or the test would only cover
    // an upload that had not begun.
    QTRY_VERIFY_WITH_TIMEOUT(uploader.find(path)->bytesSent > 0, UploadTimeoutMs);
    QTest::qWait(200);
    QVERIFY2(uploader.statusOf(path).startsWith(QLatin1String("Sent ")), "no answer comes to a stalled upload");
    // Kept for the repeat: the row is expected to keep its id, and the service's record must carry
    // the same one.
    const QString firstId = uploader.find(path)->fileTransferId;

    QVERIFY(isOpenHere(path));
    uploader.manager->onTerminateSend(firstId);
    // Checked before the event loop runs again: the status and the count of running replies must
    // change within the call. The status must also not be overwritten by the error that an aborted
    // reply reports.
    QCOMPARE(uploader.statusOf(path), QStringLiteral("Terminated"));
    QCOMPARE(uploader.manager->runningReplyCount(), 0);
    // The file may be closed only once the event loop runs, hence the wait.
    QTRY_VERIFY2(!isOpenHere(path), "the file stays open after its upload ended");

    // The stall would catch the repeated upload too, so it is cleared first. The record position
    // is read after the termination, so that what the service noted about the first attempt before
    // that is not counted.
    QVERIFY(control().clearFaults());
    const int since = uploadRecordCount();
    uploader.manager->onRepeatTransfer(firstId);
    QCOMPARE(uploader.find(path)->fileTransferStatus(), FileTransferInfo::Transferring);
    QTRY_VERIFY_WITH_TIMEOUT(uploader.find(path) == nullptr, UploadTimeoutMs);
    const QList<QJsonObject> records = uploads(since, 5000);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value("size").toVariant().toLongLong(), Size);
    QCOMPARE(records.first().value("ftid").toString(), firstId);
}

void tst_FilesTransferManager::twoRunAtOnceInArrivalOrder()
{
    QStringList paths;
    // The names are deliberately out of alphabetical order, so a queue sorted by name would give a
    // different result from one in order of arrival.
    for (const char* name : { "4.txt", "2.txt", "3.txt", "1.txt" })
        paths.append(writeFile(m_dir.filePath(QLatin1String(name)), someBytes(4 * 1024 * 1024, 4)));
    // With each running upload stalled after 1 KiB of 4 MiB none can finish by itself, so a place
    // is freed only when the test frees it.
    QVERIFY(setUploadFault(QStringLiteral("stall"), 1024));
    Uploader uploader(m_context.get());
    // Statuses in the order of `paths`. It dereferences every row, so it may be used only while
    // all four are in the pool; after onRemoveTransfer() the test looks at single rows instead.
    const auto statuses = [&uploader, &paths] {
        QList<int> result;
        for (const QString& path : paths)
            result.append(uploader.find(path)->fileTransferStatus());
        return result;
    };
    // The files come in two calls, three and then one, so the order is checked across calls as
    // well as within one.
    const QList<QString> ids = [&] {
        uploader.manager->onAddFilesToSend(m_roomId, paths.mid(0, 3), false);
        uploader.manager->onAddFilesToSend(m_roomId, paths.mid(3), false);
        return uploader.pool->fileTransferIds();
    }();
    using S = FileTransferInfo;
    QCOMPARE(statuses(), QList<int>({ S::Transferring, S::Transferring, S::Queued, S::Queued }));
    QCOMPARE(uploader.manager->runningReplyCount(), 2);

    // A freed place goes to the oldest queued file at once.
    uploader.manager->onTerminateSend(ids.at(0));
    QCOMPARE(statuses(), QList<int>({ S::Terminated, S::Transferring, S::Transferring, S::Queued }));
    // Removing a running upload has to end it as well as drop its row: its place goes to the
    // fourth file, which was the last one queued.
    uploader.manager->onRemoveTransfer(ids.at(1));
    QCOMPARE(uploader.pool->fileTransferIds(), QList<QString>({ ids.at(0), ids.at(2), ids.at(3) }));
    QCOMPARE(uploader.find(paths.at(3))->fileTransferStatus(), S::Transferring);

    uploader.manager->onTerminateAllSendFiles();
    QCOMPARE(uploader.manager->runningReplyCount(), 0);
    for (const QString& id : { ids.at(0), ids.at(2), ids.at(3) })
        QCOMPARE(uploader.pool->fileTransferInfo(id)->currentStatusString(), QStringLiteral("Terminated"));
    // Terminating leaves the rows in place and in order, so the operator can still repeat or
    // remove them.
    QCOMPARE(uploader.pool->fileTransferIds(), QList<QString>({ ids.at(0), ids.at(2), ids.at(3) }));
}

void tst_FilesTransferManager::fileOverTheLimitNeverLeaves()
{
    // One byte over the limit, the smallest size that must be refused. The file shown as 100MB
    // against a limit of 100MB is this case: the extra byte is lost in the rounding.
    const QString path = sparseFile(m_dir.filePath(QStringLiteral("huge.bin")), FilesTransferInfoPool::MaxFileSize + 1);
    QVERIFY(!path.isEmpty());
    const int requestsBefore = int(control().requests({ { "kind", "upload" } }).size());
    Uploader uploader(m_context.get());
    uploader.manager->onAddFilesToSend(m_roomId, { path }, false);
    QCOMPARE(uploader.statusOf(path), QStringLiteral("Failed: File too long: 100MB. File length should not exceed 100MB."));
    QCOMPARE(uploader.manager->runningReplyCount(), 0);

    // Repeated, it is checked again before it goes.
    uploader.manager->onRepeatTransfer(uploader.find(path)->fileTransferId);
    QCOMPARE(uploader.statusOf(path), QStringLiteral("Failed: File too long: 100MB. File length should not exceed 100MB."));
    // Gives a request sent by mistake time to reach the service before they are counted again.
    QTest::qWait(300);
    QCOMPARE(int(control().requests({ { "kind", "upload" } }).size()), requestsBefore);
}

// 100 MiB go out as they are read, not read whole first, on the console's own
// exchange, and the record follows them to the last byte.
void tst_FilesTransferManager::largestFileIsStreamed()
{
    const QString path = sparseFile(m_dir.filePath(QStringLiteral("largest.bin")), FilesTransferInfoPool::MaxFileSize);
    QVERIFY(!path.isEmpty());
    // The expected checksum is built from 100 blocks of 1 MiB of zeros, 104857600 bytes, which
    // must equal MaxFileSize. If the limit is changed, this loop has to change with it.
    QCryptographicHash zeros(QCryptographicHash::Sha256);
    const QByteArray block(1024 * 1024, '\0');
    for (int i = 0; i < 100; ++i)
        zeros.addData(block);
    // Measuring starts after the checksum is computed, so that only the upload counts towards the
    // growth.
    const PeakMemoryGrowth growth;
    const int since = uploadRecordCount();

    Uploader uploader(m_context.get());
    LoggedNetworkAccessManager* manager = m_context->network->networkAccessManager();
    QList<QNetworkReply*> made;
    // Collects the replies the console's manager creates during the call below. The newest is
    // taken from the end of the list; value() gives null instead of asserting should the list be
    // empty.
    const QMetaObject::Connection watching = connect(manager, &LoggedNetworkAccessManager::networkReplyCreated, this, [&] {
        const QList<QNetworkReply*> replies = manager->networkReplies();
        made.append(replies.value(replies.size() - 1));
    });
    // What the record says each time it changes: bytes sent of bytes to send.
    QList<QPair<qint64, qint64>> progress;
    connect(uploader.pool.get(), &FilesTransferInfoPool::fileTransferInfoChanged, this, [&] {
        // The row disappears after success and its total is not known at first, so both are
        // checked before a pair is noted.
        if (const FileTransferInfo* info = uploader.find(path); info && info->bytesToSend > 0)
            progress.append({ info->bytesSent, info->bytesToSend });
    });
    uploader.manager->onAddFilesToSend(m_roomId, { path }, false);
    // Disconnected at once, so that other requests of the console do not count as replies of this
    // upload.
    disconnect(watching);
    QCOMPARE(made.size(), 1);
    // The reply's type is checked before the event loop runs again, while the pointer is sure to
    // be valid.
    QVERIFY2(qobject_cast<LimitedHttpReply*>(made.first()), made.first()->metaObject()->className());
    QTRY_VERIFY_WITH_TIMEOUT(uploader.pool->fileTransferIds().isEmpty(), 120000);
    QVERIFY2(progress.size() > 10, qPrintable(QString::number(progress.size())));
    // The total counts the form around the file as well, so it exceeds the file's own size. The
    // last pair must show all of it as sent.
    QVERIFY(progress.last().second > FilesTransferInfoPool::MaxFileSize);
    QCOMPARE(progress.last().first, progress.last().second);
    const QList<QJsonObject> records = uploads(since, 5000);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value("status").toInt(), 200);
    QCOMPARE(records.first().value("size").toVariant().toLongLong(), FilesTransferInfoPool::MaxFileSize);
    QCOMPARE(records.first().value("sha256").toString(), QString::fromLatin1(zeros.result().toHex()));
    TALVORA_VERIFY_PEAK_GROWTH(growth, 48 * 1024);
}

// The service stops taking the form part way: the upload ends at the
// exchange's no-progress limit (shortened here) as a time-out that says so,
// and lets its file go.
void tst_FilesTransferManager::stalledUploadEndsAtTheNoProgressLimit()
{
    TransferDeadlines::setTimeScale(0.01 * test_time::factor());
    // Read after the scale is set, so it is the shortened limit. The same number is expected in
    // the status text below.
    const int limit = TransferDeadlines::toTimerMillis(TransferDeadlines::InactivityMillis);
    const QString path = sparseFile(m_dir.filePath(QStringLiteral("never-taken.bin")), 32 * 1024 * 1024);
    QVERIFY(!path.isEmpty());
    QVERIFY(setUploadFault(QStringLiteral("stall"), 256 * 1024));
    Uploader uploader(m_context.get());
    QElapsedTimer clock;
    // Started before the file is added, so the measured time cannot come out shorter than the wait
    // itself.
    clock.start();
    uploader.manager->onAddFilesToSend(m_roomId, { path }, false);
    QVERIFY(isOpenHere(path));
    QTRY_VERIFY_WITH_TIMEOUT(uploader.statusOf(path).startsWith(QLatin1String("Failed: ")), UploadTimeoutMs);
    QVERIFY2(clock.elapsed() >= limit, qPrintable(QStringLiteral("%1 ms against a limit of %2 ms").arg(clock.elapsed()).arg(limit)));
    const QString status = uploader.statusOf(path);
    QVERIFY2(status.startsWith(QLatin1String("Failed: File transfer error: No progress of the request to ")), qPrintable(status));
    QVERIFY2(status.endsWith(QStringLiteral(" in %1 ms").arg(limit)), qPrintable(status));
    // The 32 MiB file is far larger than the 256 KiB the service takes before it stalls, so that
    // buffers on the way do not swallow it whole and make the upload look fully sent.
    QVERIFY(uploader.find(path)->bytesSent < uploader.find(path)->bytesToSend);
    QCOMPARE(uploader.manager->runningReplyCount(), 0);
    QTRY_VERIFY2(!isOpenHere(path), "the file stays open after its upload ended");
}

void tst_FilesTransferManager::unreadableFileFails()
{
    // A folder exists but cannot be opened as a file, which gives a message of its own, different
    // from the one for a missing file.
    const QString folder = m_dir.filePath(QStringLiteral("a folder"));
    QVERIFY(QDir().mkpath(folder));
    Uploader uploader(m_context.get());
    uploader.manager->onAddFilesToSend(m_roomId, { folder }, false);
    QCOMPARE(uploader.statusOf(folder), QStringLiteral("Failed: Cannot open file for reading."));
}

// The room goes while its upload runs: the upload is aborted and its row goes
// with the queued and terminated ones; an earlier failure stays.
void tst_FilesTransferManager::deletedRoomTakesItsUploads()
{
    const qint64 roomId = makeRoom(QStringLiteral("Doomed"));
    QVERIFY(roomId > 0);
    const QString running = writeFile(m_dir.filePath(QStringLiteral("running.bin")), someBytes(4 * 1024 * 1024, 1));
    const QString queued = writeFile(m_dir.filePath(QStringLiteral("queued.bin")), someBytes(4 * 1024 * 1024, 2));
    const QString terminated = writeFile(m_dir.filePath(QStringLiteral("terminated.bin")), someBytes(4 * 1024 * 1024, 3));
    const QString elsewhere = writeFile(m_dir.filePath(QStringLiteral("elsewhere.bin")), someBytes(1024, 4));
    const QString missing = m_dir.filePath(QStringLiteral("missing.bin"));
    QVERIFY(setUploadFault(QStringLiteral("stall"), 1024));
    Uploader uploader(m_context.get());
    // With two places, the missing file fails at once and takes none, `terminated` and `running`
    // start, and `queued` waits. Terminating the first of them then moves `queued` up.
    uploader.manager->onAddFilesToSend(roomId, { missing, terminated, running, queued }, false);
    uploader.manager->onTerminateSend(uploader.find(terminated)->fileTransferId);
    uploader.manager->onAddFilesToSend(m_roomId, { elsewhere }, false);
    QCOMPARE(uploader.statusOf(running).left(5), QStringLiteral("Sent "));
    // `queued` holds the second place by now, so the deletion meets two running uploads, one
    // terminated and one failed. The file for the other room has to wait.
    QCOMPARE(uploader.statusOf(queued).left(5), QStringLiteral("Sent "));
    QCOMPARE(uploader.statusOf(elsewhere), QStringLiteral("Queued"));

    // Cleared before the deletion, since the other room's file starts when the places are freed
    // and would stall as well.
    QVERIFY(control().clearFaults());
    m_context->model->roomPool->deleteRoom(roomId);
    QCOMPARE(uploader.statusOf(missing), QStringLiteral("Failed: File not found."));
    // The test fixture answers "(gone)" for a path that has no row in the pool.
    for (const QString& path : { running, queued, terminated })
        QCOMPARE(uploader.statusOf(path), QStringLiteral("(gone)"));
    // The freed places go to the other room's file once the deletion is over.
    QTRY_COMPARE_WITH_TIMEOUT(uploader.statusOf(elsewhere), QStringLiteral("(gone)"), UploadTimeoutMs);
    QCOMPARE(uploader.manager->runningReplyCount(), 0);
}

// The connection falls and the model is cleared room by room: the places freed
// in the first room are not given to a file of the next one, which is about to
// go too, and which would fail for want of a session.
void tst_FilesTransferManager::clearedModelEndsEveryUpload()
{
    const qint64 otherRoomId = makeRoom(QStringLiteral("Other"));
    QVERIFY(otherRoomId > 0);
    const QString missing = m_dir.filePath(QStringLiteral("never-there.bin"));
    QStringList running;
    for (const char* name : { "first.bin", "second.bin" })
        running.append(writeFile(m_dir.filePath(QLatin1String(name)), someBytes(4 * 1024 * 1024, 6)));
    const QString waiting = writeFile(m_dir.filePath(QStringLiteral("waiting.bin")), someBytes(1024, 7));
    QVERIFY(setUploadFault(QStringLiteral("stall"), 1024));
    Uploader uploader(m_context.get());
    // The missing file fails without taking a place, so the two stalled uploads fill both and the
    // other room's file is left queued.
    uploader.manager->onAddFilesToSend(m_roomId, QStringList { missing } + running, false);
    uploader.manager->onAddFilesToSend(otherRoomId, { waiting }, false);
    QCOMPARE(uploader.statusOf(waiting), QStringLiteral("Queued"));

    m_context->model->clear();
    // Lets the event loop run, so that an upload started late by the freed places would show up in
    // the checks below.
    QTest::qWait(100);
    // Only the earlier failure is left: the two running uploads and the queued one went with their
    // rooms.
    QCOMPARE(uploader.pool->fileTransferIds().size(), 1);
    QCOMPARE(uploader.statusOf(missing), QStringLiteral("Failed: File not found."));
    QCOMPARE(uploader.manager->runningReplyCount(), 0);
}

// The class has Q_OBJECT in a source file, so the moc output must be included below, after the
// class is defined; without it the build fails at link time.
TALVORA_TEST_CLASS(tst_FilesTransferManager)
#include "tst_filestransfermanager.moc"
