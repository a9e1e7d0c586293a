/*
 * Deletes a canned response in two steps, each with its own box. The confirmation sends the
 * request only on its Delete button, then gives way to a progress box over the same window. Cancel
 * just removes the confirmation.
 */
#include "canned_responses_view/src/impl/cannedresponsedeletedialogs.h"

#include "canned_responses_view/src/impl/msg.h"
#include "controller/controller.h"
#include "controller/controllerasyncjob.h"
#include "qtaux_core_base/trcommon.h"
#include "qtaux_widgets_base/mbutton.h"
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
    MButton* remove = createBoxButton(TrCommon::del(), "DeleteButton", this);
    remove->setDestructive(true);
    connect(remove, &QAbstractButton::clicked, this, &CannedResponseDeleteConfirmDialog::onDeleteButtonClicked);
    MButton* cancel = createBoxButton(TrCommon::cancel(), "CancelButton", this);
    connect(cancel, &QAbstractButton::clicked, this, &QObject::deleteLater);
    setButtons({ remove, cancel });
}

QSize CannedResponseDeleteConfirmDialog::sizeHint() const
{
    return boxSizeHint(this, MMessageBox::sizeHint());
}

void CannedResponseDeleteConfirmDialog::onDeleteButtonClicked()
{
    ControllerAsyncJob* job = m_viewContext->controller->sendDeleteCannedResponseRequestToChatServer(m_cannedResponseId);
    QWidget* host = window();
    // The window is the parent, not this dialog: the progress box and the job it owns must outlive
    // the dialog, which goes away below.
    auto* progress = new CannedResponseDeleteProcessWidget(job, host);
    progress->showOver(host);
    // Deferred because the click signal of a child button is still being delivered.
    deleteLater();
}

CannedResponseDeleteProcessWidget::CannedResponseDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent)
    : JobProgressBox(job, parent)
{
    setObjectName(QStringLiteral("CannedResponseDeleteProcessWidget"));
    // Runs before showOver(), so the first text is set while the box has no overlay of its own
    // yet.
    followJob(Msg::deleting_canned_response(), Msg::error_xxx());
}

} // namespace canned_responses_view_impl
