/*
 * Holds the upload queue as a list of ids, which gives the row order, and a map from id to record.
 * Adding and removing are wrapped in a pair of row signals, and a change to a record announces its
 * row; the general list signal follows for the window and the button. Completed transfers leave
 * the list by themselves, as do failed ones whose room is gone. A removed record stays in memory
 * for a short delay before it is deleted, along with its file on disk if that was requested.
 */
#include "files_transfer_dialog/src/impl/filestransferinfopool.h"

#include "files_transfer_dialog/src/impl/msg.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/roompool.h"
#include "model_events/roomdeletedmodelevent.h"
#include "qtaux_core_middle/datasizeformatter.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

namespace files_transfer_dialog_impl {

FilesTransferInfoPool::FilesTransferInfoPool(Model* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
    m_model->modelEventDispatcher->subscribe(this, { ModelEventType::RoomDeletedModelEvent }, &FilesTransferInfoPool::onModelEvent);
}

// Frees both the records already out of the list and those still in it, without row signals.
FilesTransferInfoPool::~FilesTransferInfoPool()
{
    // Records still waiting for their timer go too: the timers die with the queue.
    for (FileTransferInfo* info : std::as_const(m_leavingInfos))
        deleteTransferInfo(info);
    for (const QString& id : std::as_const(m_fileTransferIds))
        deleteTransferInfo(fileTransferInfos.value(id));
    m_leavingInfos.clear();
    fileTransferInfos.clear();
    m_fileTransferIds.clear();
}

// Paths already queued or running for the room are skipped, while a failed or terminated entry is
// replaced by a fresh one at the end. The list signal is sent once, after the whole batch.
void FilesTransferInfoPool::appendFilesTransferList(qint64 roomId, const QList<QString>& filePaths, bool deleteFileAfterUpload)
{
    for (const QString& path : filePaths) {
        if (!removeTransferIfPossible(roomId, path))
            continue;
        const QString id = newFileTransferId();
        auto* info = new FileTransferInfo(roomId, id, path);
        info->setDeleteFileAfterUpload(deleteFileAfterUpload);
        // The index the record is about to get, taken before the append so both signals carry the
        // same number: with three records queued it is 3.
        const int row = int(m_fileTransferIds.size());
        Q_EMIT fileTransferInfoAboutToBeAdded(row);
        fileTransferInfos.insert(id, info);
        m_fileTransferIds.append(id);
        Q_EMIT fileTransferInfoAdded(row);
        // Runs once the record is in the list, because a failure is written to it by id and then
        // shown as a failed row.
        checkFileTransferExistsAndSize(id);
    }
    Q_EMIT fileTransferInfoListUpdated();
}

// Tells whether the path may be queued for the room, clearing an ended entry out of the way first.
// This keeps the same file from being listed twice for one room; other rooms are unaffected.
bool FilesTransferInfoPool::removeTransferIfPossible(qint64 roomId, const QString& filePath)
{
    for (const QString& id : std::as_const(m_fileTransferIds)) {
        const FileTransferInfo* info = fileTransferInfos.value(id);
        if (info->roomId != roomId || info->filePath != filePath)
            continue;
        const FileTransferInfo::FileTransferStatus status = info->fileTransferStatus();
        if (status == FileTransferInfo::Failed || status == FileTransferInfo::Terminated) {
            // The removal changes the list this loop walks, so the function must return right
            // after it.
            removeFileTransferInfoById(id);
            return true;
        }
        return false;
    }
    return true;
}

// A file of exactly MaxFileSize still passes. On failure the record itself is marked, so the
// caller may ignore the result.
bool FilesTransferInfoPool::checkFileTransferExistsAndSize(const QString& fileTransferId)
{
    const FileTransferInfo* info = fileTransferInfos.value(fileTransferId);
    if (info == nullptr)
        return false;
    const QFileInfo file(info->filePath);
    QString error;
    if (!file.exists())
        error = Msg::fileNotFound();
    else if (file.size() > MaxFileSize)
        error = Msg::fileTooLong().arg(DataSizeFormatter::format(file.size()), DataSizeFormatter::format(MaxFileSize));
    if (error.isEmpty())
        return true;
    updateTransferStatus(fileTransferId, FileTransferInfo::Failed);
    updateErrorString(fileTransferId, error);
    return false;
}

// Completed removes the record at once. Failed keeps it while the room exists, so the user can
// read the error or repeat the upload; without the room it goes too.
void FilesTransferInfoPool::updateTransferStatus(const QString& fileTransferId, FileTransferInfo::FileTransferStatus status)
{
    FileTransferInfo* info = findOrComplain(fileTransferId);
    if (info == nullptr)
        return;
    info->setfileTransferStatus(status);
    const bool roomGone = m_model->roomPool->findRoomByRoomId(info->roomId) == nullptr;
    if (status == FileTransferInfo::Completed || (status == FileTransferInfo::Failed && roomGone))
        removeFileTransferInfoById(fileTransferId);
    else
        announceChange(fileTransferId);
}

void FilesTransferInfoPool::updateErrorString(const QString& fileTransferId, const QString& text)
{
    FileTransferInfo* info = findOrComplain(fileTransferId);
    if (info == nullptr)
        return;
    info->setErrorString(text);
    announceChange(fileTransferId);
}

void FilesTransferInfoPool::updateBytesSent(const QString& fileTransferId, qint64 bytes)
{
    // Zero and negative counts are ignored, so progress cannot be reset to 0 through this method.
    if (bytes < 1)
        return;
    FileTransferInfo* info = findOrComplain(fileTransferId);
    if (info == nullptr)
        return;
    // Reporting the same count again sends no signals, which saves the views a needless refresh.
    if (info->bytesSent == bytes)
        return;
    info->setBytesSent(bytes);
    announceChange(fileTransferId);
}

void FilesTransferInfoPool::updateBytesToSend(const QString& fileTransferId, qint64 bytes)
{
    if (bytes < 1)
        return;
    FileTransferInfo* info = findOrComplain(fileTransferId);
    if (info == nullptr)
        return;
    // As with the sent bytes, only a real change is announced.
    if (info->bytesToSend == bytes)
        return;
    info->setBytesToSend(bytes);
    announceChange(fileTransferId);
}

// Walks the id list rather than the map, so the file queued first is sent first. The record stays
// the pool's; null means nothing is waiting.
FileTransferInfo* FilesTransferInfoPool::getNextFileToTransfer() const
{
    for (const QString& id : m_fileTransferIds) {
        FileTransferInfo* info = fileTransferInfos.value(id);
        if (info->fileTransferStatus() == FileTransferInfo::Queued)
            return info;
    }
    return nullptr;
}

int FilesTransferInfoPool::filesTransferCount() const
{
    int count = 0;
    for (const FileTransferInfo* info : fileTransferInfos) {
        if (info->fileTransferStatus() == FileTransferInfo::Transferring)
            ++count;
    }
    return count;
}

// Weighs running uploads by bytes, not by file: 1048576 of 2621440 together with a finished
// 2621440 of 2621440 gives 70. A total of 0, with nothing running or no sizes known yet, gives 0
// and avoids the division.
int FilesTransferInfoPool::filesTransferProgress() const
{
    qint64 sent = 0;
    qint64 toSend = 0;
    for (const FileTransferInfo* info : fileTransferInfos) {
        if (info->fileTransferStatus() != FileTransferInfo::Transferring)
            continue;
        sent += info->bytesSent;
        toSend += info->bytesToSend;
    }
    return toSend == 0 ? 0 : int(sent * 100 / toSend);
}

void FilesTransferInfoPool::removeFileTransferInfoById(const QString& fileTransferId)
{
    // An unknown id, such as one removed earlier, ends here without signals.
    const int row = rowOf(fileTransferId);
    if (row < 0)
        return;
    Q_EMIT fileTransferInfoAboutToBeRemoved(row);
    // Has to come before removeAt(): the id may be a reference to the very string in the list, as
    // in removeTransferIfPossible(), and must not be read once that string is gone.
    FileTransferInfo* info = fileTransferInfos.take(fileTransferId);
    m_fileTransferIds.removeAt(row);
    Q_EMIT fileTransferInfoRemoved(row);
    Q_EMIT fileTransferInfoListUpdated();
    freeLater(info);
}

// The only place where a record is freed. The file goes with it if flagged, whatever status the
// transfer ended in; a file already gone is no error, and a failed removal is logged without
// keeping the record.
void FilesTransferInfoPool::deleteTransferInfo(const FileTransferInfo* info)
{
    if (info == nullptr)
        return;
    if (info->deleteFileAfterUpload && QFileInfo::exists(info->filePath) && !QFile::remove(info->filePath))
        qCritical() << "Failed to delete file" << info->filePath;
    delete info;
}

void FilesTransferInfoPool::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::RoomDeletedModelEvent)
        return;
    const qint64 roomId = static_cast<const RoomDeletedModelEvent&>(event).m_roomId;
    // A copy, because removals below change the list itself.
    const QList<QString> ids = m_fileTransferIds;
    for (const QString& id : ids) {
        const FileTransferInfo* info = fileTransferInfos.value(id);
        if (info == nullptr || info->roomId != roomId)
            continue;
        const FileTransferInfo::FileTransferStatus status = info->fileTransferStatus();
        // A running upload is left to end by itself; updateTransferStatus() then removes it as
        // completed, or as failed with its room gone.
        if (status == FileTransferInfo::Queued || status == FileTransferInfo::Terminated)
            removeFileTransferInfoById(id);
    }
}

