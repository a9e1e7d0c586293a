#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPersistentModelIndex>

class Model;
class QAbstractItemView;

namespace files_transfer_dialog_impl {

class FileTransferInfo;
class FilesTransferInfoPool;

/// The rows of the Files transfer manager: one per record of the upload
/// queue, in the queue's order. Records added and removed are announced as
/// those rows, a record's change as that row's data, so a selection stays on
/// its transfer.
class FilesTransferListViewModel : public QAbstractItemModel
{
public:
    enum Role
    {
        StatusColorRole = Qt::UserRole,
        StatusTextRole,
        ProgressRole,
        RoomTextRole,
        /// The row buttons' images; null where a button is not offered.
        RemoveActionImageRole,
        TerminateActionImageRole,
        RepeatActionImageRole,
    };

    static constexpr int ActionImageSizeInDip = 16;
    static const QColor FailedStatusColor;

    /// The view gives the selection, the palette and the paint device.
    FilesTransferListViewModel(Model* model, FilesTransferInfoPool* pool, QAbstractItemView* view);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    /// Null past the last row.
    FileTransferInfo* fileTransferInfoAtIndex(const QModelIndex& index) const;
    /// Repaints the row under the pointer, and the one it left.
    void setIndexUnderCursor(const QModelIndex& index);

    /// The file exists and does not exceed the upload limit.
    static bool isSendable(const FileTransferInfo& info);

private:
    QVariant roomText(const FileTransferInfo& info) const;
    QVariant toolTip(const FileTransferInfo& info) const;
    /// The icon in the view's text colour, so that it reads in the dark too.
    QImage actionImage(int role) const;

    Model* m_model; // Not owned.
    FilesTransferInfoPool* m_pool; // Not owned.
    QAbstractItemView* m_view; // Not owned: the parent.
    QPersistentModelIndex m_indexUnderCursor;
    mutable QColor m_imageColor;
    mutable QHash<int, QImage> m_images;
};

} // namespace files_transfer_dialog_impl
