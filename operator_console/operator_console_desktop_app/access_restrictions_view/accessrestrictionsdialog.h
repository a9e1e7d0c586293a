#pragma once

#include <QDialog>

class QLabel;
class ViewContext;

namespace access_restrictions_view_impl {
class AccessRestrictionsViewImpl;
}

/// The profile's "Blocked IPs" window: the account's blocked addresses, each
/// with its comment and an unblock button. A window of its own, usable only
/// with the permission to block visitors; closing it only hides it.
class AccessRestrictionsDialog : public QDialog
{
public:
    /// The main window passes itself as the parent.
    AccessRestrictionsDialog(ViewContext* viewContext, QWidget* parent);

    ViewContext* const viewContext; // Not owned.
    access_restrictions_view_impl::AccessRestrictionsViewImpl* const view; // Owned (child).

private:
    QLabel* m_noPermissionLabel; // Owned (child).

    /// Whether the window is open, kept for the next start; written when the application quits.
    void saveState();
    void loadState();
    void updateEnabled();
    void updateNoticePalette();

protected:
    void changeEvent(QEvent* event) override;
};
