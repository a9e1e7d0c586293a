/*
 * Exercises the transfer queue without a window: which files it accepts, in what order it keeps
 * and drops records, what it signals, how it adds up progress and when it deletes temporary files.
 * Queue provides a model with two rooms and a pool on top of it. Record ids are generated, so
 * tests find a record by path and room and then drive it with the pool's update calls. A record
 * that leaves the queue can no longer be looked up, so tests keep ids, not pointers, across such
 * steps. The files lie in one temporary directory shared by all tests of the class.
 */
#include "files_transfer_dialog/src/impl/filestransferinfopool.h"

#include "model_core/model.h"
#include "model_core/roompool.h"
#include "model_core/tests/modelfixtures.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace files_transfer_dialog_impl;

namespace {

// Two rooms, because the same file may be queued once in each of them.
constexpr qint64 FirstRoom = 11;
constexpr qint64 SecondRoom = 12;

/// A file of that many bytes (sparse, so 100 MiB costs nothing).
QString makeFile(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // Opening for writing truncates a file left from an earlier data row, and resize then extends
    // it to the size asked for without writing data. A failure gives an empty path.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return QString();
    return path;
}

// The model is declared before the pool, so it is built first and destroyed last, and the pool
// never outlives it. The rooms are added in the constructor's body, when the pool already exists.
struct Queue
{
    Queue()
    {
        model_fixtures::addRoom(&model, FirstRoom);
        model_fixtures::addRoom(&model, SecondRoom);
    }

    /// The record of the path in that room, or null.
    FileTransferInfo* find(const QString& path, qint64 roomId = FirstRoom) const
    {
        // Path and room together identify a record: the pool keeps a file at most once per room,
        // so the first match is the only one. The pointer still belongs to the pool.
        for (const QString& id : pool->fileTransferIds()) {
            FileTransferInfo* info = pool->fileTransferInfo(id);
            if (info->filePath == path && info->roomId == roomId)
                return info;
        }
        return nullptr;
    }

    // In queue order, so comparing the result checks the order as well as the contents.
    QStringList fileNames() const
    {
        QStringList names;
        for (const QString& id : pool->fileTransferIds())
            names.append(pool->fileTransferInfo(id)->fileName);
        return names;
    }

    Model model { nullptr };
    // Held by pointer and without a parent, so that a test can destroy the queue early, as
    // temporaryFilesGoWithTheQueue does with reset().
    std::unique_ptr<FilesTransferInfoPool> pool { new FilesTransferInfoPool(&model, nullptr) };
};

// Takes the first argument of every recorded call as a row, so it fits only signals that begin
// with one.
QList<int> rowsOf(const QSignalSpy& spy)
{
    QList<int> rows;
    for (const QList<QVariant>& call : spy)
        rows.append(call.at(0).toInt());
    return rows;
}

} // namespace

class tst_FilesTransferInfoPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // When this check fails, Qt Test skips all the tests, which would otherwise fail one by one
    // for want of their files.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void filesAreCheckedWhenAdded_data();
    void filesAreCheckedWhenAdded();
    void aFileGoesOnceIntoARoom_data();
    void aFileGoesOnceIntoARoom();
    void recordsKeepTheirArrivalOrder();
    void statusTexts_data();
    void statusTexts();
    void progress();
    void completedAndOrphanedRecordsLeave();
    void roomDeletionDropsQueuedAndTerminated();
    void temporaryFileGoesWithItsRecord();
    void temporaryFilesGoWithTheQueue();
    void unknownIdsChangeNothing();

private:
    // Removed with its contents when the test object is destroyed, so files that tests leave
    // behind need no cleanup.
    QTemporaryDir m_dir;
};

void tst_FilesTransferInfoPool::filesAreCheckedWhenAdded_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("status");

    QTest::newRow("empty") << qint64(0) << true << "Queued";
    // 100 * 1024 * 1024 = 104857600 bytes: the limit is inclusive, and one byte more fails.
    QTest::newRow("exactly the limit") << qint64(104857600) << true << "Queued";
    // 104857601 bytes are rounded for display, so the actual size and the limit both read 100MB in
    // the text.
    QTest::newRow("one byte more") << qint64(104857601) << true << "Failed: File too long: 100MB. File length should not exceed 100MB.";
    // The size is not used in this row. A missing file fails, while an existing one of 0 bytes, in
    // the first row, is accepted.
    QTest::newRow("missing") << qint64(0) << false << "Failed: File not found.";
}

