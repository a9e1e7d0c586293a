/*
 * Supplies the wording for visitor calls, refused proactive chats and operator presence, each text
 * in five languages. Every method follows one pattern: a function-local static Tr table pairs
 * languages with texts, and text() yields the QString whose reference is returned. Some texts are
 * whole sentences, others fragments that Room and OperatorPool join with names, blanks and stops,
 * so a change of wording has to respect how the pieces are put together.
 */
#include "model_core/msg.h"

#include "qtaux_core_base/tr.h"

namespace model_core_impl {

// A full sentence with its own stop, because Room::appendCallDisplayEvent prints it alone when no
// visitor is online and otherwise adds the nickname part behind it.
const QString& Msg::callMissed()
{
    // Static, so the table is built once, on the first call, and still exists when the caller uses
    // the returned reference.
    static const Tr m {
        { Tr::English, "Visitor call missed." },
        { Tr::Russian, "Пропущен вызов посетителя." },
        { Tr::Chinese, "错过了访客呼叫。" },
        { Tr::German, "Besucheranruf verpasst." },
        { Tr::French, "Appel de visiteur manqué." },
    };
    return m.text();
}

const QString& Msg::callAccepted()
{
    static const Tr m {
        { Tr::English, "Visitor call accepted." },
        { Tr::Russian, "Вызов посетителя принят." },
        { Tr::Chinese, "已接受访客呼叫。" },
        { Tr::German, "Besucheranruf angenommen." },
        { Tr::French, "Appel de visiteur accepté." },
    };
    return m.text();
}

// Only a label: the caller supplies the blanks around it, the name and the closing stop, as in
// "Visitor call missed. Nickname: Ann."
const QString& Msg::nickname()
{
    static const Tr m {
        { Tr::English, "Nickname:" },
        { Tr::Russian, "Псевдоним:" },
        { Tr::Chinese, "昵称：" },
        { Tr::German, "Spitzname:" },
        { Tr::French, "Pseudonyme :" },
    };
    return m.text();
}

// Has no closing stop, unlike cannotInitiateProactiveChatLower(), whose texts are sentences.
const QString& Msg::cannotInitiateProactiveChat()
{
    static const Tr m {
        { Tr::English, "Cannot Initiate Proactive Chat" },
        { Tr::Russian, "Невозможно начать проактивный чат" },
        { Tr::Chinese, "无法发起主动聊天" },
        { Tr::German, "Proaktiver Chat kann nicht gestartet werden" },
        { Tr::French, "Impossible de lancer un chat proactif" },
    };
    return m.text();
}

const QString& Msg::initiatingProactiveChat()
{
    static const Tr m {
        { Tr::English, "Initiating Proactive Chat is not possible when Operator Console is in Away status." },
        { Tr::Russian, "Начать проактивный чат невозможно, пока консоль оператора в статусе «Отошёл»." },
        { Tr::Chinese, "操作员控制台处于离开状态时无法发起主动聊天。" },
        { Tr::German, "Ein proaktiver Chat kann nicht gestartet werden, solange die Operator-Konsole den Status Abwesend hat." },
        { Tr::French, "Impossible de lancer un chat proactif lorsque la console opérateur est en statut Absent." },
    };
    return m.text();
}

const QString& Msg::changeStatus()
{
    static const Tr m {
        { Tr::English, "Please change the console status to Online first." },
        { Tr::Russian, "Сначала измените статус консоли на «В сети»." },
        { Tr::Chinese, "请先将控制台状态更改为在线。" },
        { Tr::German, "Bitte ändern Sie zuerst den Status der Konsole auf Online." },
        { Tr::French, "Veuillez d'abord passer la console en statut En ligne." },
    };
    return m.text();
}

const QString& Msg::cannotInitiateProactiveChatLower()
{
    static const Tr m {
        { Tr::English, "Cannot initiate proactive chat." },
        { Tr::Russian, "Невозможно начать проактивный чат." },
        { Tr::Chinese, "无法发起主动聊天。" },
        { Tr::German, "Proaktiver Chat kann nicht gestartet werden." },
        { Tr::French, "Impossible de lancer un chat proactif." },
    };
    return m.text();
}

const QString& Msg::visitorChating()
{
    static const Tr m {
        { Tr::English, "This visitor is already chatting with other operator(s)." },
        { Tr::Russian, "Этот посетитель уже общается с другим оператором (операторами)." },
        { Tr::Chinese, "该访客已在与其他操作员聊天。" },
        { Tr::German, "Dieser Besucher chattet bereits mit anderen Operatoren." },
        { Tr::French, "Ce visiteur discute déjà avec un ou plusieurs autres opérateurs." },
    };
    return m.text();
}

// Each translation must keep %1, since QString::arg puts the nickname there; the status is joined
// on behind, which is why the texts end without a stop.
const QString& Msg::operatorIsNow()
{
    static const Tr m {
        { Tr::English, "Operator %1 is now" },
        { Tr::Russian, "Оператор %1 теперь" },
        { Tr::Chinese, "操作员 %1 现在" },
        { Tr::German, "Operator %1 ist jetzt" },
        { Tr::French, "L'opérateur %1 est maintenant" },
    };
    return m.text();
}

} // namespace model_core_impl
