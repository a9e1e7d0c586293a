#pragma once

#include "qtaux_gui/svgicon.h"

namespace spell_checker_impl {

/// The spell checker's artwork, read once per process.
class Resources
{
public:
    static const Resources& global();

    /// The tab icon of the "Spelling" page: ABC above a check mark, without
    /// colours of its own.
    SvgIcon spellingIcon;

private:
    Resources();
};

} // namespace spell_checker_impl
