#pragma once

#include <QString>

namespace system_tray_icon_impl {

/// The texts of the tray icon's tool tip.
class Msg
{
public:
    static const QString& status_colon();
    static const QString& ssl_secured();
    static const QString& account_name_colon();
    static const QString& operator_login_colon();
};

} // namespace system_tray_icon_impl
