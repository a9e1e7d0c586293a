/*
 * Provides a minimal action set in which only the login/logout action does anything. Eight actions
 * sit in one array, and the getters hand them out by fixed index, so the constructor's use of
 * index 6 has to match loginLogoutAction.
 */
#include "core_actions/abstractcoreactions.h"

#include "network_core/network.h"
#include "view_context/viewcontext.h"

#include <QAction>

#include <array>

namespace core_actions_impl {

// Stands in until the profile's actions are built: signing in and out works,
// the other actions are there and disabled.
class CoreActionsImpl : public AbstractCoreActions
{
public:
    CoreActionsImpl(ViewContext* viewContext, QObject* parent)
        : AbstractCoreActions(parent)
    {
        for (QAction*& action : m_actions) {
            action = new QAction(this);
            action->setEnabled(false);
        }
        QAction* loginLogout = m_actions[6];
        loginLogout->setEnabled(true);
        Network* network = viewContext->network;
        // The network is also the connection's context object, so the connection ends with it and
        // the captured pointer is not used afterwards. The state is read at each click: offline
        // connects, and everything else, including a connection still being set up, logs out.
        connect(loginLogout, &QAction::triggered, network, [network] {
            if (network->networkState().isOffline())
                network->connectToChatServer();
            else
                network->logout();
        });
    }

    QAction* setPresenceStatusToOnlineAction() const override { return m_actions[0]; }
    QAction* setPresenceStatusToAwayAction() const override { return m_actions[1]; }
    QAction* sendErrorReportAction() const override { return m_actions[2]; }
    QAction* checkForNewVersionAction() const override { return m_actions[3]; }
    QAction* toggleDarkModeAction() const override { return m_actions[4]; }
    QAction* networkDiagnosticsAction() const override { return m_actions[5]; }
    QAction* loginLogoutAction() const override { return m_actions[6]; }
    QAction* forceLogoutAction() const override { return m_actions[7]; }

private:
    std::array<QAction*, 8> m_actions {}; // Owned (children).
};

} // namespace core_actions_impl

CoreActions* AbstractCoreActions::createImpl(ViewContext* viewContext, QObject* parent)
{
    // With a parent, the set is deleted along with it; with a null parent the caller has to delete
    // it.
    return new core_actions_impl::CoreActionsImpl(viewContext, parent);
}
