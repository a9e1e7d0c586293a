/*
 * Builds the two change events, which keep their own clones of the old sections but only a pointer
 * to the config or profile. New sections are fetched when asked for, so after two quick changes
 * both events show the latest set.
 */
#include "application_config_core/applicationconfig.h"
#include "application_config_core/configupdatedevent.h"
#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"

ConfigUpdatedEvent::ConfigUpdatedEvent(ApplicationConfig* config, const ConfigSections& oldConfigSections)
    : m_config(config)
    , m_oldConfigSections(oldConfigSections)
{ }

const ConfigSections& ConfigUpdatedEvent::newConfigSections() const
{
    // Needs an event built with a config; a default-constructed one holds null.
    return m_config->commonConfigSections();
}

ProfileUpdatedEvent::ProfileUpdatedEvent(Profile* profile, const ConfigSections& oldConfigSections)
    : m_profile(profile)
    , m_oldConfigSections(oldConfigSections)
{ }

const ConfigSections& ProfileUpdatedEvent::newConfigSections() const
{
    return m_profile->configSections();
}
