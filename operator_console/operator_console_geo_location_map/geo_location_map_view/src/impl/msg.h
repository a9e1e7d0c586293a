#pragma once

#include <QString>

namespace geo_location_map_view_impl {

/// The translated texts of the world map, its options page and its menu.
class Msg
{
public:
    static const QString& options_ellipsis();
    static const QString& geo_location();
    static const QString& show_clocks();
    static const QString& show_grid();
    static const QString& show_night_shadow();
    static const QString& colorize_time_zones();
    static const QString& show_new_visitor_tool_tip_during();
    static const QString& seconds();
};

} // namespace geo_location_map_view_impl
