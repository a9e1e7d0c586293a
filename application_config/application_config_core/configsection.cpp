/*
 * Writes a section back to where it is kept and turns it into JSON for reports. The overloads for
 * the config and the profile copy the current set, let the first overload assign into that copy,
 * and pass it to the owner's setter, which decides whether anything changed.
 */
#include "application_config_core/configsection.h"

#include "application_config_core/applicationconfig.h"
#include "application_config_core/configsections.h"
#include "application_config_core/configsectionutil.h"
#include "application_config_core/profile.h"

#include <QDebug>

using application_config_core_impl::ConfigSectionUtil;

ConfigSection::ConfigSection(const QString& subKey)
    : m_subKey(subKey)
{ }

ConfigSection::~ConfigSection() = default;

QJsonObject ConfigSection::toJson() const
{
    Opts opts = toOpts();
    // Opts::toJson drops keys that say "password"; "m_proxyUserPasswd" does not.
    ConfigSectionUtil::removePasswordKeys(m_subKey, &opts);
    QJsonObject json;
    json.insert(QStringLiteral("subKey"), m_subKey);
    json.insert(QStringLiteral("className"), className());
    json.insert(QStringLiteral("subsystemConfig"), opts.toJson());
    return json;
}

void ConfigSection::saveTo(ConfigSections* sections) const
{
    ConfigSection* own = sections->findConfigSectionByClassName(className());
    // An unregistered class leaves the set as it was, so the setter called afterwards sees no
    // difference.
    if (!own) {
        qCritical().noquote() << QStringLiteral("ConfigSection type is not registered: ") + className()
                + QStringLiteral(". Use ApplicationConfig::register* methods to register this ConfigSection type.");
        return;
    }
    // Assigns into the set's own object instead of replacing it, which keeps its position and
    // ownership.
    own->onSubclassAssign(*this);
}

void ConfigSection::saveTo(ApplicationConfig* config) const
{
    // Has to be a copy: editing the held set directly would make the setter's comparison find both
    // equal, and nothing would be saved.
    ConfigSections sections = config->commonConfigSections();
    saveTo(&sections);
    config->setCommonConfigSections(sections);
}

void ConfigSection::saveTo(Profile* profile) const
{
    ConfigSections sections = profile->configSections();
    saveTo(&sections);
    profile->setConfigSections(sections);
}
