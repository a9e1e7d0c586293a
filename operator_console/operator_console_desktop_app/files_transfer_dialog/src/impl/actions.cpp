/*
 * Binds the window's commands to the transfer selected at the moment of the click. Terminate,
 * repeat and remove pass its id to the manager, opening the folder needs only its path, and
 * terminating all ignores the selection. Every command ends by recomputing what is enabled, and
 * the window asks for the same when the selection or the queue changes.
 */
#include "files_transfer_dialog/src/impl/actions.h"

#include "files_transfer_dialog/src/impl/filestransferdialogimpl.h"
#include "files_transfer_dialog/src/impl/filestransferinfopool.h"
#include "files_transfer_dialog/src/impl/filestransfermanager.h"
#include "files_transfer_dialog/src/impl/msg.h"
#include "qtaux_widgets_base/linkopener.h"

#include <QAction>
#include <QFileInfo>

namespace files_transfer_dialog_impl {

// The window's list view and pool must exist by now, because updateEnabled() reads both before the
// constructor returns.
Actions::Actions(FilesTransferDialogImpl* window, FilesTransferManager* manager)
    : QObject(window)
    , m_window(window)
    , m_manager(manager)
    , m_openFileLocation(new QAction(Msg::openFileLocation(), this))
    , m_terminate(new QAction(Msg::terminate(), this))
    , m_repeat(new QAction(Msg::repeat(), this))
    , m_terminateAll(new QAction(Msg::terminateAll(), this))
    , m_remove(new QAction(Msg::remove(), this))
{
    connect(m_openFileLocation, &QAction::triggered, this, &Actions::onOpenFileLocation);
    connect(m_terminate, &QAction::triggered, this, [this] { withSelected(&FilesTransferManager::onTerminateSend); });
    connect(m_repeat, &QAction::triggered, this, [this] { withSelected(&FilesTransferManager::onRepeatTransfer); });
    connect(m_terminateAll, &QAction::triggered, this, [this] {
        m_manager->onTerminateAllSendFiles();
        updateEnabled();
    });
    connect(m_remove, &QAction::triggered, this, [this] { withSelected(&FilesTransferManager::onRemoveTransfer); });
    updateEnabled();
}

// Queued merely fills in for a missing selection, as both flags test the selection too. A selected
// Failed transfer gives running false and ended true: terminate is off, remove is on, and repeat
// depends on the file size.
void Actions::updateEnabled()
{
    const FileTransferInfo* selected = m_window->selectedFileTransferInfo();
    const FileTransferInfo::FileTransferStatus status = selected ? selected->fileTransferStatus() : FileTransferInfo::Queued;
    const bool running = selected && (status == FileTransferInfo::Queued || status == FileTransferInfo::Transferring);
    const bool ended = selected && !running;
    // A file that is gone counts as empty: repeating it ends with "File not found.".
    m_terminate->setEnabled(running);
    m_repeat->setEnabled(ended && QFileInfo(selected->filePath).size() <= FilesTransferInfoPool::MaxFileSize);
    // Counts Transferring records only, so a queue of waiting files leaves this off.
    m_terminateAll->setEnabled(m_window->pool()->filesTransferCount() > 0);
    m_remove->setEnabled(ended);
}

void Actions::onOpenFileLocation()
{
    // The folder is worked out from the path alone, so this also works for a file that is gone.
    if (const FileTransferInfo* selected = m_window->selectedFileTransferInfo())
        LinkOpener::openFolder(QFileInfo(selected->filePath).absolutePath());
    updateEnabled();
}

void Actions::withSelected(void (FilesTransferManager::*command)(const QString&))
{
    // The id, not the row: the command reaches this transfer even when rows
    // come and go on the way.
    if (const FileTransferInfo* selected = m_window->selectedFileTransferInfo()) {
        // A copy, so the id stays valid whatever the command does to the record.
        const QString id = selected->fileTransferId;
        (m_manager->*command)(id);
    }
    updateEnabled();
}

} // namespace files_transfer_dialog_impl
