#pragma once

#include "application_config_core/applicationconfig.h"

#include <QCoreApplication>

namespace gallery {

/// The one settings registry of the gallery program, made on first use, for
/// the states whose widgets read profiles and sections. Include it only from
/// a gallery that links application_config_core.
inline ApplicationConfig* applicationConfig()
{
    static ApplicationConfig* config = new ApplicationConfig(QCoreApplication::instance());
    return config;
}

} // namespace gallery
