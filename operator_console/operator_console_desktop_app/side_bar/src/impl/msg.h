#pragma once

#include <QString>

namespace side_bar_impl {

/// The texts of the side bar: its tabs, the room details rows and menus, the
/// translation and canned responses sections.
class Msg
{
public:
    static const QString& visitor_details();
    static const QString& technology();
    static const QString& copy();
    static const QString& copy_link();
    static const QString& select_all();
    static const QString& active_chats_details();
    static const QString& location();
    static const QString& called_from_page();
    static const QString& current_page();
    static const QString& ip();
    static const QString& host();
    static const QString& referrer();
    static const QString& local_time();
    static const QString& browser();
    static const QString& user_agent();
    static const QString& os();
    static const QString& copy_room_details();
    static const QString& navigations();
    static const QString& automatic_translations();
    static const QString& visitor_language();
    static const QString& translation();
    static const QString& not_detected();
    static const QString& canned_responses();
};

} // namespace side_bar_impl
