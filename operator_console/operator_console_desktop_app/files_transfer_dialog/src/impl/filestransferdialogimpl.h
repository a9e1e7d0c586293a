#pragma once

#include "files_transfer_dialog/filestransferdialog.h"

namespace files_transfer_dialog_impl {

class Actions;
class FileTransferInfo;
class FilesTransferInfoPool;
class FilesTransferListView;
class FilesTransferManager;

/// The profile's Files transfer manager: the list of its transfers, the
/// commands on them, and the entry point of uploads. Hides itself when the
/// list becomes empty.
class FilesTransferDialogImpl : public FilesTransferDialog
{
public:
    explicit FilesTransferDialogImpl(ViewContext* viewContext);

    void sendFilesToRoom(qint64 roomId, const QList<QString>& fileList, bool deleteFilesAfterUpload) override;
    QWidget* createFilesTransferManagerButton(QWidget* parent) override;

    /// The record of the first selected row; null without a selection.
    FileTransferInfo* selectedFileTransferInfo() const;

    FilesTransferInfoPool* pool() const { return m_pool; }
    FilesTransferManager* manager() const { return m_manager; }
    FilesTransferListView* listView() const { return m_listView; }
    Actions* actions() const { return m_actions; }

private:
    void onFileTransferInfoListUpdated();
    void onCustomContextMenuRequested(const QPoint& position);

    ViewContext* m_viewContext; // Not owned.
    // All owned (children).
    FilesTransferInfoPool* m_pool;
    FilesTransferManager* m_manager;
    FilesTransferListView* m_listView;
    Actions* m_actions;
};

} // namespace files_transfer_dialog_impl
