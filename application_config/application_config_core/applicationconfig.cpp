/*
 * Holds the application-wide sections, the prototypes of the profile sections and the profile
 * list, and mirrors them in the settings store. Registering sections widens a set and then fills
 * it from the store; for profile sections this reloads the whole profile list. Changing the common
 * set replaces it in memory, saves it and then starts the announcement with the old set. Profiles
 * emit their own signals, and connectProfile relays these, so a listener needs only the one global
 * object.
 */
#include "application_config_core/applicationconfig.h"

#include "application_config_core/configsection.h"
#include "application_config_core/configsectionutil.h"
#include "application_config_core/configupdatedsignalemitter.h"
#include "application_config_core/optsutil.h"
#include "application_config_core/profilenamecheck.h"

#include <QCoreApplication>
#include <QDebug>

using application_config_core_impl::ConfigSectionUtil;
using application_config_core_impl::ConfigUpdatedSignalEmitter;
using application_config_core_impl::OptsUtil;
using application_config_core_impl::ProfileNameCheck;

namespace {

// Parent group of the application-wide sections: the one with sub-key "connection" is stored at
// common_configs/connection.
const QString CommonConfigsGroup = QStringLiteral("common_configs");
const QString DefaultProfileName = QStringLiteral("default");

// Group of one profile, used for its settings as well as its credential entries, so that both go
// together when a profile is deleted.
QString profileGroupPath(const QString& profileName)
{
    return ProfileNameCheck::ProfilesGroup + QLatin1Char('/') + profileName;
}

} // namespace

ApplicationConfig* ApplicationConfig::s_globalInstance = nullptr;

ApplicationConfig::ApplicationConfig(QObject* parent)
    : QObject(parent)
{
    if (s_globalInstance)
        qFatal("Only one instance of ApplicationConfig is allowed.");
    // A default-constructed QSettings takes its location from the organization and application
    // names, so both must be set before this object is built and the first section is loaded.
    if (QCoreApplication::organizationName().isEmpty())
        qFatal("QCoreApplication::organizationName() is required.");
    if (QCoreApplication::applicationName().isEmpty())
        qFatal("QCoreApplication::applicationName() is required.");
    s_globalInstance = this;
}

ApplicationConfig::~ApplicationConfig()
{
    // The global pointer is reset last, so global() still answers while the profiles are being
    // destroyed.
    qDeleteAll(m_profiles);
    m_profiles.clear();
    s_globalInstance = nullptr;
}

ApplicationConfig* ApplicationConfig::global()
{
    // Ends the process instead of returning null; code that may run before construction has to ask
    // hasGlobal() first.
    if (!s_globalInstance)
        qFatal("s_globalInstance == nullptr");
    return s_globalInstance;
}

void ApplicationConfig::registerCommonConfigSections(const ConfigSections& configSections)
{
    // The held set comes first, so its sections win over newcomers of the same class. The load
    // then rereads the whole united set, older sections included, and no configUpdated is started.
    m_commonConfigSections = ConfigSections::unite(m_commonConfigSections, configSections);
    ConfigSectionUtil::load(CommonConfigsGroup, &m_commonConfigSections);
}

void ApplicationConfig::registerProfileConfigSections(const ConfigSections& configSections)
{
    ConfigSections united = ConfigSections::unite(m_profileConfigSectionPrototypes, configSections);
    // Equal sets mean that no new class came in, since unite keeps the held values of a known
    // class. Without this return, each repeated registration would reload all profiles.
    if (united == m_profileConfigSectionPrototypes)
        return;
    m_profileConfigSectionPrototypes = std::move(united);
    loadProfilesFromPermanentStorage();
}

void ApplicationConfig::registerProfileConfigSection(const ConfigSection& configSection)
{
    // The temporary set owns and deletes what it is given, so it gets a clone and the caller's
    // section stays untouched.
    registerProfileConfigSections(ConfigSections({ configSection.clone() }));
}

// Matches the held profiles against the stored names. With a and b stored and b and c held, b is
// reloaded and struck from the names, c is marked as gone, and the remaining name a becomes a new
// profile.
void ApplicationConfig::loadProfilesFromPermanentStorage()
{
    QList<QString> names = OptsUtil::enumKeys(ProfileNameCheck::ProfilesGroup);
    QList<Profile*> gone;
    // A copy: a reload announces at once, and a listener may change the list.
    const QList<Profile*> profiles = m_profiles;
    for (Profile* profile : profiles) {
        if (names.contains(profile->profileName())) {
            names.removeAll(profile->profileName());
            profile->reload(m_profileConfigSectionPrototypes);
        } else {
            gone.append(profile);
        }
    }
    for (const QString& name : std::as_const(names)) {
        // Profiles found in the store join the list without profileCreated; that signal is emitted
        // by getOrCreateProfile alone.
        auto* profile = new Profile(name, m_profileConfigSectionPrototypes);
        m_profiles.append(profile);
        connectProfile(profile);
    }
    // With nothing stored and nothing held, as on a first start, a default profile is created,
    // saved and announced.
    if (m_profiles.isEmpty())
        getOrCreateProfile(DefaultProfileName);
    // By object, not by name: two stored groups may differ only in letter case.
    for (Profile* profile : std::as_const(gone))
        deleteProfile(profile);
}

