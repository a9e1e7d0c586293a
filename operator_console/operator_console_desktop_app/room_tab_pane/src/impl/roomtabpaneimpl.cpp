/*
 * Fills the pane with one of two views, depending on whether the operator may monitor chats: a
 * splitter with two sections, or a single scrolled list of the Talker rooms. The constructor
 * builds the first view through the same method that later swaps it when permissions change, so
 * both go one way.
 */
#include "room_tab_pane/src/impl/roomtabpaneimpl.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "room_tab_pane/src/impl/actions.h"
#include "room_tab_pane/src/impl/roomtablistwidget.h"
#include "room_tab_pane/src/impl/roomtabssections.h"
#include "view_context/viewcontext.h"

#include <QVBoxLayout>

namespace room_tab_pane_impl {

RoomTabPaneImpl::RoomTabPaneImpl(ViewContext* viewContext, QWidget* parent)
    : RoomTabPane(parent)
    , m_viewContext(viewContext)
    , m_layout(new QVBoxLayout(this))
    , m_actions(new Actions(viewContext, this))
{
    setObjectName(QStringLiteral("RoomTabPane"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPermissionsChangedModelEvent }, &RoomTabPaneImpl::recreateCurrentViewWidget);
    recreateCurrentViewWidget();
}

void RoomTabPaneImpl::recreateCurrentViewWidget()
{
    // Null only on the call from the constructor, when there is no view to replace yet.
    if (m_currentViewWidget != nullptr) {
        // Deleted later: the new sections read the stored preferences before
        // the old ones, on destruction, store theirs.
        m_layout->removeWidget(m_currentViewWidget);
        m_currentViewWidget->hide();
        m_currentViewWidget->deleteLater();
        m_currentViewWidget = nullptr;
    }
    // The view is rebuilt even if this flag is as before, since the event covers all permissions.
    // The list is made without a parent because the scroll area takes ownership of it through
    // setWidget().
    if (m_viewContext->model->myOperatorPermissions->m_monitorChatsPermissionGranted)
        m_currentViewWidget = new RoomTabsSplitter(m_viewContext, this);
    else
        m_currentViewWidget = new RoomTabPaneScrollArea(new RoomTabListWidget(m_viewContext, RoomRelationType::Talker, nullptr), this);
    m_layout->addWidget(m_currentViewWidget, 0);
}

} // namespace room_tab_pane_impl

RoomTabPane* RoomTabPane::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new room_tab_pane_impl::RoomTabPaneImpl(viewContext, parent);
}
