#pragma once

#include "qtaux_gui/svgicon.h"

namespace palette_settings_impl {

/// The palette page's artwork, read once per process.
class Resources
{
public:
    static const Resources& global();

    SvgIcon pageIcon;

private:
    Resources();
};

} // namespace palette_settings_impl
