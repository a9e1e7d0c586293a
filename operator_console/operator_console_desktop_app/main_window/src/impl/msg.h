/*
 * Gives the window's texts through static functions, so callers need no instance of the class.
 * Each function returns a const reference, so the string behind it has to outlive the call; a
 * definition that returned a local or a temporary would leave the caller with a dangling
 * reference. A caller that wants to fill in a placeholder works on a copy, as the shared string
 * cannot be changed through the reference.
 */
#pragma once

#include <QString>

namespace main_window_impl {

/// The main window's own texts.
class Msg
{
public:
    static const QString& close();
    static const QString& about_live_chat();
    static const QString& main_menu();
    static const QString& canned_responses();
    static const QString& blocked_ips();
    static const QString& files_transfer_manager();
    static const QString& show_operator_console();
    static const QString& hide_to();
    /// Where the window hides: the desktop's tray, after hide_to and a blank.
    static const QString& tray();
    static const QString& menu_bar();
    static const QString& status_bar();
    static const QString& side_bar();
    static const QString& split_mode();
    static const QString& cannot_transfer_file();
    static const QString& send_screenshot_to_current_chat_room();
    // Labels the button of SendImageToRoomDialog that writes the image to a file and hands it to
    // the files transfer.
    static const QString& send();
    static const QString& copy_to_clipboard();
    // Body of the error box shown when an image is sent to a proactive room; cannot_transfer_file
    // is that box's title.
    static const QString& cannot_transfer_file_invite_a_visitor_first();
    static const QString& about_live_chat_operator_console();
    static const QString& ok();
    static const QString& live_chat_version();
    static const QString& build_number();
    static const QString& platform();
    static const QString& distribution_channel();
    static const QString& terms_of_service();
    static const QString& all_rights_reserved();
    /// %1 is the link to the terms of service.
    static const QString& use_of_the_service_is_subject_to_placeholder();
    static const QString& no_such_account_colon_placeholder();
    static const QString& talvora_account_placeholder_not_found();
    static const QString& please_make_sure_that_you_spelled_the_account_name_correctly();
    static const QString& if_you_continue_having_problems_with_login_please_contact();
    static const QString& more_info_ellipsis();
    static const QString& operator_login_error();
};

} // namespace main_window_impl
