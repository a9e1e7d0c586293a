#pragma once

#include "model_entities/operatorpresencestatus.h"
#include "qtaux_gui/svgicon.h"

namespace operator_list_view_impl {

/// The operator list's icons from the bundle "operator_list_view", loaded on
/// first use and kept until the program ends.
class Resources
{
public:
    static const Resources& global();

    /// The presence's disc; a null icon for a value outside 1..3.
    const SvgIcon& presenceIcon(const OperatorPresenceStatus& status) const;

    SvgIcon presenceOnline;
    SvgIcon presenceAway;
    SvgIcon presenceOffline;
    SvgIcon call;
    SvgIcon invite;
    SvgIcon mailTo;
    SvgIcon options;
    SvgIcon switchToRoom;
    SvgIcon optionsPage;

private:
    Resources();
};

} // namespace operator_list_view_impl
