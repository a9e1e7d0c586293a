#pragma once

#include "qtaux_gui/svgicon.h"

namespace canned_responses_dialog_impl {

/// The window's icons, loaded once for the process.
class Resources
{
public:
    static Resources* global();

    SvgIcon triangleUpSvgIcon;
    SvgIcon triangleDownSvgIcon;

private:
    Resources();
};

} // namespace canned_responses_dialog_impl
