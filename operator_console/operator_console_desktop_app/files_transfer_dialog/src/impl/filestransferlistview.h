#pragma once

#include <QListView>

class Model;

namespace files_transfer_dialog_impl {

class Actions;
class FilesTransferInfoPool;
class FilesTransferListViewItemDelegate;
class FilesTransferListViewModel;

/// The list of the Files transfer manager: a row per transfer; a row's
/// button acts on that row, a double click opens the file's folder.
class FilesTransferListView : public QListView
{
public:
    FilesTransferListView(Model* model, FilesTransferInfoPool* pool, QWidget* parent);

    FilesTransferListViewModel* listModel() const { return m_listModel; }
    FilesTransferListViewItemDelegate* itemDelegate() const { return m_delegate; }
    /// The actions that the double click and the row buttons fire.
    void setActions(Actions* actions);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followPointer(const QPoint& position);
    /// Selects that row alone, then fires the action for it.
    void triggerForRow(const QModelIndex& index, QAction* action);

    FilesTransferListViewModel* m_listModel; // Owned (child).
    FilesTransferListViewItemDelegate* m_delegate; // Owned (child).
    Actions* m_actions = nullptr; // Not owned.
};

} // namespace files_transfer_dialog_impl
