/*
 * Assembles the transfer window and routes signals between its parts. Files go through the manager
 * into the pool, whose list signal comes back here to refresh the actions and to hide the window
 * once no record is left. The selection travels the other way: the actions ask this window for the
 * selected record, and it asks the list model. The parts are built in order of need: pool,
 * manager, list view, actions.
 */
#include "files_transfer_dialog/src/impl/filestransferdialogimpl.h"

#include "application_config_core/profile.h"
#include "files_transfer_dialog/src/impl/actions.h"
#include "files_transfer_dialog/src/impl/contextmenu.h"
#include "files_transfer_dialog/src/impl/filestransferbutton.h"
#include "files_transfer_dialog/src/impl/filestransferinfopool.h"
#include "files_transfer_dialog/src/impl/filestransferlistview.h"
#include "files_transfer_dialog/src/impl/filestransferlistviewmodel.h"
#include "files_transfer_dialog/src/impl/filestransfermanager.h"
#include "files_transfer_dialog/src/impl/msg.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "view_context/viewcontext.h"

#include <QBoxLayout>
#include <QItemSelectionModel>
#include <QMainWindow>

namespace files_transfer_dialog_impl {

FilesTransferDialogImpl::FilesTransferDialogImpl(ViewContext* viewContext)
    : FilesTransferDialog(nullptr)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("FilesTransferDialogImpl"));
    setWindowFlags(WidgetUtil::defaultDialogWindowFlags());
    // The profile's palette hangs on its main window.
    new MPaletteWatcher(MPalette::instance(viewContext->mainWindow()), this);
    setWindowTitle(Msg::fileTransferManager() + QStringLiteral(" - ") + viewContext->profile->profileName() + QStringLiteral(" - ")
        + Msg::operatorConsole());
    setMinimumSize(640, 480);
    new WidgetUiPrefsKeeper(
        viewContext->profile->profileName(), QStringLiteral("FilesTransferDialogImpl"), QSize(640, 480), QSize(640, 480), this);

    m_pool = new FilesTransferInfoPool(viewContext->model, this);
    // The slot uses m_actions, so nothing may enter the pool until the constructor has created it.
    connect(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated, this, &FilesTransferDialogImpl::onFileTransferInfoListUpdated);
    m_manager = new FilesTransferManager(viewContext, m_pool, this);
    m_listView = new FilesTransferListView(viewContext->model, m_pool, this);
    // Comes after the pool and the list view, since the constructor of Actions already asks for
    // the selection and the transfer count.
    m_actions = new Actions(this, m_manager);
    m_listView->setActions(m_actions);
    // Tied to the selection model the view has now; giving the view another model later would
    // replace it and lose this connection.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, m_actions, &Actions::updateEnabled);
    connect(m_listView, &QWidget::customContextMenuRequested, this, &FilesTransferDialogImpl::onCustomContextMenuRequested);

    const DpiInfo dpiInfo(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiInfo.dipToLogicalX(1), dpiInfo.dipToLogicalY(1), dpiInfo.dipToLogicalX(1), dpiInfo.dipToLogicalY(2));
    layout->setSpacing(0);
    layout->addWidget(m_listView);
}

void FilesTransferDialogImpl::sendFilesToRoom(qint64 roomId, const QList<QString>& fileList, bool deleteFilesAfterUpload)
{
    // Queued before the window is raised, so it comes up with the new rows already in place.
    m_manager->onAddFilesToSend(roomId, fileList, deleteFilesAfterUpload);
    WidgetUtil::showRaiseActivate(this);
}

// The button reads the pool on every paint, and the pool is a child of this window, so the window
// must outlive the button.
QWidget* FilesTransferDialogImpl::createFilesTransferManagerButton(QWidget* parent)
{
    return new FilesTransferButton(m_pool, parent);
}

// The record is lent by the pool, which frees it some time after removal, so callers should use it
// at once and keep only the id.
FileTransferInfo* FilesTransferDialogImpl::selectedFileTransferInfo() const
{
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows(0);
    return rows.isEmpty() ? nullptr : m_listView->listModel()->fileTransferInfoAtIndex(rows.first());
}

// A transfer can change state without the selection moving, so the actions are refreshed here as
// well. Failed and terminated records still count as entries and keep the window open.
void FilesTransferDialogImpl::onFileTransferInfoListUpdated()
{
    m_actions->updateEnabled();
    if (m_pool->fileTransferIds().isEmpty() && isVisible())
        hide();
}

// For a scroll area the position is in viewport coordinates, so both the row lookup and the
// mapping to the screen go by the viewport. The menu lives on the heap because popup() returns at
// once.
void FilesTransferDialogImpl::onCustomContextMenuRequested(const QPoint& position)
{
    auto* menu = new ContextMenu(m_actions, m_listView->indexAt(position).isValid(), m_listView);
    menu->popup(m_listView->viewport()->mapToGlobal(position));
}

} // namespace files_transfer_dialog_impl
