#pragma once

#include <QString>

namespace view_context_impl {

/// Why an own message cannot be edited.
class Msg
{
public:
    static const QString& this_option_is_currently_disabled_for_you();
    static const QString& you_can_edit_only_3_latest_messages();
    static const QString& you_must_be_logged_in_to_perform_this_action();
};

} // namespace view_context_impl
