/*
 * Declares the page's translated texts as static functions, so callers need no object and no
 * set-up order. They return references to strings, and callers that fill in or extend a text work
 * on the copy that arg() or + gives them.
 */
#pragma once

#include <QString>

namespace room_details_dialog {

/// The texts of the room details page: its row labels, buttons, menu, file dialog and suggested file name.
class Msg
{
public:
    static const QString& visitor();
    static const QString& location();
    static const QString& ip();
    static const QString& host();
    static const QString& current_page();
    static const QString& referrer();
    static const QString& browser();
    static const QString& os();
    static const QString& user_agent();
    static const QString& console_operator();
    static const QString& full_name();
    static const QString& email();
    static const QString& departments();
    static const QString& room();
    static const QString& presence();
    static const QString& local_time_colon();
    static const QString& save_as_ellipsis();
    static const QString& copy_to_clipboard();
    static const QString& copy_room_details_to_clipboard();
    static const QString& save_room_details_as_ellipsis();
    static const QString& select_all();
    static const QString& copy_selected_text_to_clipboard();
    static const QString& save_file();
    static const QString& text_files_extensions();
    static const QString& file_cannot_be_saved();
    // This and the next two are templates with a %1, appended in this order to form one file name.
    static const QString& room_details_of();
    static const QString& visitor_number();
    // %1 takes a list of operators, not a count.
    static const QString& operator_number();
};

} // namespace room_details_dialog
