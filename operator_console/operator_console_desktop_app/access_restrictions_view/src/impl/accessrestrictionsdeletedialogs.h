#pragma once

#include "canned_responses_view/jobprogressbox.h"
#include "qtaux_widgets_base/mmessagebox.h"

#include <QPointer>

class ViewContext;

namespace access_restrictions_view_impl {

/// Asks whether the address is to be unblocked; usable only with the
/// permission to block visitors.
class AccessRestrictionsDeleteConfirmDialog : public MMessageBox
{
public:
    /// `parent` is the Blocked IPs window, over which the request's progress shows.
    AccessRestrictionsDeleteConfirmDialog(ViewContext* viewContext, const QString& ipAddress, QWidget* parent);

    void onUnblockButtonClicked();
    QSize sizeHint() const override;

    ViewContext* const viewContext; // Not owned.
    const QString ipAddress;

private:
    void updateEnabled();

    // The tool panel that hosts the box may live in a window of its own.
    QPointer<QWidget> m_window;
};

/// Follows the request; goes away on success, shows the error otherwise.
class AccessRestrictionsDeleteProcessWidget : public JobProgressBox
{
public:
    AccessRestrictionsDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent);
};

} // namespace access_restrictions_view_impl
