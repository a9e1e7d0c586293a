#pragma once

#include "config/configsectiontemplate.h"
#include "qtaux_core_base/tr.h"

#include <QList>

class Profile;

/// Per profile: the conversation laid out right to left.
class RegionalConfig : public config_impl::ConfigSectionTemplate<RegionalConfig>
{
public:
    static const QString ClassName;

    RegionalConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const RegionalConfig& getFrom(const Profile* profile);

    bool operator==(const RegionalConfig& other) const { return m_bUseRTL == other.m_bUseRTL; }
    bool operator!=(const RegionalConfig& other) const { return !(*this == other); }

    /// The display languages the console offers, in the order its menus list them.
    static const QList<Tr::LanguageId>& supportedLanguages();

    bool m_bUseRTL = false;
};
