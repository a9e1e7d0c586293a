#pragma once

#include <QIcon>
#include <QString>

namespace files_transfer_dialog_impl {

/// One file on its way into a chat room: what is sent, where, how far it got
/// and why it stopped. Made and owned by the upload queue, which reads the
/// fields directly; everything else changes through the queue.
class FileTransferInfo
{
public:
    enum FileTransferStatus : int
    {
        Queued = 0,
        Transferring = 1,
        Failed = 2,
        Terminated = 3,
        Completed = 4,
    };

    /// Takes the file name and the file-type icon from the path.
    FileTransferInfo(qint64 roomId, const QString& fileTransferId, const QString& filePath);

    FileTransferStatus fileTransferStatus() const { return m_fileTransferStatus; }
    /// 0 while the request has not reported its size.
    int progressInPercents() const;
    /// The status as the operator reads it.
    QString currentStatusString() const;

    void setfileTransferStatus(FileTransferStatus status) { m_fileTransferStatus = status; }
    void setBytesSent(qint64 bytes) { bytesSent = bytes; }
    void setBytesToSend(qint64 bytes) { bytesToSend = bytes; }
    void setErrorString(const QString& text) { errorString = text; }
    void setDeleteFileAfterUpload(bool on) { deleteFileAfterUpload = on; }

    const qint64 roomId;
    /// Twelve lower-case hexadecimal digits; the key in the queue and the upload's "ftid".
    const QString fileTransferId;
    const QString filePath;
    /// The path's last component.
    const QString fileName;
    /// The whole upload request's size (the multipart body), once known.
    qint64 bytesToSend = 0;
    qint64 bytesSent = 0;
    QString errorString;
    const QIcon icon;
    /// The file belongs to the transfer and goes with its record.
    bool deleteFileAfterUpload = false;

private:
    FileTransferStatus m_fileTransferStatus = Queued;
};

} // namespace files_transfer_dialog_impl
