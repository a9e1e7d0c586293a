/*
 * Holds the tool tip's fixed labels in six languages. Each function builds its table of
 * translations on its first call and returns the text that the table picks for the display
 * language. A caller that joins the labels again after a change of language therefore gets them in
 * the new one.
 */
#include "system_tray_icon/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace system_tray_icon_impl {

const QString& Msg::status_colon()
{
    // The colon belongs to each translation, because its form differs: French puts a space before
    // it and Chinese uses the full-width one. Callers add only the value.
    static const Tr m {
        { Tr::English, QStringLiteral("Status:") },
        { Tr::Russian, QStringLiteral("Статус:") },
        { Tr::Chinese, QStringLiteral("状态：") },
        { Tr::German, QStringLiteral("Status:") },
        { Tr::French, QStringLiteral("Statut :") },
        { Tr::Vietnamese, QStringLiteral("Trạng thái:") },
    };
    return m.text();
}

const QString& Msg::ssl_secured()
{
    // The brackets are part of the text, full-width in Chinese, so the caller puts just a space
    // before it.
    static const Tr m {
        { Tr::English, QStringLiteral("(Secured)") },
        { Tr::Russian, QStringLiteral("(Защищено)") },
        { Tr::Chinese, QStringLiteral("（已加密）") },
        { Tr::German, QStringLiteral("(Gesichert)") },
        { Tr::French, QStringLiteral("(Sécurisé)") },
        { Tr::Vietnamese, QStringLiteral("(Đã bảo mật)") },
    };
    return m.text();
}

const QString& Msg::account_name_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Account Name:") },
        { Tr::Russian, QStringLiteral("Имя учётной записи:") },
        { Tr::Chinese, QStringLiteral("账户名称：") },
        { Tr::German, QStringLiteral("Kontoname:") },
        { Tr::French, QStringLiteral("Nom du compte :") },
        { Tr::Vietnamese, QStringLiteral("Tên tài khoản:") },
    };
    return m.text();
}

const QString& Msg::operator_login_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator Login:") },
        { Tr::Russian, QStringLiteral("Логин оператора:") },
        { Tr::Chinese, QStringLiteral("操作员登录名：") },
        { Tr::German, QStringLiteral("Operator-Anmeldename:") },
        { Tr::French, QStringLiteral("Identifiant de l'agent :") },
        { Tr::Vietnamese, QStringLiteral("Tên đăng nhập tổng đài viên:") },
    };
    return m.text();
}

} // namespace system_tray_icon_impl
