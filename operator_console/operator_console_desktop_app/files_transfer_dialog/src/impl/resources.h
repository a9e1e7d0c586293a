#pragma once

#include "qtaux_gui/svgicon.h"

namespace files_transfer_dialog_impl {

/// The component's icons, loaded once on first use.
class Resources
{
public:
    static const Resources& global();

    SvgIcon filesTransferButtonIcon;
    SvgIcon terminateActionIcon;
    SvgIcon repeatActionIcon;
    SvgIcon removeActionIcon;

private:
    Resources();
};

} // namespace files_transfer_dialog_impl
