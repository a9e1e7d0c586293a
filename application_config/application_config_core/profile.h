#pragma once

#include "application_config_core/configsections.h"
#include "application_config_core/profilenamechangedevent.h"
#include "application_config_core/profileupdatedevent.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

/// One named operator profile: its own set of sections, stored under
/// "profile/" + name, and the active flag (its main window is open).
/// Owned by ApplicationConfig.
class Profile : public QObject
{
    Q_OBJECT

public:
    Profile(const QString& profileName, const ConfigSections& prototypes);
    ~Profile() override;

    const QString& profileName() const { return m_profileName; }
    const ConfigSections& configSections() const { return m_configSections; }
    bool isActive() const { return m_isActive; }

    /// Adds the prototypes' classes that the profile lacks and loads every
    /// section from the store; a difference is announced at once.
    void reload(const ConfigSections& prototypes);
    void save() const;
    /// Stores only the sections that changed and announces the change on the
    /// next event-loop turn.
    void setConfigSections(const ConfigSections& configSections);
    /// Writes the profile under the new name and removes the old group with its
    /// credential entries.
    void rename(const QString& newName);
    void setActive(bool active);

    /// Asks the application to open this profile's options at that page.
    Q_INVOKABLE void showOptionsWidget(const QString& optionsPageName);

    QJsonObject toJson() const;

Q_SIGNALS:
    void profileUpdated(const ProfileUpdatedEvent& event);
    void activeChanged();
    void showOptionsWidgetRequested(Profile* profile, const QString& optionsPageName);
    void profileDeleted(Profile* thisProfile);
    void profileNameChanged(const ProfileNameChangedEvent& event);

private:
    QString groupPath() const;

    QString m_profileName;
    ConfigSections m_configSections;
    bool m_isActive = true;
};
