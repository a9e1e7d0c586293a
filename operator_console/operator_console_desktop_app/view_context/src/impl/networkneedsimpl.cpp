/*
 * Gives the network layer the account name and the readiness to authenticate from the profile's
 * logins, and the version and platform id from the process-wide Config, each looked up at the
 * call.
 */
#include "view_context/src/impl/networkneedsimpl.h"

#include "config/config.h"
#include "config/loginconfig.h"

namespace view_context_impl {

NetworkNeedsImpl::NetworkNeedsImpl(Profile* profile, QObject* parent)
    : NetworkNeeds(parent)
    , m_profile(profile)
{ }

QString NetworkNeedsImpl::accountName() const
{
    return LoginConfig::getFrom(m_profile).companyLogin();
}

bool NetworkNeedsImpl::isReadyForAuthentication() const
{
    // With company and operator logins but an empty password this is false.
    return LoginConfig::getFrom(m_profile).isValidForLogin();
}

Version NetworkNeedsImpl::applicationVersion() const
{
    return Config::global()->version();
}

QString NetworkNeedsImpl::applicationTargetPlatformId() const
{
    return Config::global()->platformId();
}

} // namespace view_context_impl
