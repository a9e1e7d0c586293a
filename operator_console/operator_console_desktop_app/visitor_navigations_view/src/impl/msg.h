#pragma once

#include <QString>

namespace visitor_navigations_view_impl {

/// The texts of a visitor's navigation history: the table's headers and the words of the page list.
class Msg
{
public:
    static const QString& location();
    static const QString& enter_time();
    static const QString& duration();
    static const QString& visited_pages();
    static const QString& current_page();
    static const QString& entered_at();
    static const QString& visited();
    static const QString& pages_in();
};

} // namespace visitor_navigations_view_impl
