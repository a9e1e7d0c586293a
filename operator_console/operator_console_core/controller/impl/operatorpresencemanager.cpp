/*
 * Works out whether the operator counts as online or away and sends that to the server while
 * signed in. A forced status, a change of the idle state, changed away options and a repeating
 * timer all lead to the same resend, which computes the presence afresh. A flag set at steady
 * offline makes the login choice override the rest until the next sign-in has been announced.
 */
#include "controller/impl/operatorpresencemanager.h"

#include "controller/controllerneeds.h"
#include "network_core/network.h"
#include "network_core/networkcommandfactory.h"
#include "network_core/networkevent.h"
#include "qtaux_core_top/idledetector.h"

#include <QTimer>

namespace controller_impl {

OperatorPresenceManager::OperatorPresenceManager(ControllerNeeds* controllerNeeds, QObject* parent)
    : QObject(parent)
    , m_pControllerNeeds(controllerNeeds)
    , m_pIdleDetector(new IdleDetector(this))
    , m_pResendTimer(new QTimer(this))
{
    m_pResendTimer->setInterval(ResendIntervalMillis);
    m_pResendTimer->start();
    connect(m_pIdleDetector, &IdleDetector::idleStateChanged, this, &OperatorPresenceManager::resendPresenceStatusToServer);
    connect(m_pResendTimer, &QTimer::timeout, this, &OperatorPresenceManager::resendPresenceStatusToServer);
    onAwayOptionsChanged();
    // Directly connected slots run in the order of their connection, so the idle detector has the
    // new options before the next connection's slot reads the idle state and sends it.
    connect(m_pControllerNeeds, &ControllerNeeds::awayOptionsChanged, this, &OperatorPresenceManager::onAwayOptionsChanged);
    connect(m_pControllerNeeds, &ControllerNeeds::awayOptionsChanged, this, &OperatorPresenceManager::resendPresenceStatusToServer);
    connect(m_pControllerNeeds->m_pNetwork, &Network::networkEvent, this, &OperatorPresenceManager::onNetworkEvent);
}

void OperatorPresenceManager::setForceAwayStatus(bool forceAwayStatus)
{
    m_forceAwayStatus = forceAwayStatus;
    resendPresenceStatusToServer();
}

OperatorPresenceStatus OperatorPresenceManager::currentPresenceStatus() const
{
    if (m_isLoginPresencePending)
        return m_pControllerNeeds->showAwayWhenLogin() ? OperatorPresenceStatus::Away : OperatorPresenceStatus::Online;
    if (m_forceAwayStatus || m_pIdleDetector->isIdle())
        return OperatorPresenceStatus::Away;
    return OperatorPresenceStatus::Online;
}

void OperatorPresenceManager::resendPresenceStatusToServer()
{
    // Restarts the countdown, so the periodic resend comes a full interval after the latest
    // attempt, whatever caused it. This happens also while signed out, which keeps the timer
    // running for the next sign-in.
    m_pResendTimer->start();
    Network* network = m_pControllerNeeds->m_pNetwork;
    if (network->networkState() != NetworkState::LoggedIn)
        return;
    network->sendCommandToServer(NetworkCommandFactory::setOperatorPresenceCommand(currentPresenceStatus().m_value));
}

void OperatorPresenceManager::onAwayOptionsChanged()
{
    m_pIdleDetector->setIdleWhenInactive(m_pControllerNeeds->showAwayWhenInactive());
    // The option is in minutes and the detector wants seconds: 5 becomes 300.
    m_pIdleDetector->setInactiveIntervalSec(m_pControllerNeeds->showAwayWhenInactiveMin() * 60);
    m_pIdleDetector->setIdleWhenScreensaverIsActive(m_pControllerNeeds->showAwayWhenScreenSaverIsActive());
    m_pIdleDetector->setIdleWhenSystemIsLocked(m_pControllerNeeds->showAwayWhenSystemIsLocked());
}

void OperatorPresenceManager::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type != NetworkEventType::NetworkStateChanged)
        return;
    switch (m_pControllerNeeds->m_pNetwork->networkState().value()) {
    case NetworkState::SteadyOffline:
        m_isLoginPresencePending = true;
        break;
    case NetworkState::LoggedIn:
        if (m_isLoginPresencePending) {
            // The login choice holds until the operator goes online by hand.
            m_forceAwayStatus = m_pControllerNeeds->showAwayWhenLogin();
            // Sent while the flag is still set, so the server gets the login choice even if the
            // detector already reports idle. From the next resend on, idleness counts too.
            resendPresenceStatusToServer();
            m_isLoginPresencePending = false;
        } else {
            resendPresenceStatusToServer();
        }
        break;
    default:
        break;
    }
}

} // namespace controller_impl
