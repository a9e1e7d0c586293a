#pragma once

#include "application_config_core/applicationconfig.h"

#include <QCoreApplication>

#include <functional>

namespace gallery {

using ApplicationConfigFactory = std::function<ApplicationConfig*()>;

inline ApplicationConfigFactory& applicationConfigFactory()
{
    static ApplicationConfigFactory factory;
    return factory;
}

/// Lets a gallery that needs a settings registry with its own sections (the
/// console's) make the one registry of the program; call it from a static
/// initialiser, before any state runs.
inline bool setApplicationConfigFactory(ApplicationConfigFactory factory)
{
    applicationConfigFactory() = std::move(factory);
    return true;
}

/// The one settings registry of the gallery program, made on first use, for
/// the states whose widgets read profiles and sections. Include it only from
/// a gallery that links application_config_core.
inline ApplicationConfig* applicationConfig()
{
    static ApplicationConfig* config
        = applicationConfigFactory() ? applicationConfigFactory()() : new ApplicationConfig(QCoreApplication::instance());
    return config;
}

} // namespace gallery
