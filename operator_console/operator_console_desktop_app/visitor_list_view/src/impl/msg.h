/*
 * Declares a purely static interface to display texts: one parameterless accessor per text, each
 * handing out a reference to a constant QString. No object is needed and the class declares no
 * data members, so calls can come in any order as far as this interface shows. Because references
 * are returned, the strings behind them must outlive the call; a definition must never return a
 * local or temporary string. Callers can't alter a text in place, and copying one is cheap because
 * QString shares its data implicitly.
 */
#pragma once

#include <QString>

namespace visitor_list_view_impl {

/// The visitor list's texts: column headers, cell texts, the commands of its menus and tool bar, the find dialog and the options page.
class Msg
{
public:
    // No accessor takes arguments, so a caller that needs a variable part has to build a new
    // string from the result, for instance with QString::arg, which leaves the original untouched.
    static const QString& ip_address();
    static const QString& custom_fields();
    static const QString& current_page();
    static const QString& referrer();
    static const QString& browser();
    static const QString& os();
    static const QString& user_agent();
    static const QString& general_info();
    static const QString& navigations();
    static const QString& show_tool_bar();
    static const QString& show_only_visitors_who_are_currently_in_chat();
    static const QString& show_visitors_general_info_in_tooltip();
    static const QString& show_location_column();
    static const QString& show_country_flag();
    static const QString& show_country_name();
    static const QString& show_region();
    static const QString& show_city();
    static const QString& show_zip_code();
    static const QString& visitors();
    static const QString& show_local_time_column();
    static const QString& show_ip_address_column();
    static const QString& show_host_column();
    static const QString& show_isp_column();
    static const QString& show_chat_status_column();
    static const QString& show_chat_status_icon();
    static const QString& show_chat_status_text();
    static const QString& show_hits_column();
    static const QString& show_duration_column();
    static const QString& show_current_page_column();
    static const QString& show_full_page_url();
    // This and the next accessor are separate texts for two degrees of shortening, so keep their
    // wordings distinguishable.
    static const QString& remove_protocol_from_page_url();
    static const QString& remove_protocol_and_host_from_page_url();
    static const QString& show_custom_fields_column();
    static const QString& show_referrer_column();
    static const QString& show_referrer_icon();
    static const QString& extract_search_phrase();
    static const QString& show_browser_column();
    static const QString& show_browser_icon();
    static const QString& show_browser_name();
    static const QString& show_os_column();
    static const QString& show_os_icon();
    static const QString& show_os_name();
    static const QString& show_user_agent_column();
    static const QString& general();
    static const QString& local_time();
    static const QString& host();
    static const QString& isp();
    static const QString& chat();
    static const QString& hits();
    static const QString& duration();
    static const QString& visitor_list_columns_options_and_visibility();
    static const QString& column_name();
    static const QString& tool_bar();
    static const QString& copy_text();
    static const QString& copy_link_location();
    static const QString& open_link_in_default_browser();
    static const QString& proactive_chat();
    static const QString& find_ellipsis();
    static const QString& ascending_order();
    static const QString& descending_order();
    static const QString& resize_column_to_contents();
    static const QString& hide_column();
    static const QString& other_operators();
    static const QString& my_room();
    static const QString& home_page();
    // Independent of current_page(): rewording one does not reword the other, so check both when
    // the term changes.
    static const QString& current_page_colon();
    static const QString& recent_pages_colon();
    static const QString& visitor_general_info();
    static const QString& proactive_chat_invitation();
    static const QString& find();
    // The two states have separate accessors and no flag is passed, so the caller must choose
    // between this and unfreeze_the_list().
    static const QString& freeze_the_list();
    static const QString& unfreeze_the_list();
    static const QString& case_sensitive();
    static const QString& find_what_colon();
    static const QString& cancel();
    static const QString& go_to_chat();
};

} // namespace visitor_list_view_impl