void ApplicationConfig::setCommonConfigSections(ConfigSections& configSections)
{
    // An unchanged set is neither written nor announced.
    if (configSections == m_commonConfigSections)
        return;
    // The old set must be copied before the assignment, because listeners compare it with the new
    // one. Saving comes before the announcement starts, so the store has been written by the time
    // they run.
    const ConfigSections old = m_commonConfigSections;
    m_commonConfigSections = configSections;
    ConfigSectionUtil::save(CommonConfigsGroup, m_commonConfigSections);
    ConfigUpdatedSignalEmitter::start(this, old);
}

Profile* ApplicationConfig::getOrCreateProfile(const QString& profileName)
{
    if (Profile* profile = m_profiles.findFirstByProfileName(profileName))
        return profile;
    // Only a name that no held profile answers to is checked. Callers must be ready for null when
    // it is refused.
    const QString problem = ProfileNameCheck::problemOf(profileName);
    if (!problem.isEmpty()) {
        qCritical().noquote() << problem;
        return nullptr;
    }
    auto* profile = new Profile(profileName, m_profileConfigSectionPrototypes);
    // Listed and connected before it is saved and announced, so a listener of profileCreated finds
    // it by name and its signals are already relayed.
    m_profiles.append(profile);
    connectProfile(profile);
    profile->save();
    Q_EMIT profileCreated(profile);
    return profile;
}

Profile* ApplicationConfig::findProfile(const QString& profileName) const
{
    return m_profiles.findFirstByProfileName(profileName);
}

void ApplicationConfig::deleteProfile(const QString& profileName)
{
    if (Profile* profile = m_profiles.findFirstByProfileName(profileName)) {
        // Its stored name: a name given in another letter case must still take
        // the right group and credentials.
        deleteProfile(profile);
        return;
    }
    // No held profile has this name, but a stored group may. The name becomes part of the path to
    // delete, so a refused one returns before anything is removed.
    const QString problem = ProfileNameCheck::problemOf(profileName);
    if (!problem.isEmpty()) {
        qCritical().noquote() << problem;
        return;
    }
    OptsUtil::deleteKey(profileGroupPath(profileName));
    ConfigSectionUtil::removePasswordsUnder(profileGroupPath(profileName));
}

void ApplicationConfig::deleteProfile(Profile* profile)
{
    const QString profileName = profile->profileName();
    // Taken off the list before the signal, so listeners no longer find the profile by name.
    m_profiles.removeAll(profile);
    // Emitted on the profile itself; the connection made in connectProfile passes it on as this
    // object's profileDeleted.
    Q_EMIT profile->profileDeleted(profile);
    // Deferred deletion keeps the pointer valid for the listeners just called and for the caller
    // further up the stack.
    profile->deleteLater();
    const QString problem = ProfileNameCheck::problemOf(profileName);
    if (!problem.isEmpty()) {
        qCritical().noquote() << problem;
        return;
    }
    OptsUtil::deleteKey(profileGroupPath(profileName));
    ConfigSectionUtil::removePasswordsUnder(profileGroupPath(profileName));
}

void ApplicationConfig::renameProfile(const QString& oldProfileName, const QString& newProfileName)
{
    Profile* profile = m_profiles.findFirstByProfileName(oldProfileName);
    if (!profile)
        return;
    // A name held by another profile is refused with a logged problem, so two profiles never end
    // up answering to one name here.
    if (Profile* taken = m_profiles.findFirstByProfileName(newProfileName)) {
        if (taken != profile) {
            qCritical().noquote() << ProfileNameCheck::problemOf(newProfileName, { taken->profileName() });
        }
        return;
    }
    profile->rename(newProfileName);
}

void ApplicationConfig::onProfileActiveChanged(Profile* profile)
{
    Q_EMIT profileActiveChanged(profile);
}

// Must run once for each profile added to the list: without it the profile's changes go unheard,
// and a second run would deliver each of them twice.
void ApplicationConfig::connectProfile(Profile* profile)
{
    // The lambda hands on the profile it captured, so that listeners of the relayed signal learn
    // which profile changed.
    connect(profile, &Profile::activeChanged, this, [this, profile] { onProfileActiveChanged(profile); });
    connect(profile, &Profile::profileUpdated, this, &ApplicationConfig::profileUpdated);
    connect(profile, &Profile::profileDeleted, this, &ApplicationConfig::profileDeleted);
    connect(profile, &Profile::profileNameChanged, this, &ApplicationConfig::profileNameChanged);
    connect(profile, &Profile::showOptionsWidgetRequested, this, &ApplicationConfig::showOptionsWidgetRequested);
}
