/*
 * Declares the settings section that belongs to the application as a whole and is looked up among
 * the common sections, not in a profile.
 */
#pragma once

#include "config/configsectiontemplate.h"
#include "qtaux_core_base/tr.h"

class ApplicationConfig;

/// Application-wide: the display language and starting at login.
class CommonConfig : public config_impl::ConfigSectionTemplate<CommonConfig>
{
public:
    static const QString ClassName;

    CommonConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const CommonConfig& getFrom(const ApplicationConfig* config);

    Tr::LanguageId m_displayLanguage = Tr::English;
    // The constructor replaces this initializer through fromOpts, whose fallback is
    // DistributionChannel::isWeb().
    bool m_isLaunchWhenOsStartsEnabled = true;
};
