#pragma once

#include "qtaux_gui/svgicon.h"

namespace access_restrictions_view_impl {

/// The window's icons, loaded once for the process.
class Resources
{
public:
    static Resources* global();

    SvgIcon removeSvgIcon;
    SvgIcon searchSvgIcon;

private:
    Resources();
};

} // namespace access_restrictions_view_impl
