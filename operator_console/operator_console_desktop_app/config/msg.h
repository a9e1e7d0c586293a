#pragma once

#include <QString>

namespace config_impl {

/// The translated texts of the console's configuration: the titles of the
/// alert events and the texts of the deployment checks' message boxes.
class Msg
{
public:
    static const QString& cannot_create_temp_directory();
    static const QString& this_is_critical_problem_application_will_be_terminated();
    static const QString& sound_directory_not_found();
    static const QString& operator_to_operator_call();
    static const QString& user_message();
    static const QString& system_message();
    static const QString& new_visitor_entered_the_site();
    static const QString& operator_comes_online();
    static const QString& operator_goes_offline();
    static const QString& operator_goes_away();
    /// %1 is the folder's path.
    static const QString& the_sound_directory_placeholder_not_found();
    static const QString& reinstalling_this_application_may_fix_this_problem();
    static const QString& visitor_call();
};

} // namespace config_impl
