#pragma once

#include "qtaux_gui/svgicon.h"

namespace intro_page_impl {

/// The intro page's pictures and icons, loaded once and kept until exit.
class Resources
{
public:
    static const Resources& global();

    SvgIcon hero;
    SvgIcon bgAway;
    SvgIcon choosingServer;
    SvgIcon connecting;
    SvgIcon authenticating;
    SvgIcon loginButton;

private:
    Resources();
};

} // namespace intro_page_impl
