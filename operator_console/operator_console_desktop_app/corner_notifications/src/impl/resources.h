/*
 * Offers the icon set through one shared instance, whose array is indexed by the Icon enum.
 */
#pragma once

#include "qtaux_gui/svgicon.h"

#include <array>

namespace corner_notifications_impl {

/// The notifications' icons, loaded once for the process.
class Resources
{
public:
    enum Icon
    {
        NewVisitorIcon,
        MessageIcon,
        OperatorIcon,
        OperatorOnlineIcon,
        OperatorOfflineIcon,
        OperatorAwayIcon,
        VisitorIcon,
        FileIcon,
        InfoIcon,
        OfflineIcon,
        OnlineIcon,
        // Not an icon but their number, which sizes the arrays; it must stay last.
        IconCount
    };

    static const Resources& global();

    const SvgIcon& icon(Icon icon) const { return m_icons.at(icon); }

private:
    Resources();

    std::array<SvgIcon, IconCount> m_icons;
};

} // namespace corner_notifications_impl
