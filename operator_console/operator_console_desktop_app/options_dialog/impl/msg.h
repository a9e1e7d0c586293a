/*
 * Declares a static-only lookup of interface texts, one accessor per text, so option pages can
 * fetch wording without creating an object or holding any state. Every accessor takes no argument
 * and returns a reference to a constant QString, which leaves the choice of language behind the
 * call instead of with the caller. The accessors do not depend on one another in their signatures,
 * and the class declares no data members, so the strings live outside it.
 */
#pragma once

#include <QString>

namespace options_dialog_impl {

/// The texts of the console's own options pages, in German, English, French,
/// Russian, Vietnamese and Simplified Chinese.
class Msg
{
public:
    // The result is a reference, not a copy, so callers cannot edit the text in place. Storing it
    // in a plain QString makes a separate value, which is cheap because QString shares its data
    // until one side is modified.
    static const QString& general();
    static const QString& common_settings_for_all_profiles();
    static const QString& startup();
    static const QString& my_status();
    static const QString& menu_bar_term();
    static const QString& menu_bar_title();
    static const QString& launch_operator_console_when_placeholder_starts();
    static const QString& open_profile_placeholder_when_operator_console_starts();
    static const QString& automatically_login_when_main_window_is_opening();
    static const QString& hide_main_window_into_placeholder_when_operator_console_starts();
    // No duration can be passed in here. The number has to come from the page itself, with
    // minutes() available as a separate text for the unit.
    static const QString& show_me_as_away_when_im_inactive_for();
    static const QString& minutes();
    static const QString& show_me_as_away_when_i_login();
    static const QString& show_me_as_away_when_screensaver_is_active();
    static const QString& show_me_as_away_when_my_computer_is_locked();
    static const QString& show_number_of_visitors_in_placeholder_icon_when_the_visitor_monitoring_is_enabled();
    static const QString& hide_operator_console_to_placeholder_when_i_minimize_it();
    static const QString& hide_operator_console_to_placeholder_when_i_try_to_close_it();
    static const QString& login();
    static const QString& login_fields();
    static const QString& account_name_colon();
    static const QString& operator_login_colon();
    static const QString& operator_password_colon();
    static const QString& show_password();
    static const QString& remember_my_operator_password_on_this_computer();
    static const QString& view();
    // Names that read like commands, such as this one, still only hand back a text; showing or
    // hiding anything is up to the code that uses it.
    static const QString& show_menu_bar();
    static const QString& show_status_bar();
    static const QString& show_side_bar();
    static const QString& split_mode();
    static const QString& proxy_settings();
    static const QString& these_proxy_settings_are_common_to_all_profiles();
    static const QString& use_system_proxy_settings();
    static const QString& direct_connection_to_internet();
    static const QString& use_custom_proxy_server_for_plain_connections();
    static const QString& custom_proxy_server_settings();
    static const QString& proxy_address_colon();
    static const QString& proxy_port_colon();
    static const QString& proxy_user_name_colon();
    static const QString& proxy_password_colon();
    static const QString& no_proxy();
    static const QString& same_for_http_and_https();
    static const QString& notifications();
    static const QString& common_options();
    static const QString& per_event_options();
    static const QString& notifications_corner_colon();
    static const QString& default_option();
    // The four corner texts carry no link to a setting value, so code that offers them as choices
    // must pair each one with its corner itself.
    static const QString& top_left();
    static const QString& top_right();
    static const QString& bottom_left();
    static const QString& bottom_right();
    static const QString& on_number();
    static const QString& play_a_sound_alert();
    static const QString& test();
    // There is no parameter for a value, so a caller that needs one in the text must build a new
    // string. QString::arg() suits this, since it returns a new string and leaves the shared one
    // unchanged.
    static const QString& volume_value();
    static const QString& volume();
    static const QString& custom_sound();
    static const QString& choose_sound_file();
    static const QString& file_not_found();
    static const QString& raise_operator_consoles_main_window();
    static const QString& bounce_in_the_dock_number();
    static const QString& except_if_main_window_is_active();
    static const QString& display_a_notification_in_the_system_tray();
    static const QString& during();
    static const QString& seconds();
    static const QString& audio_output_device();
    static const QString& output_devices();
    static const QString& message_pane();
    static const QString& zoom_and_font();
    static const QString& chat_layout();
    static const QString& left_aligned_chat_layout();
    static const QString& left_right_aligned_chat_layout();
    static const QString& image_previews();
    static const QString& show_image_previews_by_default();
    static const QString& hide_image_previews_by_default();
    static const QString& image_previews_description();
    // Spelled in camel case, unlike its neighbours; C++ names are case-sensitive, so callers must
    // match it exactly.
    static const QString& inputArea();
    static const QString& the_enter_key_behavior();
    static const QString& chat_rooms();
    static const QString& accept_visitor_calls_automatically();
    static const QString& this_option_is_currently_disabled_for_you();
    static const QString& ask_before_closing_a_room();
    static const QString& show_chat_rooms_with_new_incoming_messages_at_the_top();
    static const QString& room_tab_notification();
    static const QString& show_has_new_message_icon();
    static const QString& show_party_is_typing_icon();
    static const QString& regional();
    static const QString& console_language();
    static const QString& text_layout();
    // Yields a text, not a Qt::LayoutDirection, so the direction itself has to be set separately.
    static const QString& left_to_right();
    static const QString& right_to_left();
    static const QString& diagnostics();
    static const QString& settings_on_this_option_page_are_common();
    static const QString& enable_diagnostics_tools();
    // A new text needs a definition as well as a declaration here; if the definition is forgotten,
    // callers still compile and the error appears only at link time.
    static const QString& diagnostics_tools_enabled_by();
};

} // namespace options_dialog_impl
