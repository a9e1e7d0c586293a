#pragma once

#include <QAction>

class ViewContext;
struct NetworkEvent;

namespace core_actions_impl {

/// Signs the profile's operator in (through the login dialog) and out, or
/// drops a connection being set up. While a critical update is pending it
/// explains that this version is obsolete and looks for the new one instead.
class LoginLogoutAction : public QAction
{
public:
    LoginLogoutAction(ViewContext* viewContext, QObject* parent);

    QString createActionText() const;

    /// The box shown while a critical update is pending.
    static QString obsoleteVersionHtml();

private:
    void onNetworkEvent(const NetworkEvent& event);
    void onTriggered();

    ViewContext* m_viewContext; // Not owned.
};

} // namespace core_actions_impl
