#pragma once

#include "qtaux_gui/svgicon.h"

#include <array>

namespace system_tray_icon_impl {

/// The tray's state icons, loaded once for the process.
class Resources
{
public:
    enum Icon
    {
        Connecting1,
        Connecting2,
        Away,
        Offline,
        Online,
        IconCount
    };

    static const Resources& global();

    const SvgIcon& icon(Icon icon) const { return m_icons.at(icon); }

private:
    Resources();

    std::array<SvgIcon, IconCount> m_icons;
};

} // namespace system_tray_icon_impl
