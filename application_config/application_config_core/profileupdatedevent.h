#pragma once

#include "application_config_core/configsections.h"

class Profile;

/// A change of a profile's sections: the set as it was before, and the
/// profile whose current set is the new one.
class ProfileUpdatedEvent
{
public:
    ProfileUpdatedEvent() = default;
    ProfileUpdatedEvent(Profile* profile, const ConfigSections& oldConfigSections);

    Profile* profile() const { return m_profile; }
    const ConfigSections& oldConfigSections() const { return m_oldConfigSections; }
    /// The profile's set at the time of the call.
    const ConfigSections& newConfigSections() const;

private:
    Profile* m_profile = nullptr; // Not owned.
    ConfigSections m_oldConfigSections;
};
