/*
 * Declares the accessors for the application's translated texts; the strings themselves stay in
 * the source file, so a reworded translation does not recompile the callers. All accessors are
 * static and need no Msg object.
 */
#pragma once

#include <QString>

namespace operator_console_app_impl {

/// The application's own texts.
class Msg
{
public:
    // These functions return references to shared constant strings. A caller that wants to alter
    // or extend a text takes a QString copy first.
    static const QString& talvora_live_chat_operator_console();
    static const QString& operator_console_already_running();
    static const QString& you_cant_run_more_than_one_instance();
    static const QString& to_login_to_several_operator_profiles();
    static const QString& openProfileManager();
    static const QString& close();
    static const QString& profileManagerFAQ();
    static const QString& exit();
    static const QString& profile_manager();
    static const QString& application_restart_required();
    static const QString& language_settings_will_be_applied_after_restart();
    static const QString& restart_now();
    static const QString& restart_later();
    static const QString& switch_display_language();
    static const QString& simulate_division_by_zero();
    static const QString& simulate_assert_failure();
    static const QString& simulate_fatal_error();
    static const QString& open_log_viewer();
    static const QString& online_help();
    static const QString& faq();
    static const QString& faq_shortcuts();
    static const QString& home_page();
    static const QString& prices();
};

} // namespace operator_console_app_impl
