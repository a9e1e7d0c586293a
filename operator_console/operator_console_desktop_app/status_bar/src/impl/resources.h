#pragma once

#include "qtaux_gui/svgicon.h"

namespace status_bar_impl {

/// The status bar's images, loaded once.
class Resources
{
public:
    static const Resources& global();

    SvgIcon lockIcon;

private:
    Resources();
};

} // namespace status_bar_impl
