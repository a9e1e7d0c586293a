/*
 * Shows the transfers as a list and turns pointer input into actions. The constructor builds the
 * model and the delegate as children and wires the delegate's button signals to triggerForRow();
 * the actions come later through setActions(), and until then clicks on the buttons do nothing.
 * Pointer moves and leaving go through followPointer(), which feeds both the delegate's hover test
 * and the model's repaints.
 */
#include "files_transfer_dialog/src/impl/filestransferlistview.h"

#include "files_transfer_dialog/src/impl/actions.h"
#include "files_transfer_dialog/src/impl/filestransferlistviewitemdelegate.h"
#include "files_transfer_dialog/src/impl/filestransferlistviewmodel.h"
#include "qtaux_gui/dpiinfo.h"

#include <QAction>
#include <QMouseEvent>

namespace files_transfer_dialog_impl {

FilesTransferListView::FilesTransferListView(Model* model, FilesTransferInfoPool* pool, QWidget* parent)
    : QListView(parent)
    , m_listModel(new FilesTransferListViewModel(model, pool, this))
    , m_delegate(new FilesTransferListViewItemDelegate(DpiInfo(this), this))
{
    setObjectName(QStringLiteral("FilesTransferListView"));
    setViewMode(QListView::ListMode);
    // Without tracking, moves would arrive only while a mouse button is held, and the hover would
    // not follow the pointer.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setModel(m_listModel);
    setItemDelegate(m_delegate);
    // The lambdas read m_actions when the click comes, so the connections can be made while it is
    // still null.
    connect(m_delegate, &FilesTransferListViewItemDelegate::clickOnRemoveAction, this,
        [this](const QModelIndex& index) { triggerForRow(index, m_actions ? m_actions->removeAction() : nullptr); });
    connect(m_delegate, &FilesTransferListViewItemDelegate::clickOnTerminateAction, this,
        [this](const QModelIndex& index) { triggerForRow(index, m_actions ? m_actions->terminateAction() : nullptr); });
    connect(m_delegate, &FilesTransferListViewItemDelegate::clickOnRepeatAction, this,
        [this](const QModelIndex& index) { triggerForRow(index, m_actions ? m_actions->repeatAction() : nullptr); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_actions != nullptr)
            m_actions->openFileLocationAction()->activate(QAction::Trigger);
    });
}

void FilesTransferListView::setActions(Actions* actions)
{
    m_actions = actions;
}

void FilesTransferListView::mouseMoveEvent(QMouseEvent* event)
{
    followPointer(event->position().toPoint());
    QListView::mouseMoveEvent(event);
}

void FilesTransferListView::leaveEvent(QEvent* event)
{
    followPointer(QPoint());
    QListView::leaveEvent(event);
}

void FilesTransferListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // Columns and buttons are placed from the row's width, so a new width moves them in every row.
    viewport()->update();
}

void FilesTransferListView::followPointer(const QPoint& position)
{
    // The point goes to the delegate first, so the repaints the model asks for next already test
    // the buttons against it. A null point leaves no row under the cursor.
    m_delegate->setPointerPosition(position);
    m_listModel->setIndexUnderCursor(position.isNull() ? QModelIndex() : indexAt(position));
}

void FilesTransferListView::triggerForRow(const QModelIndex& index, QAction* action)
{
    if (action == nullptr || !index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // Directly: the row's button stands for the action whatever the window's
    // enabled states said a moment before.
    Q_EMIT action->triggered();
}

} // namespace files_transfer_dialog_impl
