/*
 * Supplies the status bar's captions in six languages. Each function keeps its own translation
 * table as a function-local static, built on the first call, and hands out the reference that the
 * table's text() gives. The labels put a space and a value after a caption, so the texts end
 * without a space of their own. The colon belongs to the translation and not to the caller,
 * because it differs by language: French has a space before it and Chinese uses the full-width
 * form.
 */
#include "status_bar/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace status_bar_impl {

const QString& Msg::profile_colon()
{
    // Static because a reference is returned: a table local to the call would be destroyed before
    // the caller could read its text. The same holds for the tables below.
    static const Tr m {
        { Tr::English, QStringLiteral("Profile:") },
        { Tr::Russian, QStringLiteral("Профиль:") },
        { Tr::Chinese, QStringLiteral("配置文件：") },
        { Tr::German, QStringLiteral("Profil:") },
        { Tr::French, QStringLiteral("Profil :") },
        { Tr::Vietnamese, QStringLiteral("Hồ sơ:") },
    };
    return m.text();
}

const QString& Msg::my_chats_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("My Chats:") },
        { Tr::Russian, QStringLiteral("Мои чаты:") },
        { Tr::Chinese, QStringLiteral("聊天室：") },
        { Tr::German, QStringLiteral("Meine Chats:") },
        { Tr::French, QStringLiteral("Mes Chats :") },
        { Tr::Vietnamese, QStringLiteral("Chat của tôi:") },
    };
    return m.text();
}

// The text ends in a colon like the other captions, though the function's name lacks the suffix; a
// caller that added one would show two.
const QString& Msg::monitored_chats()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Monitored chats:") },
        { Tr::Russian, QStringLiteral("Наблюдаемые чаты:") },
        { Tr::Chinese, QStringLiteral("监控的聊天：") },
        { Tr::German, QStringLiteral("Überwachte Chats:") },
        { Tr::French, QStringLiteral("Chats surveillés :") },
        { Tr::Vietnamese, QStringLiteral("Chat đang giám sát:") },
    };
    return m.text();
}

const QString& Msg::visitors_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitors:") },
        { Tr::Russian, QStringLiteral("Посетители:") },
        { Tr::Chinese, QStringLiteral("访客：") },
        { Tr::German, QStringLiteral("Besucher:") },
        { Tr::French, QStringLiteral("Visiteurs :") },
        { Tr::Vietnamese, QStringLiteral("Khách truy cập:") },
    };
    return m.text();
}

// Has its colon inside the text, since the progress follows the word and not the colon:
// VisitorsLabel appends the percentage, giving "Visitors: Loading 40%...".
const QString& Msg::visitors_colon_loading()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitors: Loading") },
        { Tr::Russian, QStringLiteral("Посетители: загрузка") },
        { Tr::Chinese, QStringLiteral("访客：正在加载") },
        { Tr::German, QStringLiteral("Besucher: Wird geladen") },
        { Tr::French, QStringLiteral("Visiteurs : Chargement") },
        { Tr::Vietnamese, QStringLiteral("Khách truy cập: Đang tải") },
    };
    return m.text();
}

const QString& Msg::online_operators_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Online Operators:") },
        { Tr::Russian, QStringLiteral("Операторы в сети:") },
        { Tr::Chinese, QStringLiteral("在线操作员：") },
        { Tr::German, QStringLiteral("Online Mitarbeiter:") },
        { Tr::French, QStringLiteral("Agents en ligne :") },
        { Tr::Vietnamese, QStringLiteral("Tổng đài viên trực tuyến:") },
    };
    return m.text();
}

const QString& Msg::status_colon()
{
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

// Stands alone as the lock icon's tool tip, with no value after it, hence no colon.
const QString& Msg::secure()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Secure") },
        { Tr::Russian, QStringLiteral("Защищено") },
        { Tr::Chinese, QStringLiteral("安全") },
        { Tr::German, QStringLiteral("Sicher") },
        { Tr::French, QStringLiteral("Sécurisé") },
        { Tr::Vietnamese, QStringLiteral("Bảo mật") },
    };
    return m.text();
}

} // namespace status_bar_impl
