/*
 * Keeps one profile's sections and active flag in memory and mirrors them to the settings store
 * under a group path built from the current name. Construction and reload read the store; save,
 * setConfigSections, setActive and rename write to it before they announce anything. reload and
 * rename emit directly, while setConfigSections hands its old set to a queued emitter. Because the
 * path follows the name, rename has to capture the old path before it changes the name.
 */
#include "application_config_core/profile.h"

#include "application_config_core/configsection.h"
#include "application_config_core/configsectionutil.h"
#include "application_config_core/optsutil.h"
#include "application_config_core/profilenamecheck.h"
#include "application_config_core/profileupdatedsignalemitter.h"

#include <QDebug>
#include <QJsonValue>

using application_config_core_impl::ConfigSectionUtil;
using application_config_core_impl::OptsUtil;
using application_config_core_impl::ProfileNameCheck;
using application_config_core_impl::ProfileUpdatedSignalEmitter;

namespace {

const QString IsActiveKey = QStringLiteral("isActive");

} // namespace

Profile::Profile(const QString& profileName, const ConfigSections& prototypes)
    : m_profileName(profileName)
{
    reload(prototypes);
    // A missing flag reads as active. Case and outer blanks are ignored, so " TRUE " is true too,
    // while other text such as "1" gives false.
    m_isActive = OptsUtil::readString(groupPath(), IsActiveKey, QStringLiteral("true")).toLower().trimmed() == QLatin1String("true");
}

Profile::~Profile() = default;

void Profile::reload(const ConfigSections& prototypes)
{
    m_configSections = ConfigSections::unite(m_configSections, prototypes);
    // Taken after the union, so a class that was merely added is no difference by itself; only
    // values changed by the load lead to the signal.
    const ConfigSections before = m_configSections;
    ConfigSectionUtil::load(groupPath(), &m_configSections);
    if (m_configSections != before)
        Q_EMIT profileUpdated(ProfileUpdatedEvent(this, before));
}

void Profile::save() const
{
    if (m_profileName.isEmpty()) {
        qCritical() << "m_profileName.isEmpty()";
        return;
    }
    ConfigSectionUtil::save(groupPath(), m_configSections);
    OptsUtil::writeString(groupPath(), IsActiveKey, m_isActive ? QStringLiteral("true") : QStringLiteral("false"));
}

void Profile::setConfigSections(const ConfigSections& configSections)
{
    if (configSections == m_configSections)
        return;
    const ConfigSections old = m_configSections;
    m_configSections = configSections;
    if (!m_profileName.isEmpty()) {
        // Only what changed, so the other sections' groups stay as they are.
        QList<ConfigSection*> changed;
        // A class that the old set lacks counts as changed. If only the accent of a colour section
        // differs, the login section beside it is not written.
        for (const ConfigSection* section : m_configSections.sections()) {
            const ConfigSection* before = old.findConfigSectionByClassName(section->className());
            if (!before || !section->onSubclassEquals(*before))
                changed.append(section->clone());
        }
        ConfigSectionUtil::save(groupPath(), ConfigSections(changed));
    }
    ProfileUpdatedSignalEmitter::start(this, old);
}

void Profile::rename(const QString& newName)
{
    const QList<QString> groups = OptsUtil::enumKeys(ProfileNameCheck::ProfilesGroup);
    if (groups.contains(newName))
        return;
    QList<QString> otherGroups = groups;
    // Leaving out the own name lets a change of letter case pass: "Bob" to "bob" is compared only
    // with the other profiles.
    otherGroups.removeAll(m_profileName);
    const QString problem = ProfileNameCheck::problemOf(newName, otherGroups);
    if (!problem.isEmpty()) {
        qCritical().noquote() << problem;
        return;
    }
    const QString oldName = m_profileName;
    const QString oldGroupPath = groupPath();
    m_profileName = newName;
    // The new group is written before the old one is deleted, so an interruption between the two
    // leaves a stored copy.
    save();
    OptsUtil::deleteKey(oldGroupPath);
    ConfigSectionUtil::removePasswordsUnder(oldGroupPath);
    Q_EMIT profileNameChanged(ProfileNameChangedEvent(this, oldName));
}

void Profile::setActive(bool active)
{
    if (active == m_isActive)
        return;
    m_isActive = active;
    save();
    Q_EMIT activeChanged();
}

void Profile::showOptionsWidget(const QString& optionsPageName)
{
    Q_EMIT showOptionsWidgetRequested(this, optionsPageName);
}

QJsonObject Profile::toJson() const
{
    QJsonObject json;
    json.insert(QStringLiteral("profileName"), m_profileName);
    json.insert(QStringLiteral("isActive"), m_isActive);
    json.insert(QStringLiteral("configSections"), m_configSections.toJson());
    return json;
}

QString Profile::groupPath() const
{
    return ProfileNameCheck::ProfilesGroup + QLatin1Char('/') + m_profileName;
}
