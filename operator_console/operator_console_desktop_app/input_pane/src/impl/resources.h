/*
 * Groups the icons as public members of one object, which callers reach through a const reference
 * and so cannot reassign.
 */
#pragma once

#include "qtaux_gui/svgicon.h"

namespace input_pane_impl {

/// The input pane's icons, loaded once.
class Resources
{
public:
    static const Resources& global();

    SvgIcon sendIcon;
    SvgIcon cannedResponsesIcon;
    SvgIcon selectSmileyIcon;
    SvgIcon selectAllIcon;
    SvgIcon cutIcon;
    SvgIcon copyIcon;
    SvgIcon pasteIcon;
    SvgIcon sendFileIcon;
    SvgIcon sendImageFromClipboardIcon;
    SvgIcon showImagePreviewsIcon;
    SvgIcon hideImagePreviewsIcon;
    SvgIcon inviteOperatorIcon;
    SvgIcon blockIcon;

private:
    // Private, so that loading the set from the bundle happens only through global().
    Resources();
};

} // namespace input_pane_impl
