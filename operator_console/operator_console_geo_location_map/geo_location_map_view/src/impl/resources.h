#pragma once

#include "qtaux_gui/svgicon.h"

#include <QByteArray>

namespace geo_location_map_view_impl {

/// The map's mark artwork, read once per process.
class Resources
{
public:
    static const Resources& global();

    /// One `<path ` without style, recoloured by text replacement.
    QByteArray chattingMarkSvg;
    /// A pin whose tip is the bottom centre of its view box.
    QByteArray newVisitorMarkSvg;
    /// The icon of the map's options page.
    SvgIcon optionsPageIcon;

private:
    Resources();
};

} // namespace geo_location_map_view_impl