void tst_FilesTransferInfoPool::filesAreCheckedWhenAdded()
{
    QFETCH(qint64, size);
    QFETCH(bool, exists);
    QFETCH(QString, status);

    // The size is part of the name, so each row has a file of its own; "nowhere.bin" is never
    // created.
    const QString path = exists ? makeFile(m_dir, QStringLiteral("checked-%1.bin").arg(size), size) : m_dir.filePath("nowhere.bin");
    QVERIFY(!path.isEmpty());
    Queue queue;
    // Attached before the file is added, because the signals come during the call.
    QSignalSpy updated(queue.pool.get(), &FilesTransferInfoPool::fileTransferInfoListUpdated);
    queue.pool->appendFilesTransferList(FirstRoom, { path }, false);

    const FileTransferInfo* info = queue.find(path);
    // A file that fails its check still gets a record, so that the user can see the reason.
    QVERIFY(info);
    QCOMPARE(info->currentStatusString(), status);
    QCOMPARE(info->fileName, QFileInfo(path).fileName());
    // The id is exactly 12 lower-case hex digits. \A and \z tie the pattern to the whole string,
    // where a dollar sign would let a trailing line break pass.
    QVERIFY(QRegularExpression(QStringLiteral("\\A[0-9a-f]{12}\\z")).match(info->fileTransferId).hasMatch());
    QVERIFY(updated.count() >= 1);
    // This counts running transfers and not records, so it stays 0 after a file is merely added.
    QCOMPARE(queue.pool->filesTransferCount(), 0);
    // A record that failed its check is not offered for transfer, so the pool has nothing to hand
    // out and returns null.
    QCOMPARE(queue.pool->getNextFileToTransfer(), status == QLatin1String("Queued") ? info : nullptr);
}

void tst_FilesTransferInfoPool::aFileGoesOnceIntoARoom_data()
{
    QTest::addColumn<int>("firstStatus");
    QTest::addColumn<qint64>("secondRoom");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("records");

    // A queued or running record keeps its place and the second request adds nothing. A failed or
    // terminated one is replaced by a fresh record, so the count stays 1 either way. Another room
    // counts separately.
    QTest::newRow("queued, same room") << int(FileTransferInfo::Queued) << FirstRoom << false << 1;
    QTest::newRow("transferring, same room") << int(FileTransferInfo::Transferring) << FirstRoom << false << 1;
    QTest::newRow("failed, same room") << int(FileTransferInfo::Failed) << FirstRoom << true << 1;
    QTest::newRow("terminated, same room") << int(FileTransferInfo::Terminated) << FirstRoom << true << 1;
    QTest::newRow("queued, other room") << int(FileTransferInfo::Queued) << SecondRoom << false << 2;
}

void tst_FilesTransferInfoPool::aFileGoesOnceIntoARoom()
{
    QFETCH(int, firstStatus);
    QFETCH(qint64, secondRoom);
    QFETCH(bool, replaced);
    QFETCH(int, records);

    const QString path = makeFile(m_dir, QStringLiteral("twice.txt"), 10);
    Queue queue;
    queue.pool->appendFilesTransferList(FirstRoom, { path }, false);
    // A copy of the id, because the second append may remove the record it was read from.
    const QString firstId = queue.find(path)->fileTransferId;
    // The pool takes the status as given, so a record can go straight from Queued to Terminated
    // without a transfer in between.
    queue.pool->updateTransferStatus(firstId, FileTransferInfo::FileTransferStatus(firstStatus));

    queue.pool->appendFilesTransferList(secondRoom, { path }, false);
    QCOMPARE(queue.pool->fileTransferIds().size(), records);
    QCOMPARE(queue.pool->fileTransferInfo(firstId) == nullptr, replaced);
    const FileTransferInfo* second = queue.find(path, secondRoom);
    QVERIFY(second);
    // In the remaining cases the second record is the first one itself, with whatever status it
    // was given, so there is nothing more to compare.
    if (replaced || secondRoom != FirstRoom) {
        QVERIFY(second->fileTransferId != firstId);
        QCOMPARE(second->fileTransferStatus(), FileTransferInfo::Queued);
    }
}

