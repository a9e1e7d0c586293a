/*
 * Asks before an IP address is unblocked, then sends the request and shows how it goes. Confirming
 * hands the address to the controller, which returns a job; a progress box over the Blocked IPs
 * window takes up that job, and the question deletes itself. While the question is open it follows
 * the operator's permission to block visitors.
 */
#include "access_restrictions_view/src/impl/accessrestrictionsdeletedialogs.h"

#include "access_restrictions_view/src/impl/msg.h"
#include "controller/controller.h"
#include "controller/controllerasyncjob.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/mbutton.h"
#include "view_context/viewcontext.h"

namespace access_restrictions_view_impl {

AccessRestrictionsDeleteConfirmDialog::AccessRestrictionsDeleteConfirmDialog(
    ViewContext* viewContext, const QString& ipAddress, QWidget* parent)
    : MMessageBox(parent)
    , viewContext(viewContext)
    , ipAddress(ipAddress)
    , m_window(parent)
{
    setObjectName(QStringLiteral("AccessRestrictionsDeleteConfirmDialog"));
    setWindowTitle(Msg::unblock_this_ip_address());
    // The box takes HTML, so the label is escaped and the address goes through OutsideText; only
    // the bold tags are meant as markup.
    setHtml(Msg::ip_address().toHtmlEscaped() + QStringLiteral(" <b>") + OutsideText::isolatedHtml(ipAddress) + QStringLiteral("</b>"));
    MButton* unblock = createBoxButton(Msg::unblock(), "UnblockButton", this);
    // The block and its comment go for good.
    unblock->setDestructive(true);
    connect(unblock, &QAbstractButton::clicked, this, &AccessRestrictionsDeleteConfirmDialog::onUnblockButtonClicked);
    MButton* cancel = createBoxButton(Msg::cancel(), "CancelButton", this);
    connect(cancel, &QAbstractButton::clicked, this, &QObject::deleteLater);
    setButtons({ unblock, cancel });
    // The event reports later changes only; the direct call to updateEnabled() below sets the
    // state the box opens with.
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPermissionsChangedModelEvent }, &AccessRestrictionsDeleteConfirmDialog::updateEnabled);
    updateEnabled();
}

void AccessRestrictionsDeleteConfirmDialog::updateEnabled()
{
    setEnabled(viewContext->model->myOperatorPermissions->m_blockVisitorsPermissionGranted);
}

QSize AccessRestrictionsDeleteConfirmDialog::sizeHint() const
{
    return boxSizeHint(this, MMessageBox::sizeHint());
}

void AccessRestrictionsDeleteConfirmDialog::onUnblockButtonClicked()
{
    ControllerAsyncJob* job = viewContext->controller->sendDeleteBlockedIPRequestToChatServer(ipAddress);
    // The window may have been destroyed while the question was open, which leaves m_window null;
    // the progress then shows over the window that holds this box.
    QWidget* host = m_window ? m_window.data() : window();
    auto* progress = new AccessRestrictionsDeleteProcessWidget(job, host);
    progress->showOver(host);
    // Deferred, because this runs inside the click signal of a button that is a child of this box.
    deleteLater();
}

AccessRestrictionsDeleteProcessWidget::AccessRestrictionsDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent)
    : JobProgressBox(job, parent)
{
    setObjectName(QStringLiteral("AccessRestrictionsDeleteProcessWidget"));
    followJob(Msg::unblocking_ip(), Msg::error_xxx());
}

} // namespace access_restrictions_view_impl