// Shortens a UUID to its first 12 of 32 hex digits and draws again if a listed record already has
// that id.
QString FilesTransferInfoPool::newFileTransferId() const
{
    QString id;
    do
        id = QUuid::createUuid().toString(QUuid::Id128).left(12);
    while (fileTransferInfos.contains(id));
    return id;
}

// Logs an unknown id and returns null, on which the update methods do nothing.
FileTransferInfo* FilesTransferInfoPool::findOrComplain(const QString& fileTransferId) const
{
    FileTransferInfo* info = fileTransferInfos.value(fileTransferId);
    if (info == nullptr)
        qCritical() << "FileTransferInfo is null.";
    return info;
}

// The row is looked up at the time of the signal, since earlier removals may have shifted it. The
// record must still be in the list.
void FilesTransferInfoPool::announceChange(const QString& fileTransferId)
{
    Q_EMIT fileTransferInfoChanged(rowOf(fileTransferId));
    Q_EMIT fileTransferInfoListUpdated();
}

// The delay keeps pointers handed out earlier valid for a while after the removal signals. Until
// then m_leavingInfos holds the record, so the destructor can free it if the timer never fires.
void FilesTransferInfoPool::freeLater(FileTransferInfo* info)
{
    m_leavingInfos.append(info);
    QTimer::singleShot(RecordDeletionDelayMs, this, [this, info] {
        // Dropped from the waiting list before it is freed, or the destructor would delete it a
        // second time.
        m_leavingInfos.removeOne(info);
        deleteTransferInfo(info);
    });
}

} // namespace files_transfer_dialog_impl
