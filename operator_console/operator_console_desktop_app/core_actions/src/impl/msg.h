/*
 * Declares static getters that return each text by reference, so callers need no object and can
 * copy the string if they want to keep it. The names follow the English wording, and the suffix
 * _colon marks texts that bring their own colon.
 */
#pragma once

#include <QString>

namespace core_actions_impl {

/// The texts of the profile's actions and of the login dialog.
class Msg
{
public:
    static const QString& online();
    static const QString& away();
    static const QString& send_error_report_to_talvora();
    static const QString& check_for_new_version();
    static const QString& dark_mode();
    static const QString& logout_on_all_devices();
    // This notice, the introduction after it and the three numbered ways read as one message in
    // declaration order.
    static const QString& this_version_or_operator_console_is_obsolete();
    static const QString& please_download_and_install_latest_version();
    static const QString& use_help_check_for_a_new_version_menu();
    static const QString& use_check_for_a_new_version_button_on_the_main_tool_bar();
    static const QString& visit_downloads_page_on_our_website_colon();
    static const QString& login_to_the_chat_server();
    static const QString& account_name_colon();
    static const QString& operator_login_colon();
    static const QString& operator_password_colon();
    static const QString& show_password();
    static const QString& remember_my_operator_password_on_this_computer();
    static const QString& dont_have_an_account_yet();
    static const QString& forgot_your_password();
};

} // namespace core_actions_impl
