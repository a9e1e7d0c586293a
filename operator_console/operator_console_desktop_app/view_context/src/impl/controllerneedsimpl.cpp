/*
 * Answers the controller's questions about logins and away behaviour by reading the profile's
 * configuration sections afresh at each call, so no copy is held here that could go stale. When
 * the profile reports an update, two helpers compare the old sections with the new ones, and a
 * signal goes out just for the kind of setting that differs. An update that touches neither kind
 * passes silently.
 */
#include "view_context/src/impl/controllerneedsimpl.h"

#include "application_config_core/profile.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"

namespace view_context_impl {

namespace {

// Compares the five fields behind the showAway getters. A new away option needs its field added
// here too, or its changes go unannounced.
bool awayOptionsDiffer(const GeneralConfig& a, const GeneralConfig& b)
{
    return a.m_bShowAwayWhenInactive != b.m_bShowAwayWhenInactive || a.m_iShowAwayWhenInactiveMin != b.m_iShowAwayWhenInactiveMin
        || a.m_bShowAwayWhenLogin != b.m_bShowAwayWhenLogin || a.m_showAwayWhenScreenSaverIsActive != b.m_showAwayWhenScreenSaverIsActive
        || a.m_showAwayWhenSystemIsLocked != b.m_showAwayWhenSystemIsLocked;
}

// Covers the three values the login getters return; other LoginConfig fields may change without
// making this true.
bool loginsDiffer(const LoginConfig& a, const LoginConfig& b)
{
    return a.companyLogin() != b.companyLogin() || a.operatorLogin() != b.operatorLogin() || a.operatorPassword() != b.operatorPassword();
}

} // namespace

ControllerNeedsImpl::ControllerNeedsImpl(Profile* profile, Model* model, Network* network, QObject* parent)
    : ControllerNeeds(model, network, parent)
    , m_profile(profile)
{
    // m_profile is a plain pointer, so the profile must live as long as the getters can be called.
    connect(profile, &Profile::profileUpdated, this, &ControllerNeedsImpl::onProfileUpdated);
}

QString ControllerNeedsImpl::companyLogin() const
{
    return LoginConfig::getFrom(m_profile).companyLogin();
}

QString ControllerNeedsImpl::operatorLogin() const
{
    return LoginConfig::getFrom(m_profile).operatorLogin();
}

QString ControllerNeedsImpl::operatorPassword() const
{
    return LoginConfig::getFrom(m_profile).operatorPassword();
}

bool ControllerNeedsImpl::showAwayWhenInactive() const
{
    return GeneralConfig::getFrom(m_profile).m_bShowAwayWhenInactive;
}

int ControllerNeedsImpl::showAwayWhenInactiveMin() const
{
    return GeneralConfig::getFrom(m_profile).m_iShowAwayWhenInactiveMin;
}

bool ControllerNeedsImpl::showAwayWhenLogin() const
{
    return GeneralConfig::getFrom(m_profile).m_bShowAwayWhenLogin;
}

bool ControllerNeedsImpl::showAwayWhenScreenSaverIsActive() const
{
    return GeneralConfig::getFrom(m_profile).m_showAwayWhenScreenSaverIsActive;
}

bool ControllerNeedsImpl::showAwayWhenSystemIsLocked() const
{
    return GeneralConfig::getFrom(m_profile).m_showAwayWhenSystemIsLocked;
}

QString ControllerNeedsImpl::deviceToken() const
{
    // The profile is not consulted: the answer is an empty string whatever the settings are.
    return QString();
}

void ControllerNeedsImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Both sides come from the event, so the comparison concerns this one update. Away is checked
    // first, which fixes the signal order when both kinds change.
    if (awayOptionsDiffer(GeneralConfig::getFrom(event.oldConfigSections()), GeneralConfig::getFrom(event.newConfigSections())))
        Q_EMIT awayOptionsChanged();
    if (loginsDiffer(LoginConfig::getFrom(event.oldConfigSections()), LoginConfig::getFrom(event.newConfigSections())))
        Q_EMIT loginOptionsChanged();
}

} // namespace view_context_impl
