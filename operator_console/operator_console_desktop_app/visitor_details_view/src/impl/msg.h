#pragma once

#include <QString>

namespace visitor_details_view_impl {

/// The texts of the visitor details: the titles and labels of the general information and the names of the window's pages.
class Msg
{
public:
    static const QString& location();
    static const QString& country();
    static const QString& region();
    static const QString& city();
    static const QString& zip_code();
    static const QString& ip_address();
    static const QString& host_name();
    static const QString& country_info();
    static const QString& country_flag();
    static const QString& capital();
    static const QString& subcontinent();
    static const QString& currency();
    static const QString& population();
    static const QString& custom_fields();
    static const QString& other_details();
    static const QString& current_page();
    static const QString& referrer();
    static const QString& browser();
    static const QString& os();
    static const QString& user_agent();
    static const QString& general_info();
    static const QString& navigations();
    static const QString& room_details();
    static const QString& visitor_details();
};

} // namespace visitor_details_view_impl
