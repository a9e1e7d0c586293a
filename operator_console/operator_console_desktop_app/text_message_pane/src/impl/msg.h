/*
 * Declares the texts of the pane's menus, notices and confirmation box, one static function for
 * each, with no state in the class itself.
 */
#pragma once

#include <QString>

namespace text_message_pane_impl {

/// The transcript's own texts.
class Msg
{
public:
    static const QString& copy_nickname();
    static const QString& copy_message_text();
    static const QString& copy_selection();
    static const QString& save_this_message_as_canned_response();
    static const QString& copy_image();
    static const QString& save_image_as();
    static const QString& copy_link_address();
    static const QString& open_link();
    static const QString& copy_chat_text();
    static const QString& edit_message();
    static const QString& delete_this_message();
    // Explains a disabled delete action in its tooltip.
    static const QString& this_option_is_currently_disabled_for_you();
    static const QString& message_deletion_confirmation();
    static const QString& message_will_be_permanently_deleted();
    static const QString& proceed();
    static const QString& yes();
    static const QString& no();
    // Contains %1 for a name, as are_typing() does for several; the caller has to fill it in
    // before showing the text.
    static const QString& is_typing();
    static const QString& are_typing();
    static const QString& not_delivered();
    static const QString& send_again();
    static const QString& discard();
};

} // namespace text_message_pane_impl
