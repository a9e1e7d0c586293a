#pragma once

#include "files_transfer_dialog/src/impl/filetransferinfo.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

class ModelEvent;
class QFile;
class QHttpMultiPart;
class QNetworkReply;
class ViewContext;

namespace files_transfer_dialog_impl {

class FilesTransferInfoPool;

/// Uploads the files of the upload queue into their chat rooms, at most two
/// at a time, as multipart form posts to the chat server the profile is
/// connected to; reports progress, success and failure into the queue and
/// carries out the operator's Terminate, Terminate All, Repeat and Remove.
/// GUI thread only.
class FilesTransferManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRunningTransfers = 2;
    /// The service's answer to an upload says nothing the console reads; a
    /// longer one is cut off.
    static constexpr qint64 MaxAnswerBytes = 64 * 1024;

    /// The queue must outlive the manager's use of it; the manager touches it
    /// no more once destruction starts.
    FilesTransferManager(ViewContext* viewContext, FilesTransferInfoPool* filesTransferInfoPool, QObject* parent);
    /// Running uploads are abandoned.
    ~FilesTransferManager() override;

    void onAddFilesToSend(qint64 roomId, const QList<QString>& filePaths, bool deleteFileAfterUpload);
    /// Starts queued transfers, oldest first, while fewer than two run.
    void startTransferNextFile();
    /// False when the record is gone, or when its room is: then the record is
    /// set Failed, which drops it.
    bool checkFileTransferInfoRoom(const QString& fileTransferId) const;
    int runningReplyCount() const { return int(runningReplies.size()); }

    /// The upload's address and headers: the template's, with the session and
    /// room segments appended to its path and the three query items.
    static QNetworkRequest createUploadRequest(const QNetworkRequest& requestTemplate, const QString& mySessionKey, const QString& roomKey,
        const QString& fileTransferId, const QString& connectionId, qint64 clientTimestampMs);
    /// The form: the nickname part, then the file part reading from `file`,
    /// which the form takes over.
    static QHttpMultiPart* createUploadBody(const QString& myNickName, const QString& fileName, QFile* file);
    /// The file name as a form's filename parameter carries it: UTF-8, with
    /// %22 for '"', %0D for CR and %0A for LF.
    static QByteArray encodeFormFileName(const QString& fileName);

public Q_SLOTS:
    void onNetworkReplyFinished(QNetworkReply* reply);
    void onNetworkReplySendProgress(QNetworkReply* reply, qint64 bytesSent, qint64 bytesTotal);
    void onModelEvent(const ModelEvent& event);
    void onTerminateSend(const QString& fileTransferId);
    void onRepeatTransfer(const QString& fileTransferId);
    void onTerminateAllSendFiles();
    void onRemoveTransfer(const QString& fileTransferId);

private:
    /// Posts the record's upload; false, with the record Failed, when it cannot.
    bool postFile(FileTransferInfo* info);
    void failBeforePosting(const QString& fileTransferId, const QString& text);
    /// Null when the record's upload does not run.
    QNetworkReply* runningReplyOf(const QString& fileTransferId) const;

    ViewContext* m_viewContext; // Not owned.
    FilesTransferInfoPool* m_filesTransferInfoPool; // Not owned.
    /// Each running upload's reply and its record's transfer id.
    QHash<QNetworkReply*, QString> runningReplies;
    /// Set while the uploads of a deleted room are aborted.
    bool m_abortingForDeletedRoom = false;
};

} // namespace files_transfer_dialog_impl
