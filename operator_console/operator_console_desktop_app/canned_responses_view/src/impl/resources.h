#pragma once

#include "qtaux_gui/svgicon.h"

namespace canned_responses_view_impl {

/// The tree's icons, loaded once for the process.
class Resources
{
public:
    static Resources* global();

    SvgIcon searchSvgIcon;
    SvgIcon treeExpandSvgIcon;
    SvgIcon treeExpandedSvgIcon;
    SvgIcon treeElementSvgIcon;

private:
    Resources();
};

} // namespace canned_responses_view_impl
