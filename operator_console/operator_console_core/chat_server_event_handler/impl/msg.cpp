/*
 * Supplies the translated texts for call notices shown to the operator. Each method keeps its
 * table in a function-local static, built on the first call and reused later, while the text
 * itself is asked for again on each call.
 */
#include "chat_server_event_handler/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace chat_server_event_handler_impl {

// Each translation has to keep %1, or the caller's arg() finds nothing to replace and the nickname
// is lost.
QString Msg::visitorCalling()
{
    static const Tr m {
        { Tr::English, "Visitor %1 is calling..." },
        { Tr::Russian, "Посетитель %1 вызывает..." },
        { Tr::Chinese, "访客 %1 正在呼叫..." },
        { Tr::German, "Besucher %1 ruft an..." },
        { Tr::French, "Le visiteur %1 appelle..." },
    };
    return m.text();
}

QString Msg::callAccepted()
{
    static const Tr m {
        { Tr::English, "Visitor call accepted by other operator." },
        { Tr::Russian, "Вызов посетителя принят другим оператором." },
        { Tr::Chinese, "访客呼叫已被其他客服接受。" },
        { Tr::German, "Besucheranruf von einem anderen Operator angenommen." },
        { Tr::French, "Appel du visiteur accepté par un autre opérateur." },
    };
    return m.text();
}

// The caller adds a space and the nickname after this label, so the translations end with the
// colon.
QString Msg::visitorNickname()
{
    static const Tr m {
        { Tr::English, "Visitor nickname:" },
        { Tr::Russian, "Имя посетителя:" },
        { Tr::Chinese, "访客昵称：" },
        { Tr::German, "Besuchername:" },
        { Tr::French, "Pseudonyme du visiteur :" },
    };
    return m.text();
}

} // namespace chat_server_event_handler_impl
