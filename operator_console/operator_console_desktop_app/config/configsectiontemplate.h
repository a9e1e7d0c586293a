#pragma once

#include "application_config_core/configsectiontemplate.h"

namespace config_impl {

/// The common parts of a section class, kept beside ConfigSection for every
/// component's sections.
template <typename Derived> using ConfigSectionTemplate = ::ConfigSectionTemplate<Derived>;

} // namespace config_impl
