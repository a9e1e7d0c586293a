#pragma once

#include <QString>

namespace files_transfer_dialog_impl {

/// The texts of the upload queue, the upload manager and the window. Those with %1/%2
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

    // The window.
    static const QString& fileTransferManager();
    static const QString& operatorConsole();
    static const QString& openFileLocation();
    static const QString& terminate();
    static const QString& repeat();
    static const QString& terminateAll();
    static const QString& remove();
    static const QString& room();
    static const QString& invalidRoom();
};

} // namespace files_transfer_dialog_impl
