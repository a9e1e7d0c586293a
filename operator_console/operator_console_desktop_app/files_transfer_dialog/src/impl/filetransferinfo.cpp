/*
 * Derives what the window shows of a transfer from the record's raw fields: name and icon once
 * from the path, percentage and status text afresh on each call.
 */
#include "files_transfer_dialog/src/impl/filetransferinfo.h"

#include "files_transfer_dialog/src/impl/msg.h"
#include "qtaux_core_middle/datasizeformatter.h"

#include <QDebug>
#include <QFileIconProvider>
#include <QFileInfo>

namespace files_transfer_dialog_impl {

namespace {

QIcon fileIcon(const QString& filePath)
{
    return QFileIconProvider().icon(QFileInfo(filePath));
}

} // namespace

// The initialisers read the parameters, not the members of the same name, so the order of the
// fields does not matter.
FileTransferInfo::FileTransferInfo(qint64 roomId, const QString& fileTransferId, const QString& filePath)
    : roomId(roomId)
    , fileTransferId(fileTransferId)
    , filePath(filePath)
    , fileName(QFileInfo(filePath).fileName())
    , icon(fileIcon(filePath))
{ }

// Rounds down: 1500 of 6000 bytes gives 25, and 999 of 1000 gives 99, so 100 appears only when
// everything is sent.
int FileTransferInfo::progressInPercents() const
{
    // The sent bytes are reported before the total, so the total may still be 0.
    if (bytesSent <= 0 || bytesToSend <= 0)
        return 0;
    return int(bytesSent * 100 / bytesToSend);
}

QString FileTransferInfo::currentStatusString() const
{
    switch (m_fileTransferStatus) {
    case Queued:
        return Msg::queued();
    case Transferring:
        return Msg::sent().arg(DataSizeFormatter::format(bytesSent), DataSizeFormatter::format(bytesToSend));
    case Failed:
        return Msg::failed().arg(errorString);
    case Terminated:
        return Msg::terminated();
    case Completed:
        return Msg::complited();
    }
    // Reached only by a value outside the enumeration.
    qCritical() << "Unhandled m_fileTransferStatus:" << int(m_fileTransferStatus);
    return Msg::unknown();
}

} // namespace files_transfer_dialog_impl
