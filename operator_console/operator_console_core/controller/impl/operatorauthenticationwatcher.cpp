/*
 * Logs the operator in whenever the network reports that authentication is required, and makes the
 * connection start over when the login options change. The two paths meet in the login command: it
 * reads logins and presence at the moment it is sent, so a reconnect picks up changed values
 * without their being passed along.
 */
#include "controller/impl/operatorauthenticationwatcher.h"

#include "controller/controllerneeds.h"
#include "controller/impl/controllerimpl.h"
#include "controller/impl/operatorpresencemanager.h"
#include "network_core/network.h"
#include "network_core/networkcommandfactory.h"
#include "network_core/networkevent.h"

namespace controller_impl {

OperatorAuthenticationWatcher::OperatorAuthenticationWatcher(ControllerImpl* controllerImpl)
    : QObject(controllerImpl)
    , m_pControllerImpl(controllerImpl)
{
    ControllerNeeds* needs = m_pControllerImpl->controllerNeeds();
    connect(needs, &ControllerNeeds::loginOptionsChanged, this, &OperatorAuthenticationWatcher::onLoginOptionsChanged);
    connect(needs->m_pNetwork, &Network::networkEvent, this, &OperatorAuthenticationWatcher::onNetworkEvent);
}

void OperatorAuthenticationWatcher::sendOperatorLoginCommand()
{
    const ControllerNeeds* needs = m_pControllerImpl->controllerNeeds();
    // Until the first sign-in after a steady offline state completes, this is the login choice. On
    // a later reconnect it is the forced or idle status, so a dropped connection does not turn an
    // away operator online.
    const OperatorPresenceStatus presence = m_pControllerImpl->operatorPresenceManager()->currentPresenceStatus();
    needs->m_pNetwork->sendCommandToServer(NetworkCommandFactory::operatorLoginCommand(
        needs->companyLogin(), needs->operatorLogin(), needs->operatorPassword(), presence.m_value));
}

void OperatorAuthenticationWatcher::onLoginOptionsChanged()
{
    // The next login must carry the new logins; a steady offline profile logs in with them anyway.
    Network* network = m_pControllerImpl->controllerNeeds()->m_pNetwork;
    if (network->networkState() == NetworkState::SteadyOffline)
        return;
    network->reconnectToChatServer();
}

void OperatorAuthenticationWatcher::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type == NetworkEventType::AuthenticationRequired)
        sendOperatorLoginCommand();
}

} // namespace controller_impl
