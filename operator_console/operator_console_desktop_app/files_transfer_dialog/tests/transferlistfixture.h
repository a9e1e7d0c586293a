#pragma once

#include "files_transfer_dialog/src/impl/filestransferinfopool.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A signed-in profile with two rooms and a folder of files to send, the
// queue's records put into the states a test needs without any upload.
namespace transfer_list_test {

constexpr qint64 RoomA = 5;
constexpr qint64 RoomB = 6;

using files_transfer_dialog_impl::FilesTransferInfoPool;
using files_transfer_dialog_impl::FileTransferInfo;

struct TransferListFixture : view_context_test::ViewContextFixture
{
    explicit TransferListFixture(const QString& profileName)
        : ViewContextFixture(profileName)
    {
        signIn();
        addRoom(RoomA);
        addRoom(RoomB);
    }

    /// A file of that name and size in the folder.
    QString file(const QString& name, qint64 size = 3) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.resize(size);
        return path;
    }

    /// The id of the record of that path.
    static QString idOf(const FilesTransferInfoPool* pool, const QString& path)
    {
        for (const QString& id : pool->fileTransferIds()) {
            if (pool->fileTransferInfo(id)->filePath == path)
                return id;
        }
        return QString();
    }

    /// Sent `percent` of 1000 bytes.
    static void setProgress(FilesTransferInfoPool* pool, const QString& id, int percent)
    {
        pool->updateTransferStatus(id, FileTransferInfo::Transferring);
        pool->updateBytesToSend(id, 1000);
        pool->updateBytesSent(id, 10 * percent);
    }

    static void fail(FilesTransferInfoPool* pool, const QString& id, const QString& error)
    {
        pool->updateTransferStatus(id, FileTransferInfo::Failed);
        pool->updateErrorString(id, error);
    }

    QTemporaryDir folderHolder;
    QDir folder { folderHolder.path() };
};

} // namespace transfer_list_test
