/*
 * Gives the operator list's code its wording through static functions, so no object is needed.
 * Inside this namespace the name Msg hides the global class of the same name, which has to be
 * written ::Msg.
 */
#pragma once

#include <QString>

namespace operator_list_view_impl {

/// The operator list's texts in the console's six display languages.
class Msg
{
public:
    static const QString& status();
    static const QString& nick_name();
    static const QString& full_name();
    static const QString& departments();
    static const QString& email_address();
    static const QString& rooms();
    static const QString& ascending_order();
    static const QString& descending_order();
    static const QString& resize_column_to_contents();
    static const QString& hide_column();
    static const QString& mail_to();
    static const QString& select_an_operator_first();
    // Returns a text with "%1" for the operator's nickname, to be filled with arg() before it is
    // shown.
    static const QString& operator_placeholder_has_not_email_address();
    static const QString& write_email_to_placeholder();
    static const QString& operators();
    static const QString& show_tool_bar();
    static const QString& hide_operators_who_are_offline();
    static const QString& show_status_column();
    static const QString& show_nick_name_column();
    static const QString& show_full_name_column();
    static const QString& show_department_column();
    static const QString& show_email_address_column();
    static const QString& show_rooms_column();
    static const QString& general();
    static const QString& operator_list_columns_visibility();
    static const QString& tool_bar();
    // From here to cannotCallBecauseItsYou() come the call action's tool tips. This one is
    // complete as it stands; the other five need the nickname through arg().
    static const QString& cannotCallnoOperatorSelected();
    static const QString& callToOperatorN();
    static const QString& switchToPriviteRoomWithOperatorN();
    static const QString& alreadyInRoomWithCurrentOperator();
    static const QString& cannotCallOffline();
    static const QString& cannotCallBecauseItsYou();
    // The call action's two labels; adjust() switches between them.
    static const QString& call();
    static const QString& room();
};

} // namespace operator_list_view_impl
