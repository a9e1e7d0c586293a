#pragma once

#include <QString>

namespace canned_responses_view_impl {

/// The texts of the canned responses tree.
class Msg
{
public:
    /// The group labels end with "/".
    static const QString& company();
    static const QString& department();
    static const QString& consoleOperator();
    static const QString& canned_responses();
    static const QString& deleting_canned_response();
    static const QString& deleting_canned_response_confirmation();
    static const QString& error_xxx();
};

} // namespace canned_responses_view_impl
