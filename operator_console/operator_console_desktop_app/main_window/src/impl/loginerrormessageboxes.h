#pragma once

#include "qtaux_widgets_base/mmessagebox.h"

class ViewContext;

namespace main_window_impl {

/// The dispatch service does not know the account. Closing the box opens the
/// login again, one event-loop turn after it is gone.
class NoSuchAccountMessageBox : public MMessageBox
{
public:
    static constexpr int WidthDip = 320;

    NoSuchAccountMessageBox(const QString& accountName, const QString& moreInfoUrl, ViewContext* viewContext);
    ~NoSuchAccountMessageBox() override;

    /// The name and the address come from the service: both are escaped, and
    /// the address becomes a link only when it is a web address.
    QString generateHtml(const QString& accountName, const QString& moreInfoUrl) const;
};

/// The chat server refused the login with a message of its own (which may hold
/// markup; its links open only through the one link helper). Closing the box
/// opens the login again at once.
class OperatorLoginErrorMessageBox : public MMessageBox
{
public:
    OperatorLoginErrorMessageBox(const QString& message, ViewContext* viewContext);
    ~OperatorLoginErrorMessageBox() override;
};

} // namespace main_window_impl
