/*
 * Converts the display language and the start-at-login switch to and from Opts, the language as
 * its code rather than its enum number. The constructor reads an empty Opts, so a new section and
 * a stored one with missing keys get their defaults from the same place, fromOpts.
 */
#include "config/commonconfig.h"

#include "application_config_core/applicationconfig.h"
#include "qtaux_core_middle/distributionchannel.h"

namespace {

// These strings name the stored values: after a rename, settings saved earlier would read as
// missing and fall back to their defaults.
const QString DisplayLanguageKey = QStringLiteral("m_displayLanguage");
const QString LaunchWhenOsStartsKey = QStringLiteral("m_isLaunchWhenOsStartsEnabled");

} // namespace

const QString CommonConfig::ClassName = QStringLiteral("CommonConfig");

CommonConfig::CommonConfig()
    : ConfigSectionTemplate(QStringLiteral("common"))
{
    fromOpts(Opts());
}

Opts CommonConfig::toOpts() const
{
    Opts opts;
    opts.putString(DisplayLanguageKey, Tr::toLanguageCode(m_displayLanguage));
    opts.putBool(LaunchWhenOsStartsKey, m_isLaunchWhenOsStartsEnabled);
    return opts;
}

void CommonConfig::fromOpts(const Opts& opts)
{
    // No stored code reads as English, by way of the unknown-code rule.
    m_displayLanguage = Tr::toLanguageId(opts.getString(DisplayLanguageKey, QString()));
    // A sandboxed build cannot register itself to start at login.
    m_isLaunchWhenOsStartsEnabled = opts.getBool(LaunchWhenOsStartsKey, DistributionChannel::isWeb());
}

bool CommonConfig::onSubclassEquals(const ConfigSection& other) const
{
    // The cast checks nothing, so the caller must pass a CommonConfig.
    const auto& that = static_cast<const CommonConfig&>(other);
    return m_displayLanguage == that.m_displayLanguage && m_isLaunchWhenOsStartsEnabled == that.m_isLaunchWhenOsStartsEnabled;
}

const CommonConfig& CommonConfig::getFrom(const ApplicationConfig* config)
{
    return getFrom(config->commonConfigSections());
}
