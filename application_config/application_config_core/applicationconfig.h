#pragma once

#include "application_config_core/configsections.h"
#include "application_config_core/configupdatedevent.h"
#include "application_config_core/profile.h"
#include "application_config_core/profilelist.h"
#include "application_config_core/profilenamechangedevent.h"
#include "application_config_core/profileupdatedevent.h"

#include <QObject>
#include <QString>

class ConfigSection;

/// The settings registry of the process (one instance): the application-wide
/// sections, the prototypes of the per-profile sections and the profiles, kept
/// in step with the native settings store. Every change is announced: changes
/// of section values on the next event-loop turn, changes of the profile list,
/// names and active flags at once.
class ApplicationConfig : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationConfig(QObject* parent);
    ~ApplicationConfig() override;

    static ApplicationConfig* global();
    /// Whether the instance exists yet (a crash report may be made before it does).
    static bool hasGlobal() { return s_globalInstance != nullptr; }

    void registerCommonConfigSections(const ConfigSections& configSections);
    void registerProfileConfigSections(const ConfigSections& configSections);
    void registerProfileConfigSection(const ConfigSection& configSection);
    void loadProfilesFromPermanentStorage();

    const ConfigSections& commonConfigSections() const { return m_commonConfigSections; }
    void setCommonConfigSections(ConfigSections& configSections);

    const ProfileList& profiles() const { return m_profiles; }
    /// The profile of that name (letter case ignored), or a new one. A name
    /// that cannot name a settings group is refused: null.
    Profile* getOrCreateProfile(const QString& profileName);
    Profile* findProfile(const QString& profileName) const;
    void deleteProfile(const QString& profileName);
    void renameProfile(const QString& oldProfileName, const QString& newProfileName);

    void setAppRestartRequired(bool required) { m_isAppRestartRequired = required; }
    bool isAppRestartRequired() const { return m_isAppRestartRequired; }

Q_SIGNALS:
    void profileCreated(Profile* createdProfile);
    void profileDeleted(Profile* deletedProfile);
    void profileNameChanged(const ProfileNameChangedEvent& event);
    void profileActiveChanged(Profile* profile);
    void profileUpdated(const ProfileUpdatedEvent& event);
    void configUpdated(const ConfigUpdatedEvent& event);
    void showOptionsWidgetRequested(Profile* profile, const QString& configSectionClassName);

public Q_SLOTS:
    void onProfileActiveChanged(Profile* profile);

private:
    void connectProfile(Profile* profile);
    void deleteProfile(Profile* profile);

    ConfigSections m_commonConfigSections;
    ConfigSections m_profileConfigSectionPrototypes;
    ProfileList m_profiles; // Owned.
    bool m_isAppRestartRequired = false;

    static ApplicationConfig* s_globalInstance;
};
