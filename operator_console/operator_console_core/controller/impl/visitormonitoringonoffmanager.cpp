/*
 * Three triggers lead to one send method: the model's change event, a network state change and a
 * timer tick. That method reads the wish from the visitor pool at the moment of sending, so no
 * trigger has to carry it.
 */
#include "controller/impl/visitormonitoringonoffmanager.h"

#include "controller/controllerneeds.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/visitorpool.h"
#include "network_core/network.h"
#include "network_core/networkcommandfactory.h"
#include "network_core/networkevent.h"
#include "qtaux_core_middle/timeout.h"

#include <QTimer>

namespace controller_impl {

VisitorMonitoringOnOffManager::VisitorMonitoringOnOffManager(ControllerNeeds* controllerNeeds, QObject* parent)
    : QObject(parent)
    , m_pControllerNeeds(controllerNeeds)
    , m_pResendTimeout(new Timeout(ResendTimeoutMillis, 0, this))
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(ServiceIntervalMillis);
    connect(m_pTimer, &QTimer::timeout, this, &VisitorMonitoringOnOffManager::service);
    m_pTimer->start();
    m_pControllerNeeds->m_pModel->modelEventDispatcher->subscribe(
        this, { ModelEventType::VisitorMonitoringChangedModelEvent }, &VisitorMonitoringOnOffManager::sendVismonCommandToServer);
    connect(m_pControllerNeeds->m_pNetwork, &Network::networkEvent, this, &VisitorMonitoringOnOffManager::onNetworkEvent);
}

void VisitorMonitoringOnOffManager::sendVismonCommandToServer()
{
    Network* network = m_pControllerNeeds->m_pNetwork;
    // Nothing is queued here: a wish that is on stays in the model, and onNetworkEvent sends it at
    // the next sign-in.
    if (network->networkState() != NetworkState::LoggedIn)
        return;
    network->sendCommandToServer(
        NetworkCommandFactory::setVisitorMonitoringStateCommand(m_pControllerNeeds->m_pModel->visitorPool->isVisitorMonitoringOn()));
}

void VisitorMonitoringOnOffManager::service()
{
    const VisitorPool* visitorPool = m_pControllerNeeds->m_pModel->visitorPool;
    if (!visitorPool->isVisitorMonitoringOn())
        return;
    // An update exactly 60000 ms old still counts as recent; at 60001 ms the request may be
    // repeated.
    if (visitorPool->m_lastVisitorUpdateMillis >= Timeout::now() - ResendTimeoutMillis)
        return;
    // Sending does not move the time of the last update, so without this second wait a silent
    // server would get the request at every 5-second tick.
    if (!m_pResendTimeout->timeIsOut())
        return;
    // The wait starts anew even if the send below is dropped for want of a sign-in.
    m_pResendTimeout->reset();
    sendVismonCommandToServer();
}

void VisitorMonitoringOnOffManager::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type != NetworkEventType::NetworkStateChanged)
        return;
    // The server forgets the wish with the session.
    if (m_pControllerNeeds->m_pModel->visitorPool->isVisitorMonitoringOn()
        && m_pControllerNeeds->m_pNetwork->networkState() == NetworkState::LoggedIn)
        sendVismonCommandToServer();
}

} // namespace controller_impl
