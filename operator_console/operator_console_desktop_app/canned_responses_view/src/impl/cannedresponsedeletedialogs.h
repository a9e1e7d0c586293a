#pragma once

#include "canned_responses_view/jobprogressbox.h"
#include "qtaux_widgets_base/mmessagebox.h"

class ControllerAsyncJob;
class ViewContext;

namespace canned_responses_view_impl {

/// Asks whether the operator's own response is to be deleted.
class CannedResponseDeleteConfirmDialog : public MMessageBox
{
public:
    CannedResponseDeleteConfirmDialog(ViewContext* viewContext, const QString& cannedResponseId, QWidget* parent);

    QSize sizeHint() const override;

private:
    void onDeleteButtonClicked();

    ViewContext* const m_viewContext; // Not owned.
    const QString m_cannedResponseId;
};

/// Follows the deletion until the web API answers; goes away on success.
class CannedResponseDeleteProcessWidget : public JobProgressBox
{
public:
    CannedResponseDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent);
};

} // namespace canned_responses_view_impl
