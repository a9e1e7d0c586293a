#pragma once

#include "qtaux_gui/svgicon.h"

namespace side_bar_impl {

/// The side bar's icons, loaded once for the process.
class Resources
{
public:
    static Resources* global();

    SvgIcon ipSvgIcon;
    SvgIcon hostSvgIcon;
    SvgIcon locationSvgIcon;
    SvgIcon localTimeSvgIcon;
    SvgIcon referrerSvgIcon;
    SvgIcon userAgentStringSvgIcon;

private:
    Resources();
};

} // namespace side_bar_impl