// Rows never move except when one before them leaves, and every change names
// the row it touches, so a list can announce exactly that.
void tst_FilesTransferInfoPool::recordsKeepTheirArrivalOrder()
{
    // Not in alphabetical order, so a list that sorted by name would be noticed.
    QStringList paths;
    for (const char* name : { "e.txt", "a.txt", "d.txt", "b.txt", "c.txt" })
        paths.append(makeFile(m_dir, QLatin1String(name), 1));
    Queue queue;
    FilesTransferInfoPool* pool = queue.pool.get();
    QSignalSpy aboutToAdd(pool, &FilesTransferInfoPool::fileTransferInfoAboutToBeAdded);
    QSignalSpy added(pool, &FilesTransferInfoPool::fileTransferInfoAdded);
    QSignalSpy changed(pool, &FilesTransferInfoPool::fileTransferInfoChanged);
    QSignalSpy aboutToRemove(pool, &FilesTransferInfoPool::fileTransferInfoAboutToBeRemoved);
    QSignalSpy removed(pool, &FilesTransferInfoPool::fileTransferInfoRemoved);
    // Stays -1 if the signal never comes, which cannot be mistaken for a row count.
    int countAtAboutToAdd = -1;
    // Looks at the pool from inside the signal: the record must not be in the list yet, as
    // beginInsertRows requires of a model. The value kept is from the last of five additions,
    // hence 4.
    connect(pool, &FilesTransferInfoPool::fileTransferInfoAboutToBeAdded, this,
        [&] { countAtAboutToAdd = int(pool->fileTransferIds().size()); });
    QString idAtAboutToRemove;
    // The opposite case: the leaving record must still be found at the row announced, so the id
    // can be read before it goes.
    connect(pool, &FilesTransferInfoPool::fileTransferInfoAboutToBeRemoved, this,
        [&](int row) { idAtAboutToRemove = pool->fileTransferIds().at(row); });

    // Two calls, to show that a later batch continues after the earlier one: rows 3 and 4 follow 0
    // to 2.
    pool->appendFilesTransferList(FirstRoom, paths.mid(0, 3), false);
    pool->appendFilesTransferList(FirstRoom, paths.mid(3), false);
    QCOMPARE(queue.fileNames(), QStringList({ "e.txt", "a.txt", "d.txt", "b.txt", "c.txt" }));
    QCOMPARE(rowsOf(aboutToAdd), QList<int>({ 0, 1, 2, 3, 4 }));
    QCOMPARE(rowsOf(added), QList<int>({ 0, 1, 2, 3, 4 }));
    QCOMPARE(countAtAboutToAdd, 4);
    // The next file is the earliest one still queued. Once "e.txt" is transferring, further down,
    // it is the turn of "a.txt".
    QCOMPARE(pool->getNextFileToTransfer()->fileName, QStringLiteral("e.txt"));

    const QString aId = queue.find(paths.at(1))->fileTransferId;
    pool->updateTransferStatus(queue.find(paths.at(0))->fileTransferId, FileTransferInfo::Transferring);
    pool->updateBytesSent(queue.find(paths.at(2))->fileTransferId, 7);
    // One signal per update, each naming the record's own row: 0 for the status of "e.txt" and 2
    // for the bytes of "d.txt", which is only queued.
    QCOMPARE(rowsOf(changed), QList<int>({ 0, 2 }));
    QCOMPARE(pool->getNextFileToTransfer()->fileName, QStringLiteral("a.txt"));

    pool->removeFileTransferInfoById(aId);
    QCOMPARE(rowsOf(aboutToRemove), QList<int>({ 1 }));
    QCOMPARE(rowsOf(removed), QList<int>({ 1 }));
    QCOMPARE(idAtAboutToRemove, aId);
    QCOMPARE(queue.fileNames(), QStringList({ "e.txt", "d.txt", "b.txt", "c.txt" }));
    // A record that has left has no row, which reads as -1.
    QCOMPARE(pool->rowOf(aId), -1);

    // The same file again comes last, not back into its old place.
    pool->appendFilesTransferList(FirstRoom, { paths.at(1) }, false);
    QCOMPARE(queue.fileNames(), QStringList({ "e.txt", "d.txt", "b.txt", "c.txt", "a.txt" }));
    // Four records were left in rows 0 to 3, so the new one takes row 4.
    QCOMPARE(rowsOf(added).last(), 4);
}

