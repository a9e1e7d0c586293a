/*
 * Keeps the palette choices of a profile or of the whole application and converts them to and from
 * key-value options. Defaults live in fromOpts(), which the constructor runs on empty options, so
 * a new object and a load with missing keys give the same values. The getFrom() overloads narrow
 * down to one lookup by class name among a set of sections. A new setting has to be added to
 * toOpts(), fromOpts() and operator==() alike.
 */
#include "palette_settings/paletteconfig.h"

#include "application_config_core/applicationconfig.h"
#include "application_config_core/configsections.h"
#include "application_config_core/opts.h"
#include "application_config_core/profile.h"
#include "qtaux_widgets_middle/systemthemewatcher.h"

#include <QDebug>

const QString PaletteConfig::ClassName = QStringLiteral("PaletteConfig");

PaletteConfig::PaletteConfig()
    : ConfigSection(QStringLiteral("palette"))
{
    fromOpts(Opts());
}

PaletteConfig::~PaletteConfig() = default;

namespace {

// These strings are the stored keys; changing one makes values saved under the old key fall back
// to their defaults.
const QString UseSystemModeKey = QStringLiteral("m_useSystemMode");
const QString IsDarkModeKey = QStringLiteral("m_isDarkMode");
const QString TintColorLightKey = QStringLiteral("m_tintColorLight");
const QString TintColorDarkKey = QStringLiteral("m_tintColorDark");
const QString SaturationDarkKey = QStringLiteral("m_saturationDark");
const QString SaturationLightKey = QStringLiteral("m_saturationLight");
const QString LightnessDarkKey = QStringLiteral("m_lightnessDark");
const QString LightnessLightKey = QStringLiteral("m_lightnessLight");

// A stored colour, or the first predefined tint when it is missing or no colour.
QColor tintFrom(const Opts& opts, const QString& key)
{
    // An empty or unparsable string gives an invalid QColor, which leads to the fallback.
    const QColor color(opts.getString(key, QString()));
    return color.isValid() ? color : PaletteConfig::predefinedTints().first();
}

} // namespace

const QList<QColor>& PaletteConfig::predefinedTints()
{
    // The order matters: the first entry is the default tint, and callers also pick entries by
    // index, such as at(2) for pink.
    static const QList<QColor> tints {
        QColor(0x0A, 0x73, 0xFF), // blue
        QColor(0x93, 0x33, 0x96), // purple
        QColor(0xF4, 0x41, 0x9E), // pink
        QColor(0xDE, 0x2C, 0x3F), // red
        QColor(0xF5, 0x80, 0x1E), // orange
        QColor(0xFE, 0xC9, 0x29), // yellow
        QColor(0x66, 0xBE, 0x46), // green
        QColor(0x98, 0x98, 0x98), // grey
    };
    return tints;
}

Opts PaletteConfig::toOpts() const
{
    Opts opts;
    opts.putBool(UseSystemModeKey, m_useSystemMode);
    opts.putBool(IsDarkModeKey, m_isDarkMode);
    // HexRgb writes "#rrggbb", so QColor(0x12, 0x34, 0x56) becomes "#123456" and any alpha is
    // dropped.
    opts.putString(TintColorLightKey, m_tintColorLight.name(QColor::HexRgb));
    opts.putString(TintColorDarkKey, m_tintColorDark.name(QColor::HexRgb));
    opts.putInt32(SaturationDarkKey, m_saturationDark);
    opts.putInt32(SaturationLightKey, m_saturationLight);
    opts.putInt32(LightnessDarkKey, m_lightnessDark);
    opts.putInt32(LightnessLightKey, m_lightnessLight);
    return opts;
}

void PaletteConfig::fromOpts(const Opts& opts)
{
    // Has to run first, because the dark flag below depends on the resulting m_useSystemMode.
    setUseSystemMode(opts.getBool(UseSystemModeKey, false));
    // While following the system, the stored flag is only what it was last time.
    m_isDarkMode = m_useSystemMode ? SystemThemeWatcher::globalInstance()->isDarkTheme() : opts.getBool(IsDarkModeKey, true);
    m_tintColorLight = tintFrom(opts, TintColorLightKey);
    m_tintColorDark = tintFrom(opts, TintColorDarkKey);
    // The default saturation differs by mode: -85 for dark, -95 for light.
    m_saturationDark = opts.getInt32(SaturationDarkKey, -85);
    m_saturationLight = opts.getInt32(SaturationLightKey, -95);
    m_lightnessDark = opts.getInt32(LightnessDarkKey, 0);
    m_lightnessLight = opts.getInt32(LightnessLightKey, 0);
}

void PaletteConfig::setUseSystemMode(bool useSystemMode)
{
    // Without watcher support the request is dropped, so a stored true loads as false and the
    // stored dark flag, or its default of true, applies.
    m_useSystemMode = useSystemMode && SystemThemeWatcher::isWatcherSupported();
}

const QString& PaletteConfig::className() const
{
    return ClassName;
}

ConfigSection* PaletteConfig::clone() const
{
    // Returns a new heap object holding a copy of all settings.
    return new PaletteConfig(*this);
}

void PaletteConfig::onSubclassAssign(const ConfigSection& other)
{
    *this = static_cast<const PaletteConfig&>(other);
}

bool PaletteConfig::onSubclassEquals(const ConfigSection& other) const
{
    // The cast is unchecked, so other must really be a PaletteConfig; the same holds for
    // onSubclassAssign().
    return *this == static_cast<const PaletteConfig&>(other);
}

bool PaletteConfig::operator==(const PaletteConfig& that) const
{
    return m_useSystemMode == that.m_useSystemMode && m_isDarkMode == that.m_isDarkMode && m_tintColorLight == that.m_tintColorLight
        && m_tintColorDark == that.m_tintColorDark && m_saturationDark == that.m_saturationDark
        && m_saturationLight == that.m_saturationLight && m_lightnessDark == that.m_lightnessDark
        && m_lightnessLight == that.m_lightnessLight;
}

const PaletteConfig& PaletteConfig::getDefault()
{
    // Built once from empty options: system mode off, dark mode on, the first tint for both modes.
    static const PaletteConfig defaultConfig;
    return defaultConfig;
}

const PaletteConfig& PaletteConfig::getFrom(const ConfigSections& sections)
{
    if (const ConfigSection* section = sections.findConfigSectionByClassName(ClassName))
        return static_cast<const PaletteConfig&>(*section);
    // A missing section is logged on each lookup, and the caller still gets a valid reference to
    // default settings.
    qCritical().noquote() << "ConfigSection not found by configSectionClassName=" + ClassName;
    static const PaletteConfig fallback;
    return fallback;
}

const PaletteConfig& PaletteConfig::getFrom(const Profile* profile)
{
    // The profile is dereferenced straight away, so it must not be null.
    return getFrom(profile->configSections());
}

const PaletteConfig& PaletteConfig::getFrom(const ApplicationConfig* config)
{
    // Reads the application's common sections, not those of a profile, so the two overloads can
    // return different settings.
    return getFrom(config->commonConfigSections());
}
