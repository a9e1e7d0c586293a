/*
 * Creates the poller and the selector of one connection and wires them together. The poller's
 * depot signals either a new configuration, whose chat webs go to the selector, or a
 * server-unavailable answer, which stops the profile and is passed to the host. Both objects are
 * held only between restart() and stop(), so code that uses them checks for null first.
 */
#include "network_profile/networkprofileimpl.h"

#include "network_profile/chatwebconfiglist.h"
#include "network_profile/chatwebselector.h"
#include "network_profile/dispatchpoller.h"
#include "network_profile/dispatchresponsedepot.h"
#include "network_profile/networkprofilediagnosticsimpl.h"
#include "network_profile/networkprofileneeds.h"

#include <QDebug>

namespace network_profile_impl {

NetworkProfileImpl::NetworkProfileImpl(NetworkProfileNeeds* needs, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
    , m_diagnostics(new NetworkProfileDiagnosticsImpl(this))
{ }

void NetworkProfileImpl::restart()
{
    // Lets go of the previous pair first, so that two pollers never report to one profile. On a
    // first start both pointers are null and this does nothing.
    stop();
    m_chatWebSelector = new ChatWebSelector(this);
    m_dispatchPoller = new DispatchPoller(m_needs, this);
    DispatchResponseDepot* depot = m_dispatchPoller->dispatchResponseDepot();
    connect(depot, &DispatchResponseDepot::networkProfileConfigUpdated, this, &NetworkProfileImpl::onNetworkProfileConfigUpdated);
    connect(depot, &DispatchResponseDepot::serverUnavailableError, this, &NetworkProfileImpl::onServerUnavailableError);
    // Started last, when the selector exists and both slots are connected, so that no answer can
    // go unheard.
    m_dispatchPoller->start();
}

void NetworkProfileImpl::stop()
{
    // Deferred: this may run inside a signal of the poller's depot. The old
    // objects are also cut off at once, so that nothing they still time or
    // emit before their deletion reaches the profile or the host.
    if (m_chatWebSelector) {
        m_chatWebSelector->stopTimers();
        m_chatWebSelector->deleteLater();
        // A QPointer clears itself only when its object is destroyed. Without this line the
        // accessors would return the stopped selector until the event loop deletes it.
        m_chatWebSelector = nullptr;
    }
    if (m_dispatchPoller) {
        m_dispatchPoller->stopTimers();
        m_dispatchPoller->dispatchResponseDepot()->disconnect(this);
        m_dispatchPoller->deleteLater();
        m_dispatchPoller = nullptr;
    }
}

ChatWebConfig NetworkProfileImpl::selectedChatWeb() const
{
    return m_chatWebSelector ? m_chatWebSelector->currentChatWebConfig() : ChatWebConfig();
}

void NetworkProfileImpl::discardSelectedChatWeb()
{
    // While stopped, the id comes from a default ChatWebConfig, and discardChatWeb() logs the
    // missing selector and returns.
    discardChatWeb(selectedChatWeb().m_chatWebId);
}

void NetworkProfileImpl::discardChatWeb(const QString& chatWebId)
{
    if (!m_chatWebSelector) {
        qCritical() << "m_chatWebSelector == nullptr";
        return;
    }
    m_chatWebSelector->discardChatWeb(chatWebId);
}

DispatchPoller* NetworkProfileImpl::dispatchPoller() const
{
    return m_dispatchPoller.data();
}

ChatWebSelector* NetworkProfileImpl::chatWebSelector() const
{
    return m_chatWebSelector.data();
}

NetworkProfileDiagnostics* NetworkProfileImpl::diagnostics() const
{
    return m_diagnostics;
}

void NetworkProfileImpl::onNetworkProfileConfigUpdated(const NetworkProfileConfig* networkProfileConfig)
{
    if (!m_chatWebSelector) {
        qCritical() << "m_chatWebSelector == nullptr";
        return;
    }
    if (!networkProfileConfig) {
        qCritical() << "networkProfileConfig == nullptr";
        return;
    }
    m_chatWebSelector->setChatWebConfigs(ChatWebConfigList(networkProfileConfig->m_chatWebConfigs));
}

void NetworkProfileImpl::onServerUnavailableError(const ServerUnavailableErrorConfig* serverUnavailableErrorConfig)
{
    if (!serverUnavailableErrorConfig) {
        qCritical() << "serverUnavailableErrorConfig == nullptr";
        return;
    }
    qWarning().noquote() << serverUnavailableErrorConfig->toString();
    // Copied before stop(): the config belongs to the poller's depot.
    const ChatWebUnavailableError error(serverUnavailableErrorConfig->m_accountName, serverUnavailableErrorConfig->m_explanation,
        serverUnavailableErrorConfig->m_moreInfoUrl);
    // Stopping comes before the notice: if the host calls restart() from its callback, a later
    // stop() would tear down the new poll cycle.
    stop();
    m_needs->onChatWebUnavailableError(error);
}

} // namespace network_profile_impl
