/*
 * Forwards the whole public interface to one NetworkProfileImpl, created in the constructor as a
 * child QObject, so callers depend only on this thin class and Qt's parent ownership frees the
 * implementation with it.
 */
#include "network_profile/networkprofile.h"

#include "network_profile/networkprofileimpl.h"

NetworkProfile::NetworkProfile(NetworkProfileNeeds* needs, QObject* parent)
    : QObject(parent)
    , m_impl(new network_profile_impl::NetworkProfileImpl(needs, this))
{ }

void NetworkProfile::restart()
{
    m_impl->restart();
}

void NetworkProfile::stop()
{
    m_impl->stop();
}

ChatWebConfig NetworkProfile::selectedChatWeb() const
{
    return m_impl->selectedChatWeb();
}

void NetworkProfile::discardSelectedChatWeb()
{
    m_impl->discardSelectedChatWeb();
}

NetworkProfileDiagnostics* NetworkProfile::diagnostics() const
{
    return m_impl->diagnostics();
}
