/*
 * Delays change announcements until control is back in the event loop. Each start creates a
 * parentless emitter holding the old set; a zero timer calls announce once, which emits if the
 * target still exists and then disposes of the emitter. The profile and the application config
 * follow the same path.
 */
#include "application_config_core/applicationconfig.h"
#include "application_config_core/configupdatedsignalemitter.h"
#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedsignalemitter.h"

#include <QTimer>

namespace application_config_core_impl {

void ProfileUpdatedSignalEmitter::start(Profile* profile, const ConfigSections& oldConfigSections)
{
    auto* emitter = new ProfileUpdatedSignalEmitter(profile, oldConfigSections);
    QTimer::singleShot(0, emitter, &ProfileUpdatedSignalEmitter::announce);
}

ProfileUpdatedSignalEmitter::ProfileUpdatedSignalEmitter(Profile* profile, const ConfigSections& oldConfigSections)
    : m_profile(profile)
    , m_oldConfigSections(oldConfigSections)
{ }

void ProfileUpdatedSignalEmitter::announce()
{
    if (Profile* profile = m_profile.data()) {
        // A class registered in between is then in both sets, with equal values.
        const ConfigSections old = ConfigSections::unite(m_oldConfigSections, profile->configSections());
        // The event reads the new set from the profile when asked. After A to B to C in one turn,
        // the first event pairs A with C and the second B with C.
        Q_EMIT profile->profileUpdated(ProfileUpdatedEvent(profile, old));
    }
    // Deferred because the timer's call is still running in this object.
    deleteLater();
}

void ConfigUpdatedSignalEmitter::start(ApplicationConfig* config, const ConfigSections& oldConfigSections)
{
    auto* emitter = new ConfigUpdatedSignalEmitter(config, oldConfigSections);
    QTimer::singleShot(0, emitter, &ConfigUpdatedSignalEmitter::announce);
}

ConfigUpdatedSignalEmitter::ConfigUpdatedSignalEmitter(ApplicationConfig* config, const ConfigSections& oldConfigSections)
    : m_config(config)
    , m_oldConfigSections(oldConfigSections)
{ }

void ConfigUpdatedSignalEmitter::announce()
{
    if (ApplicationConfig* config = m_config.data()) {
        const ConfigSections old = ConfigSections::unite(m_oldConfigSections, config->commonConfigSections());
        Q_EMIT config->configUpdated(ConfigUpdatedEvent(config, old));
    }
    deleteLater();
}

} // namespace application_config_core_impl