void tst_FilesTransferInfoPool::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");

    QTest::newRow("queued") << int(FileTransferInfo::Queued) << "Queued";
    // 1536 / 1024 = 1.50KB and 3 * 1024 * 1024 bytes = 3.00MB: units are powers of 1024, with two
    // decimals.
    QTest::newRow("transferring") << int(FileTransferInfo::Transferring) << "Sent 1.50KB of 3.00MB";
    // The error text holds a percent sign, a place marker and markup. All must come out unchanged,
    // which would fail if the text went through a further arg() call.
    QTest::newRow("failed") << int(FileTransferInfo::Failed) << "Failed: 100% %1 <b>";
    QTest::newRow("terminated") << int(FileTransferInfo::Terminated) << "Terminated";
    QTest::newRow("completed") << int(FileTransferInfo::Completed) << "Completed";
    // No status has the value 9; it stands for a number cast into the enum from outside its range.
    QTest::newRow("out of range") << 9 << "Unknown";
}

void tst_FilesTransferInfoPool::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);

    // A record on its own, outside any pool, so nothing but its text formatting is tested.
    FileTransferInfo info(FirstRoom, QStringLiteral("0123456789ab"), QStringLiteral("/tmp/x.txt"));
    info.setBytesSent(1536);
    info.setBytesToSend(3 * 1024 * 1024);
    info.setErrorString(QStringLiteral("100% %1 <b>"));
    info.setfileTransferStatus(FileTransferInfo::FileTransferStatus(status));
    LogCapture log;
    QCOMPARE(info.currentStatusString(), text);
    // The out-of-range status is logged once per reading, and the valid ones must log nothing
    // about it.
    QCOMPARE(log.countLinesContaining(QStringLiteral("Unhandled m_fileTransferStatus: 9")), status == 9 ? 1 : 0);
}

