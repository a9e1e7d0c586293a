/*
 * Gathers the user-visible texts of the room actions and their panels behind static functions, so
 * an action's constructor can pass its text straight to the base class, as SendFileToRoomAction
 * does with send_file(). Callers need no Msg object and get a const reference, so a QString is
 * copied just where somebody keeps it.
 */
#pragma once

#include <QString>

namespace room_actions_impl {

/// The texts of a room's actions and of their panels.
class Msg
{
public:
    static const QString& copy_nickname();
    static const QString& copy_last_message();
    static const QString& leave_this_room();
    static const QString& send_file();
    static const QString& send_image_from_clipboard();
    static const QString& invite_operator_to_current_room();
    static const QString& take_a_screenshot();
    // This text and show_image_previews() are a pair: ToggleRoomImagePreviewAction swaps between
    // them as the room's setting changes.
    static const QString& hide_image_previews();
    static const QString& show_image_previews();
    static const QString& block_this_visitor_by_ip();
    static const QString& invite();
    static const QString& are_you_sure_you_want_to_close_this_room();
    static const QString& yes();
    static const QString& no();
    static const QString& block_option_disabled_by_admin();
    static const QString& block_this_visitors_ip_address();
    static const QString& ip_address();
    static const QString& comment();
    static const QString& block();
    static const QString& blocking_visitor_by_ip();
    static const QString& error_prefix();
    static const QString& cannot_invite_because_is_you();
    static const QString& cannot_invite_because_is_offline();
    static const QString& cannot_invite_because_is_already_in_room();
    static const QString& invite_operator_n_to_current_room();
    static const QString& choose_file_to_send();
};

} // namespace room_actions_impl
