#pragma once

#include <QObject>

class QAction;

namespace files_transfer_dialog_impl {

class FilesTransferDialogImpl;
class FilesTransferManager;

/// The window's five commands. Each acts on the transfer of the selected
/// row, named by its id, and follows the selection and the queue.
class Actions : public QObject
{
public:
    Actions(FilesTransferDialogImpl* window, FilesTransferManager* manager);

    QAction* openFileLocationAction() const { return m_openFileLocation; }
    QAction* terminateAction() const { return m_terminate; }
    QAction* repeatAction() const { return m_repeat; }
    QAction* terminateAllAction() const { return m_terminateAll; }
    QAction* removeAction() const { return m_remove; }

    void updateEnabled();

private:
    void onOpenFileLocation();
    /// Runs the command with the selected transfer's id; nothing without a selection.
    void withSelected(void (FilesTransferManager::*command)(const QString&));

    FilesTransferDialogImpl* m_window; // Not owned: the parent.
    FilesTransferManager* m_manager; // Not owned.
    // All owned (children).
    QAction* m_openFileLocation;
    QAction* m_terminate;
    QAction* m_repeat;
    QAction* m_terminateAll;
    QAction* m_remove;
};

} // namespace files_transfer_dialog_impl