void tst_FilesTransferInfoPool::progress()
{
    const QString one = makeFile(m_dir, QStringLiteral("one.txt"), 1);
    const QString two = makeFile(m_dir, QStringLiteral("two.txt"), 1);
    const QString three = makeFile(m_dir, QStringLiteral("three.txt"), 1);
    Queue queue;
    FilesTransferInfoPool* pool = queue.pool.get();
    pool->appendFilesTransferList(FirstRoom, { one, two, three }, false);
    FileTransferInfo* first = queue.find(one);
    FileTransferInfo* second = queue.find(two);
    // With nothing running there is no total to divide by, and the result is 0.
    QCOMPARE(pool->filesTransferProgress(), 0);

    pool->updateTransferStatus(first->fileTransferId, FileTransferInfo::Transferring);
    pool->updateTransferStatus(second->fileTransferId, FileTransferInfo::Transferring);
    QCOMPARE(pool->filesTransferCount(), 2);
    QCOMPARE(pool->filesTransferProgress(), 0);
    // Bytes sent come before the size: no division by a size not yet known.
    pool->updateBytesSent(first->fileTransferId, 500);
    QCOMPARE(first->progressInPercents(), 0);
    QCOMPARE(pool->filesTransferProgress(), 0);
    pool->updateBytesToSend(first->fileTransferId, 1000);
    pool->updateBytesSent(second->fileTransferId, 1500);
    pool->updateBytesToSend(second->fileTransferId, 3000);
    QCOMPARE(first->progressInPercents(), 50);
    // The percentage is taken over the sums and not averaged per file: (500 + 1500) * 100 / (1000
    // + 3000) = 50.
    QCOMPARE(pool->filesTransferProgress(), 50);

    // Only running transfers count.
    pool->updateBytesSent(queue.find(three)->fileTransferId, 999);
    pool->updateBytesToSend(queue.find(three)->fileTransferId, 1000);
    pool->updateBytesSent(second->fileTransferId, 2999);
    // 2999 * 100 / 3000 is 99.97, cut to 99: 100 appears only when every byte is sent.
    QCOMPARE(second->progressInPercents(), 99);
    // 3499 * 100 / 4000 gives 87. The third file, 999 of 1000 sent but still queued, would change
    // the result if it were counted.
    QCOMPARE(pool->filesTransferProgress(), (500 + 2999) * 100 / 4000);
    pool->updateTransferStatus(first->fileTransferId, FileTransferInfo::Terminated);
    QCOMPARE(pool->filesTransferCount(), 1);
    // With the first file terminated only the second counts, so the total equals its own 99.
    QCOMPARE(pool->filesTransferProgress(), 99);

    // Values below 1 change nothing and say nothing; nor do the same values again.
    QSignalSpy updated(pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
    // The spy was created just above, after all earlier updates, so any signal it records comes
    // from these four calls.
    pool->updateBytesSent(second->fileTransferId, 0);
    pool->updateBytesToSend(second->fileTransferId, -5);
    pool->updateBytesSent(second->fileTransferId, 2999);
    pool->updateBytesToSend(second->fileTransferId, 3000);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(second->bytesSent, 2999);
    QCOMPARE(second->bytesToSend, 3000);
}

void tst_FilesTransferInfoPool::completedAndOrphanedRecordsLeave()
{
    const QString path = makeFile(m_dir, QStringLiteral("leaving.txt"), 1);
    Queue queue;
    FilesTransferInfoPool* pool = queue.pool.get();
    pool->appendFilesTransferList(FirstRoom, { path }, false);
    pool->appendFilesTransferList(SecondRoom, { path }, false);
    // The same path is queued in both rooms, so the lookup has to name the room.
    const QString inA = queue.find(path, FirstRoom)->fileTransferId;
    const QString inB = queue.find(path, SecondRoom)->fileTransferId;

    pool->updateTransferStatus(inA, FileTransferInfo::Transferring);
    pool->updateTransferStatus(inA, FileTransferInfo::Completed);
    // Completion takes the record out of the lookup at once; its file may follow later, as
    // temporaryFileGoesWithItsRecord shows.
    QCOMPARE(pool->fileTransferInfo(inA), nullptr);

    pool->updateTransferStatus(inB, FileTransferInfo::Transferring);
    pool->updateTransferStatus(inB, FileTransferInfo::Failed);
    // While its room exists, a failed record stays in the queue.
    QVERIFY(pool->fileTransferInfo(inB));
    pool->updateTransferStatus(inB, FileTransferInfo::Transferring);
    // The record is transferring again when its room goes, so the deletion has to leave it in
    // place.
    queue.model.roomPool->deleteRoom(SecondRoom);
    QVERIFY2(pool->fileTransferInfo(inB), "a running upload is the manager's to end");
    pool->updateTransferStatus(inB, FileTransferInfo::Failed);
    // The same status that kept the record before now removes it: with its room gone, a transfer
    // that ends takes its record along.
    QCOMPARE(pool->fileTransferInfo(inB), nullptr);
    QVERIFY(pool->fileTransferIds().isEmpty());
}

void tst_FilesTransferInfoPool::roomDeletionDropsQueuedAndTerminated()
{
    // The map is ordered by status value, so the files are appended, and the survivors listed, in
    // that order.
    QMap<int, QString> paths;
    for (int status : { FileTransferInfo::Queued, FileTransferInfo::Transferring, FileTransferInfo::Failed, FileTransferInfo::Terminated })
        paths.insert(status, makeFile(m_dir, QStringLiteral("status-%1.txt").arg(status), 1));
    Queue queue;
    FilesTransferInfoPool* pool = queue.pool.get();
    pool->appendFilesTransferList(FirstRoom, paths.values(), false);
    // A queued record in the other room too, to show that clearing the model drops such records in
    // every room.
    pool->appendFilesTransferList(SecondRoom, { paths.value(FileTransferInfo::Queued) }, false);
    // find() looks in the first room by default, so the second room's record keeps its Queued
    // status.
    for (auto it = paths.cbegin(); it != paths.cend(); ++it)
        pool->updateTransferStatus(queue.find(it.value())->fileTransferId, FileTransferInfo::FileTransferStatus(it.key()));

    queue.model.clear();
    // The transferring and the failed record remain; the queued ones of both rooms and the
    // terminated one are gone.
    QCOMPARE(queue.fileNames(), QStringList({ "status-1.txt", "status-2.txt" }));
}

void tst_FilesTransferInfoPool::temporaryFileGoesWithItsRecord()
{
    const QString kept = makeFile(m_dir, QStringLiteral("kept.png"), 3);
    const QString temporary = makeFile(m_dir, QStringLiteral("temporary.png"), 3);
    const QString failing = makeFile(m_dir, QStringLiteral("failing.png"), 3);
    Queue queue;
    FilesTransferInfoPool* pool = queue.pool.get();
    pool->appendFilesTransferList(FirstRoom, { kept }, false);
    // The last argument true marks the files as temporary: the pool deletes each one after its
    // record has left. "kept.png" was added with false and must survive its record.
    pool->appendFilesTransferList(FirstRoom, { temporary, failing }, true);
    const QString temporaryId = queue.find(temporary)->fileTransferId;
    pool->updateTransferStatus(queue.find(failing)->fileTransferId, FileTransferInfo::Failed);

    pool->updateTransferStatus(temporaryId, FileTransferInfo::Transferring);
    pool->updateTransferStatus(temporaryId, FileTransferInfo::Completed);
    pool->removeFileTransferInfoById(queue.find(kept)->fileTransferId);
    // Checked before the event loop runs again. The deletion waits on a timer, so the file must
    // still be there.
    QVERIFY2(QFile::exists(temporary), "the record is readable for a while and its file with it");
    QTRY_VERIFY(!QFile::exists(temporary));
    // Twice the deletion delay, so that a timer wrongly started for either of the other two files
    // would have fired by now.
    QTest::qWait(FilesTransferInfoPool::RecordDeletionDelayMs * 2);
    QVERIFY(QFile::exists(kept));
    QVERIFY2(QFile::exists(failing), "a failed record that stays keeps its file");
}

// The queue may go before the timers of records that just left it fire.
void tst_FilesTransferInfoPool::temporaryFilesGoWithTheQueue()
{
    const QString leaving = makeFile(m_dir, QStringLiteral("leaving.png"), 3);
    const QString staying = makeFile(m_dir, QStringLiteral("staying.png"), 3);
    Queue queue;
    queue.pool->appendFilesTransferList(FirstRoom, { leaving, staying }, true);
    // Starts the delayed deletion of the first file. No event loop runs before the reset below, so
    // its timer cannot fire in time.
    queue.pool->removeFileTransferInfoById(queue.find(leaving)->fileTransferId);
    // The pool's destruction has to delete both files itself: the one whose timer is pending and
    // the one whose record never left.
    queue.pool.reset();
    QVERIFY(!QFile::exists(leaving));
    QVERIFY(!QFile::exists(staying));
}

void tst_FilesTransferInfoPool::unknownIdsChangeNothing()
{
    Queue queue;
    FilesTransferInfoPool* pool = queue.pool.get();
    QSignalSpy updated(pool, &FilesTransferInfoPool::fileTransferInfoListUpdated);
    LogCapture log;
    // Has the form of a real id, 12 hex digits, but is in no queue.
    const QString unknown = QStringLiteral("000000000000");
    pool->updateTransferStatus(unknown, FileTransferInfo::Failed);
    pool->updateErrorString(unknown, QStringLiteral("x"));
    pool->updateBytesSent(unknown, 5);
    pool->updateBytesToSend(unknown, 5);
    pool->updateBytesSent(unknown, 0);
    pool->removeFileTransferInfoById(unknown);
    QVERIFY(!pool->checkFileTransferExistsAndSize(unknown));
    QCOMPARE(updated.count(), 0);
    // Seven calls, four messages: an unknown id is not reported by every method.
    QCOMPARE(log.countLinesContaining(QStringLiteral("FileTransferInfo is null.")), 4);
    // The total is four as well, so the quiet calls write nothing else to the log.
    QCOMPARE(log.count(), 4);
}

TALVORA_TEST_CLASS(tst_FilesTransferInfoPool)
#include "tst_filestransferinfopool.moc"
