#include "access_restrictions_view/src/impl/accessrestrictionsdeletedialogs.h"

#include "access_restrictions_view/src/impl/msg.h"
#include "controller/controller.h"
#include "controller/controllerasyncjob.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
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
    setHtml(Msg::ip_address().toHtmlEscaped() + QStringLiteral(" <b>") + ipAddress.toHtmlEscaped() + QStringLiteral("</b>"));
    auto* unblock = new MButton(Msg::unblock(), this);
    unblock->setObjectName(QStringLiteral("UnblockButton"));
    unblock->setStyle(MButtonStyleBase::global());
    connect(unblock, &QAbstractButton::clicked, this, &AccessRestrictionsDeleteConfirmDialog::onUnblockButtonClicked);
    auto* cancel = new MButton(Msg::cancel(), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setStyle(MButtonStyleBase::global());
    connect(cancel, &QAbstractButton::clicked, this, &QObject::deleteLater);
    setButtons({ unblock, cancel });
    connect(viewContext->model, &Model::modelEvent, this, &AccessRestrictionsDeleteConfirmDialog::onModelEvent);
    updateEnabled();
}

void AccessRestrictionsDeleteConfirmDialog::updateEnabled()
{
    setEnabled(viewContext->model->myOperatorPermissions->m_blockVisitorsPermissionGranted);
}

void AccessRestrictionsDeleteConfirmDialog::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::MyOperatorPermissionsChangedModelEvent)
        updateEnabled();
}

QSize AccessRestrictionsDeleteConfirmDialog::sizeHint() const
{
    return QSize(DpiInfo(this).dipToLogicalX(JobProgressBox::WidthInDip), MMessageBox::sizeHint().height());
}

void AccessRestrictionsDeleteConfirmDialog::onUnblockButtonClicked()
{
    ControllerAsyncJob* job = viewContext->controller->sendDeleteBlockedIPRequestToChatServer(ipAddress);
    QWidget* host = m_window ? m_window.data() : window();
    auto* progress = new AccessRestrictionsDeleteProcessWidget(job, host);
    progress->showOver(host);
    deleteLater();
}

AccessRestrictionsDeleteProcessWidget::AccessRestrictionsDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent)
    : JobProgressBox(job, parent)
{
    setObjectName(QStringLiteral("AccessRestrictionsDeleteProcessWidget"));
    connect(job, &ControllerAsyncJob::finished, this, &AccessRestrictionsDeleteProcessWidget::updateView);
    updateView();
}

void AccessRestrictionsDeleteProcessWidget::updateView()
{
    switch (job()->state()) {
    case ControllerAsyncJob::Running:
        showRunning(Msg::unblocking_ip());
        break;
    case ControllerAsyncJob::Succeeded:
        deleteLater();
        break;
    case ControllerAsyncJob::Failed:
        showFailure(Msg::error_xxx());
        break;
    default:
        break;
    }
}

} // namespace access_restrictions_view_impl
