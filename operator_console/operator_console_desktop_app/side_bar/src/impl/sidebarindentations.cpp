/*
 * Converts the spacings to logical pixels once, at construction, so another DPI needs a new
 * object.
 */
#include "side_bar/src/impl/sidebarindentations.h"

#include "qtaux_gui/dpiinfo.h"

namespace side_bar_impl {

SideBarIndentations::SideBarIndentations(const DpiInfo& dpiInfo)
    : margins(dpiInfo.dipToLogicalMargins(15, 10))
    , rowSpacing(dpiInfo.dipToLogicalY(2))
{ }

} // namespace side_bar_impl
