/*
 * Declares the getters for the window's translated texts. Each returns a reference to a string,
 * not a copy, and the two create_new_canned_response texts hold a %1 to be filled in before they
 * are shown.
 */
#pragma once

#include <QString>

namespace canned_responses_dialog_impl {

/// The texts of the canned responses window and its editor.
class Msg
{
public:
    static const QString& consoleOperator();
    static const QString& create_new_canned_response_for();
    static const QString& create_new_canned_response_in();
    static const QString& show_canned_responses_editing_panel();
    static const QString& hide_canned_responses_editing_panel();
    static const QString& canned_response_title();
    static const QString& canned_response_text();
    static const QString& title();
    static const QString& text();
    static const QString& creating_new_canned_response();
    static const QString& updating_canned_response();
    static const QString& error_xxx();
};

} // namespace canned_responses_dialog_impl
