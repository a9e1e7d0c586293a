/*
 * Gives the profile tests an environment of their own: cleared settings, credentials in memory, a
 * configuration with named profiles and a fake application that records calls. Widgets that use
 * the configuration have to be destroyed before the fixture, because its destructor deletes it.
 */
#pragma once

#include "application_config_core/applicationconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "profile_manager/profilemanagerneeds.h"
#include "qtaux_core_base/tr.h"
#include "test_support/widgetinput.h"

#include <QSettings>
#include <QStringList>

namespace profile_manager_test {

/// Records what the profile manager asks of the application.
class FakeNeeds : public ProfileManagerNeeds
{
public:
    FakeNeeds()
        : ProfileManagerNeeds(nullptr)
    { }

    void showMainWindow(Profile* profile) const override { shown.append(profile->profileName()); }
    void clicked(Profile* profile) const override { clicks.append(profile->profileName()); }
    QString infoText(Profile* profile) const override { return infoTexts.value(profile->profileName()); }
    QString createProfileDescription() const override { return QStringLiteral("A new window opens for the new profile"); }

    // Mutable because the interface's methods are const. Names are appended in call order,
    // repeated ones included.
    mutable QStringList shown;
    mutable QStringList clicks;
    // Keyed by profile name; a name without an entry gives an empty text.
    QMap<QString, QString> infoTexts;
};

/// A fresh store and registry holding the named profiles, in that order, all open.
class ProfileFixture
{
public:
    explicit ProfileFixture(const QStringList& names = { QStringLiteral("p1") })
    {
        // The settings and the credential store are prepared before the configuration is made, so
        // that it does not start with what an earlier test left.
        QSettings().clear();
        CredentialStore::setGlobal(&m_credentials);
        config = new ApplicationConfig(nullptr);
        for (const QString& name : names)
            config->getOrCreateProfile(name);
    }
    ~ProfileFixture()
    {
        // Objects waiting for deletion go while the configuration still exists; the second round
        // takes what its destruction left waiting. The global credential pointer is reset last,
        // before the member it points to is destroyed.
        widget_input::deliverDeferredDeletes();
        delete config;
        widget_input::deliverDeferredDeletes();
        CredentialStore::setGlobal(nullptr);
    }
    ProfileFixture(const ProfileFixture&) = delete;
    ProfileFixture& operator=(const ProfileFixture&) = delete;

    Profile* profile(const QString& name) const { return config->findProfile(name); }
    QStringList names() const
    {
        QStringList result;
        for (const Profile* p : config->profiles())
            result.append(p->profileName());
        return result;
    }

    ApplicationConfig* config = nullptr; // Owned.
    FakeNeeds needs;

private:
    MemoryCredentialStore m_credentials;
};

} // namespace profile_manager_test
