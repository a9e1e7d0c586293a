#pragma once

#include "application_config_core/configsection.h"

#include <QColor>
#include <QList>
#include <QString>

class ApplicationConfig;
class ConfigSections;
class Profile;

/// The per-profile palette settings, stored under the profile's "palette"
/// group: light or dark, following the system or not, and each mode's tint
/// with its saturation and lightness shifts in percent. Following the system
/// is possible only where the desktop reports its appearance; while it is on,
/// every read takes the dark flag from the desktop.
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

    /// The tints offered for the palettes; the first is the default of both.
    static const QList<QColor>& predefinedTints();

    static const PaletteConfig& getDefault();
    static const PaletteConfig& getFrom(const ConfigSections& sections);
    static const PaletteConfig& getFrom(const Profile* profile);
    static const PaletteConfig& getFrom(const ApplicationConfig* config);

    /// Stays false where the desktop does not report its appearance.
    void setUseSystemMode(bool useSystemMode);

    bool m_useSystemMode = false;
    bool m_isDarkMode = true;
    QColor m_tintColorLight;
    QColor m_tintColorDark;
    int m_saturationDark = -85;
    int m_saturationLight = -95;
    int m_lightnessDark = 0;
    int m_lightnessLight = 0;
};
