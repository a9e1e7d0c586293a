/*
 * Loads and saves a profile's right-to-left switch, which is off when nothing is stored, and lists
 * the display languages on offer. That list is fixed and independent of any profile or section
 * object.
 */
#include "config/regionalconfig.h"

#include "application_config_core/profile.h"

namespace {

const QString UseRtlKey = QStringLiteral("m_bUseRTL");

} // namespace

const QString RegionalConfig::ClassName = QStringLiteral("RegionalConfig");

RegionalConfig::RegionalConfig()
    : ConfigSectionTemplate(QStringLiteral("regional"))
{
    fromOpts(Opts());
}

Opts RegionalConfig::toOpts() const
{
    Opts opts;
    opts.putBool(UseRtlKey, m_bUseRTL);
    return opts;
}

void RegionalConfig::fromOpts(const Opts& opts)
{
    m_bUseRTL = opts.getBool(UseRtlKey, false);
}

bool RegionalConfig::onSubclassEquals(const ConfigSection& other) const
{
    return *this == static_cast<const RegionalConfig&>(other);
}

const RegionalConfig& RegionalConfig::getFrom(const Profile* profile)
{
    return getFrom(profile->configSections());
}

const QList<Tr::LanguageId>& RegionalConfig::supportedLanguages()
{
    // These are the same six languages for which the Msg tables have entries; a further one would
    // need its texts there too. The list is static so that the returned reference stays valid.
    static const QList<Tr::LanguageId> languages { Tr::German, Tr::English, Tr::French, Tr::Russian, Tr::Chinese, Tr::Vietnamese };
    return languages;
}
