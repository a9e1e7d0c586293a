#pragma once

#include "application_config_core/configsections.h"

class ApplicationConfig;

/// A change of the application-wide sections: the set as it was before, and
/// the config whose current set is the new one.
class ConfigUpdatedEvent
{
public:
    ConfigUpdatedEvent() = default;
    ConfigUpdatedEvent(ApplicationConfig* config, const ConfigSections& oldConfigSections);

    ApplicationConfig* config() const { return m_config; }
    const ConfigSections& oldConfigSections() const { return m_oldConfigSections; }
    /// The config's set at the time of the call.
    const ConfigSections& newConfigSections() const;

private:
    ApplicationConfig* m_config = nullptr; // Not owned.
    ConfigSections m_oldConfigSections;
};
