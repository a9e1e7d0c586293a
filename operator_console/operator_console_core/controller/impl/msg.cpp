/*
 * Keeps the controller's translated texts, each in a table that is built on the first call and
 * lives until the program ends. The texts with %1 are templates for the caller to complete with
 * QString::arg, which returns a new string and leaves the shared one as it is.
 */
#include "controller/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace controller_impl {

const QString& Msg::chatInviteBlocked()
{
    // Static, as the text is returned by reference and must not belong to a local that ends with
    // the call. C++ also makes this first construction thread-safe.
    static const Tr m {
        { Tr::English, "Chat invitation is blocked" },
        { Tr::Russian, "Приглашение в чат заблокировано" },
        { Tr::Chinese, "聊天邀请已被阻止" },
        { Tr::German, "Chat-Einladung ist gesperrt" },
        { Tr::French, "L'invitation au chat est bloquée" },
    };
    return m.text();
}

const QString& Msg::chatInviteBlockedForAccount()
{
    static const Tr m {
        { Tr::English, "Chat invitation feature is blocked for account: \"%1\"." },
        { Tr::Russian, "Функция приглашения в чат заблокирована для аккаунта: \"%1\"." },
        { Tr::Chinese, "账户的聊天邀请功能已被阻止：\"%1\"。" },
        { Tr::German, "Die Chat-Einladung ist für das Konto gesperrt: \"%1\"." },
        { Tr::French, "La fonction d'invitation au chat est bloquée pour le compte : \"%1\"." },
    };
    return m.text();
}

const QString& Msg::visitorCallIgnored()
{
    static const Tr m {
        { Tr::English, "Visitor call ignored. Nickname: \"%1\"." },
        { Tr::Russian, "Вызов посетителя проигнорирован. Псевдоним: \"%1\"." },
        { Tr::Chinese, "已忽略访客呼叫。昵称：\"%1\"。" },
        { Tr::German, "Besucheranruf ignoriert. Spitzname: \"%1\"." },
        { Tr::French, "Appel de visiteur ignoré. Pseudonyme : \"%1\"." },
    };
    return m.text();
}

const QString& Msg::chatInvitationNotDelivered()
{
    // The delivery manager puts the invitation's text in place of %1, so a translation without the
    // marker would lose it.
    static const Tr m {
        { Tr::English, "The chat invitation was not delivered: \"%1\"." },
        { Tr::Russian, "Приглашение в чат не доставлено: \"%1\"." },
        { Tr::Chinese, "聊天邀请未送达：\"%1\"。" },
        { Tr::German, "Die Chat-Einladung wurde nicht zugestellt: \"%1\"." },
        { Tr::French, "L'invitation au chat n'a pas été remise : \"%1\"." },
        { Tr::Vietnamese, "Lời mời trò chuyện chưa được gửi đến: \"%1\"." },
    };
    return m.text();
}

} // namespace controller_impl
