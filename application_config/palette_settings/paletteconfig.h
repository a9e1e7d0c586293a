#pragma once

#include "application_config_core/configsection.h"

#include <QString>

class ConfigSections;
class Profile;

/// The per-profile palette settings, stored under the profile's "palette"
/// group. It holds no values yet: the options that edit the palette bring them.
class PaletteConfig : public ConfigSection
{
public:
    static const QString ClassName;

    PaletteConfig();
    PaletteConfig(const PaletteConfig& other) = default;
    PaletteConfig& operator=(const PaletteConfig& other) = default;
    ~PaletteConfig() override;

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    const QString& className() const override;
    ConfigSection* clone() const override;
    void onSubclassAssign(const ConfigSection& other) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    bool operator==(const PaletteConfig& other) const;
    bool operator!=(const PaletteConfig& other) const { return !(*this == other); }

    static const PaletteConfig& getDefault();
    static const PaletteConfig& getFrom(const ConfigSections& sections);
    static const PaletteConfig& getFrom(const Profile* profile);
};
