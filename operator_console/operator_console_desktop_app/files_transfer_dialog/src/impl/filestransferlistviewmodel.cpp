/*
 * Presents the pool's records as a flat, one-column model. No copy of the list is held: rowCount()
 * and data() read the pool live, and the pool's signals are turned into the model's insert, remove
 * and change notices. data() answers the delegate's roles, with colours mostly from the view's
 * palette and button images from actionImage(), which caches them. A button's image is null when
 * the record does not offer it, and that is how the delegate learns which buttons to show.
 */
#include "files_transfer_dialog/src/impl/filestransferlistviewmodel.h"

#include "files_transfer_dialog/src/impl/filestransferinfopool.h"
#include "files_transfer_dialog/src/impl/msg.h"
#include "files_transfer_dialog/src/impl/resources.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPainter>

namespace files_transfer_dialog_impl {

const QColor FilesTransferListViewModel::FailedStatusColor = QColor(0xc2, 0x3b, 0x22);

FilesTransferListViewModel::FilesTransferListViewModel(Model* model, FilesTransferInfoPool* pool, QAbstractItemView* view)
    : QAbstractItemModel(view)
    , m_model(model)
    , m_pool(pool)
    , m_view(view)
{
    // The pool must change its list between the two signals of a pair: rowCount() reads it
    // directly, and Qt needs the old count at the begin call and the new one at the end call.
    connect(pool, &FilesTransferInfoPool::fileTransferInfoAboutToBeAdded, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(pool, &FilesTransferInfoPool::fileTransferInfoAdded, this, [this] { endInsertRows(); });
    connect(pool, &FilesTransferInfoPool::fileTransferInfoAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(pool, &FilesTransferInfoPool::fileTransferInfoRemoved, this, [this] { endRemoveRows(); });
    connect(pool, &FilesTransferInfoPool::fileTransferInfoChanged, this, [this](int row) {
        // No roles are named, so the view takes all as changed: a new status can alter text,
        // colour, percent and buttons together.
        const QModelIndex changed = index(row, 0);
        Q_EMIT dataChanged(changed, changed);
    });
}

QModelIndex FilesTransferListViewModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() checks against both counts, so a row past the end or a valid parent gives an
    // invalid index.
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex FilesTransferListViewModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int FilesTransferListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_pool->fileTransferIds().size());
}

int FilesTransferListViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

FileTransferInfo* FilesTransferListViewModel::fileTransferInfoAtIndex(const QModelIndex& index) const
{
    const QList<QString>& ids = m_pool->fileTransferIds();
    if (!index.isValid() || index.row() >= ids.size())
        return nullptr;
    return m_pool->fileTransferInfo(ids.at(index.row()));
}

bool FilesTransferListViewModel::isSendable(const FileTransferInfo& info)
{
    const QFileInfo file(info.filePath);
    return file.exists() && file.size() <= FilesTransferInfoPool::MaxFileSize;
}

QVariant FilesTransferListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const FileTransferInfo* info = fileTransferInfoAtIndex(index);
    if (info == nullptr) {
        qCritical() << "FileTransferInfo is null.";
        return QVariant();
    }
    const FileTransferInfo::FileTransferStatus status = info->fileTransferStatus();
    // Splits the statuses for the buttons: Remove and Repeat go with a stopped transfer, Terminate
    // with a queued or running one, so Terminate is never offered beside them.
    const bool stopped = status == FileTransferInfo::Failed || status == FileTransferInfo::Terminated;
    switch (role) {
    case Qt::DisplayRole:
        return info->fileName;
    case Qt::DecorationRole:
        return info->icon;
    case Qt::ToolTipRole:
        return toolTip(*info);
    case Qt::BackgroundRole: {
        // The view's palette: the window follows the profile's light or dark look.
        const bool selected = m_view->selectionModel() != nullptr && m_view->selectionModel()->isSelected(index);
        return m_view->palette().color(selected ? QPalette::Highlight : QPalette::Base);
    }
    case StatusColorRole:
        if (status != FileTransferInfo::Failed)
            return m_view->palette().color(QPalette::Text);
        // The dark red reads on a light list only; a dark one takes the palette's red of error texts.
        return MPalette::instance(m_view)->isDark() ? MPalette::instance(m_view)->errorText : FailedStatusColor;
    case StatusTextRole:
        return info->currentStatusString();
    case ProgressRole:
        return info->progressInPercents();
    case RoomTextRole:
        return roomText(*info);
    case RemoveActionImageRole:
        return stopped ? actionImage(role) : QImage();
    case TerminateActionImageRole:
        return status == FileTransferInfo::Queued || status == FileTransferInfo::Transferring ? actionImage(role) : QImage();
    case RepeatActionImageRole:
        // isSendable() asks the file system at each request, and only for a stopped transfer: a
        // file deleted meanwhile loses its Repeat button at the next painting.
        return stopped && isSendable(*info) ? actionImage(role) : QImage();
    default:
        return QVariant();
    }
}

void FilesTransferListViewModel::setIndexUnderCursor(const QModelIndex& index)
{
    if (index == m_indexUnderCursor)
        return;
    // Taken before the assignment, since the old row needs a repaint as well: moving from row 2 to
    // row 5 announces both, leaving the list from there only 5. The stored index is persistent and
    // turns invalid when its row is removed, so a removed row is not announced.
    const QModelIndex left = m_indexUnderCursor;
    m_indexUnderCursor = index;
    for (const QModelIndex& row : { left, index }) {
        if (row.isValid())
            Q_EMIT dataChanged(row, row);
    }
}

QVariant FilesTransferListViewModel::roomText(const FileTransferInfo& info) const
{
    const Room* room = m_model->roomPool->findRoomByRoomId(info.roomId);
    return room == nullptr ? Msg::invalidRoom() : Msg::room() + QStringLiteral(": ") + OutsideText::isolated(room->displayName);
}

QVariant FilesTransferListViewModel::toolTip(const FileTransferInfo& info) const
{
    // The error comes first and alone: with one set, neither room nor path is shown.
    if (!info.errorString.isEmpty())
        return info.errorString;
    const Room* room = m_model->roomPool->findRoomByRoomId(info.roomId);
    if (room == nullptr)
        return info.filePath;
    return Msg::room() + QStringLiteral(": ") + OutsideText::isolated(room->displayName) + QStringLiteral("\r\n") + info.filePath;
}

QImage FilesTransferListViewModel::actionImage(int role) const
{
    const QColor color = m_view->palette().color(QPalette::Text);
    // The cached images are all in one text colour, so a changed palette empties the cache. The
    // stored colour starts invalid, which makes the first call set it.
    if (color != m_imageColor) {
        m_images.clear();
        m_imageColor = color;
    }
    auto found = m_images.find(role);
    if (found != m_images.end())
        return *found;
    const Resources& resources = Resources::global();
    const SvgIcon& icon = role == RemoveActionImageRole ? resources.removeActionIcon
        : role == TerminateActionImageRole              ? resources.terminateActionIcon
                                                        : resources.repeatActionIcon;
    QImage image = icon.toImage(QSizeF(ActionImageSizeInDip, ActionImageSizeInDip), DpiInfo(m_view), Qt::IgnoreAspectRatio);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    // Ended before the insert: copying an image that is still being painted on makes a deep copy,
    // where otherwise the cache shares it.
    painter.end();
    return *m_images.insert(role, image);
}

} // namespace files_transfer_dialog_impl
