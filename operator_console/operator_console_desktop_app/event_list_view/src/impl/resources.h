#pragma once

#include "model_entities/displayeventseverity.h"
#include "qtaux_gui/svgicon.h"

namespace event_list_view_impl {

/// The events table's severity icons, which live in the info pane's bundle.
class Resources
{
public:
    static const Resources& global();

    /// A null icon for an unknown severity.
    const SvgIcon& severityIcon(const DisplayEventSeverity& severity) const;

    SvgIcon info;
    SvgIcon warn;

private:
    Resources();
};

} // namespace event_list_view_impl
