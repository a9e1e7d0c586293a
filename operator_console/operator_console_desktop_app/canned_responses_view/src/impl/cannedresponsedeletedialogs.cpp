#include "canned_responses_view/src/impl/cannedresponsedeletedialogs.h"

#include "canned_responses_view/src/impl/msg.h"
#include "controller/controller.h"
#include "controller/controllerasyncjob.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"
#include "view_context/viewcontext.h"

namespace canned_responses_view_impl {

CannedResponseDeleteConfirmDialog::CannedResponseDeleteConfirmDialog(
    ViewContext* viewContext, const QString& cannedResponseId, QWidget* parent)
    : MMessageBox(parent)
    , m_viewContext(viewContext)
    , m_cannedResponseId(cannedResponseId)
{
    setObjectName(QStringLiteral("CannedResponseDeleteConfirmDialog"));
    setHtml(Msg::deleting_canned_response_confirmation().toHtmlEscaped());
    auto* remove = new MButton(TrCommon::del(), this);
    remove->setObjectName(QStringLiteral("DeleteButton"));
    remove->setStyle(MButtonStyleBase::global());
    connect(remove, &QAbstractButton::clicked, this, &CannedResponseDeleteConfirmDialog::onDeleteButtonClicked);
    auto* cancel = new MButton(TrCommon::cancel(), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setStyle(MButtonStyleBase::global());
    connect(cancel, &QAbstractButton::clicked, this, &QObject::deleteLater);
    setButtons({ remove, cancel });
}

QSize CannedResponseDeleteConfirmDialog::sizeHint() const
{
    return QSize(DpiInfo(this).dipToLogicalX(JobProgressBox::WidthInDip), MMessageBox::sizeHint().height());
}

void CannedResponseDeleteConfirmDialog::onDeleteButtonClicked()
{
    ControllerAsyncJob* job = m_viewContext->controller->sendDeleteCannedResponseRequestToChatServer(m_cannedResponseId);
    QWidget* host = window();
    auto* progress = new CannedResponseDeleteProcessWidget(job, host);
    progress->showOver(host);
    deleteLater();
}

CannedResponseDeleteProcessWidget::CannedResponseDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent)
    : JobProgressBox(job, parent)
{
    setObjectName(QStringLiteral("CannedResponseDeleteProcessWidget"));
    connect(job, &ControllerAsyncJob::finished, this, &CannedResponseDeleteProcessWidget::updateView);
    updateView();
}

void CannedResponseDeleteProcessWidget::updateView()
{
    switch (job()->state()) {
    case ControllerAsyncJob::Running:
        showRunning(Msg::deleting_canned_response());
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

} // namespace canned_responses_view_impl
