#pragma once

#include "files_transfer_dialog/src/impl/filetransferinfo.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class Model;
class ModelEvent;

namespace files_transfer_dialog_impl {

/// The profile's upload queue: one record per file sent into a room, in the
/// order the files arrived, from hand-over until uploaded, removed or dropped
/// with the room. Checks files as they come, and deletes a temporary file
/// together with its record. GUI thread only.
class FilesTransferInfoPool : public QObject
{
    Q_OBJECT

public:
    /// 100 MiB: a file of exactly this size is accepted.
    static constexpr qint64 MaxFileSize = Q_INT64_C(104857600);
    /// A record that left the queue stays readable this long before it is freed.
    static constexpr int RecordDeletionDelayMs = 50;

    FilesTransferInfoPool(Model* model, QObject* parent);
    ~FilesTransferInfoPool() override;

    /// Paths already queued, sending or done for that room are skipped.
    void appendFilesTransferList(qint64 roomId, const QList<QString>& filePaths, bool deleteFileAfterUpload);
    /// Whether a new record for the file and room may be added; drops a Failed
    /// or Terminated one it replaces.
    bool removeTransferIfPossible(qint64 roomId, const QString& filePath);
    /// False, with the record Failed and its reason, for a missing or too large file.
    bool checkFileTransferExistsAndSize(const QString& fileTransferId);
    void updateTransferStatus(const QString& fileTransferId, FileTransferInfo::FileTransferStatus status);
    void updateErrorString(const QString& fileTransferId, const QString& text);
    /// A value below 1 is ignored; an unchanged one announces nothing.
    void updateBytesSent(const QString& fileTransferId, qint64 bytes);
    /// A value below 1 is ignored; an unchanged one announces nothing.
    void updateBytesToSend(const QString& fileTransferId, qint64 bytes);

    /// The oldest Queued record, or null.
    FileTransferInfo* getNextFileToTransfer() const;
    /// The number of Transferring records.
    int filesTransferCount() const;
    /// Percent sent over the Transferring records together; 0 when none reported a size.
    int filesTransferProgress() const;
    /// An unknown id does nothing.
    void removeFileTransferInfoById(const QString& fileTransferId);
    /// Deletes the record's temporary file, if it has one, and frees the record.
    static void deleteTransferInfo(const FileTransferInfo* info);

    /// The transfer ids, oldest first: the rows of a list.
    const QList<QString>& fileTransferIds() const { return m_fileTransferIds; }
    /// Null for an unknown id.
    FileTransferInfo* fileTransferInfo(const QString& fileTransferId) const { return fileTransferInfos.value(fileTransferId); }
    /// -1 for an unknown id.
    int rowOf(const QString& fileTransferId) const { return m_fileTransferIds.indexOf(fileTransferId); }

public Q_SLOTS:
    void onModelEvent(const ModelEvent& event);

Q_SIGNALS:
    /// After every change of the list or of a record.
    void fileTransferInfoListUpdated();
    /// A record is about to be appended at `row`, which is the current count.
    void fileTransferInfoAboutToBeAdded(int row);
    void fileTransferInfoAdded(int row);
    /// A field of the record at `row` changed.
    void fileTransferInfoChanged(int row);
    /// The record at `row` is about to leave the list; rows after it move up by one.
    void fileTransferInfoAboutToBeRemoved(int row);
    void fileTransferInfoRemoved(int row);

private:
    QString newFileTransferId() const;
    /// Null, with a critical line, for an unknown id.
    FileTransferInfo* findOrComplain(const QString& fileTransferId) const;
    void announceChange(const QString& fileTransferId);
    void freeLater(FileTransferInfo* info);

    Model* m_model; // Not owned.
    QHash<QString, FileTransferInfo*> fileTransferInfos; // Owned.
    QList<QString> m_fileTransferIds;
    /// Records out of the list that wait for their 50 ms; owned.
    QList<FileTransferInfo*> m_leavingInfos;
};

} // namespace files_transfer_dialog_impl
