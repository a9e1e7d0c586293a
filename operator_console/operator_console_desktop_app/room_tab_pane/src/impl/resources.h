#pragma once

#include "qtaux_gui/svgicon.h"

namespace room_tab_pane_impl {

/// The room tabs' pictures, loaded once.
class Resources
{
public:
    static const Resources& global();

    /// A cross of two diagonal strokes.
    SvgIcon leaveRoomButton;

private:
    Resources();
};

} // namespace room_tab_pane_impl
