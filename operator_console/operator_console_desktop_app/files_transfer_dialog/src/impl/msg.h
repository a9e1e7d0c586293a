#pragma once

#include <QString>

namespace files_transfer_dialog_impl {

/// The texts of the upload queue and the upload manager. Those with %1/%2
/// are completed by the caller.
class Msg
{
public:
    static const QString& queued();
    /// %1 the bytes sent, %2 the bytes to send.
    static const QString& sent();
    /// %1 why the transfer failed.
    static const QString& failed();
    static const QString& terminated();
    static const QString& complited();
    static const QString& unknown();

    static const QString& fileNotFound();
    /// %1 the file's size, %2 the limit.
    static const QString& fileTooLong();
    static const QString& cannotTransferFile();
    static const QString& networkProfileNotReady();
    static const QString& cannotOpenFileForReading();
    /// Followed by the HTTP layer's description of the error.
    static const QString& fileTransferError();
};

} // namespace files_transfer_dialog_impl
