#pragma once

#include "application_config_core/configsection.h"
#include "application_config_core/configsections.h"

#include <QDebug>

/// The parts of the section contract that read alike in every section class:
/// the class name, the copy, the assignment, the shared default and the look-up
/// in a set. `Derived` supplies `ClassName`, its values and their comparison.
template <typename Derived> class ConfigSectionTemplate : public ConfigSection
{
public:
    const QString& className() const override { return Derived::ClassName; }
    ConfigSection* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
    void onSubclassAssign(const ConfigSection& other) override { static_cast<Derived&>(*this) = static_cast<const Derived&>(other); }

    /// The defaults, built once.
    static const Derived& getDefault()
    {
        static const Derived defaultConfig;
        return defaultConfig;
    }

    /// The set's section of this class; a set without one (the class not yet
    /// registered) gives a default section, never null.
    static const Derived& getFrom(const ConfigSections& sections)
    {
        if (const ConfigSection* section = sections.findConfigSectionByClassName(Derived::ClassName))
            return static_cast<const Derived&>(*section);
        qCritical().noquote() << "ConfigSection not found by configSectionClassName=" + Derived::ClassName;
        static const Derived fallback;
        return fallback;
    }

protected:
    explicit ConfigSectionTemplate(const QString& subKey)
        : ConfigSection(subKey)
    { }
    ConfigSectionTemplate(const ConfigSectionTemplate& other) = default;
    ConfigSectionTemplate& operator=(const ConfigSectionTemplate& other) = default;
};

