#pragma once

#include "qtaux_gui/svgicon.h"

namespace text_message_pane_impl {

/// The transcript's pictures, loaded once.
class Resources
{
public:
    static const Resources& instance();

    /// Stands in for a message image that has not arrived yet.
    SvgIcon imagePreview;

private:
    Resources();
};

} // namespace text_message_pane_impl
