#pragma once

#include <QString>

namespace operator_console_app_impl {

/// The application's own texts.
class Msg
{
public:
    static const QString& talvora_live_chat_operator_console();
    static const QString& operator_console_already_running();
    static const QString& you_cant_run_more_than_one_instance();
    static const QString& to_login_to_several_operator_profiles();
    static const QString& openProfileManager();
    static const QString& close();
    static const QString& profileManagerFAQ();
    static const QString& exit();
    static const QString& profile_manager();
};

} // namespace operator_console_app_impl
