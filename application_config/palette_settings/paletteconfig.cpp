#include "palette_settings/paletteconfig.h"

#include "application_config_core/configsections.h"
#include "application_config_core/profile.h"

#include <QDebug>

const QString PaletteConfig::ClassName = QStringLiteral("PaletteConfig");

PaletteConfig::PaletteConfig()
    : ConfigSection(QStringLiteral("palette"))
{
    fromOpts(Opts());
}

PaletteConfig::~PaletteConfig() = default;

Opts PaletteConfig::toOpts() const
{
    return Opts();
}

void PaletteConfig::fromOpts(const Opts&) { }

const QString& PaletteConfig::className() const
{
    return ClassName;
}

ConfigSection* PaletteConfig::clone() const
{
    return new PaletteConfig(*this);
}

void PaletteConfig::onSubclassAssign(const ConfigSection& other)
{
    *this = static_cast<const PaletteConfig&>(other);
}

bool PaletteConfig::onSubclassEquals(const ConfigSection& other) const
{
    return *this == static_cast<const PaletteConfig&>(other);
}

bool PaletteConfig::operator==(const PaletteConfig&) const
{
    return true;
}

const PaletteConfig& PaletteConfig::getDefault()
{
    static const PaletteConfig defaultConfig;
    return defaultConfig;
}

const PaletteConfig& PaletteConfig::getFrom(const ConfigSections& sections)
{
    if (const ConfigSection* section = sections.findConfigSectionByClassName(ClassName))
        return static_cast<const PaletteConfig&>(*section);
    qCritical().noquote() << "ConfigSection not found by configSectionClassName=" + ClassName;
    static const PaletteConfig fallback;
    return fallback;
}

const PaletteConfig& PaletteConfig::getFrom(const Profile* profile)
{
    return getFrom(profile->configSections());
}
