/*
 * Holds the wording of the notifications in six languages, one function per text. Each function
 * keeps its own table and asks it for the text on every call, so no choice of language is stored
 * here. Some texts carry the marker %1, which the caller fills with arg(). Where a text has the
 * marker, all six variants have it exactly once, and a changed or added translation must keep it.
 */
#include "corner_notifications/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace corner_notifications_impl {

// Window title for both kinds of call, so it names neither visitor nor operator.
const QString& Msg::incoming_call()
{
    // A function-local static is built once, at the first call, even if several threads arrive
    // together. The tables of the other texts work the same way, so a text that is never asked for
    // costs no table.
    static const Tr m {
        { Tr::English, QStringLiteral("Incoming Call") },
        { Tr::Russian, QStringLiteral("Входящий вызов") },
        { Tr::Chinese, QStringLiteral("来电") },
        { Tr::German, QStringLiteral("Eingehender Anruf") },
        { Tr::French, QStringLiteral("Appel entrant") },
        { Tr::Vietnamese, QStringLiteral("Cuộc gọi đến") },
    };
    return m.text();
}

// Caption of the default button of a visitor's call.
const QString& Msg::accept()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Accept") },
        { Tr::Russian, QStringLiteral("Принять") },
        { Tr::Chinese, QStringLiteral("接受") },
        { Tr::German, QStringLiteral("Annehmen") },
        { Tr::French, QStringLiteral("Accepter") },
        { Tr::Vietnamese, QStringLiteral("Chấp nhận") },
    };
    return m.text();
}

const QString& Msg::deny()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Deny") },
        { Tr::Russian, QStringLiteral("Отклонить") },
        { Tr::Chinese, QStringLiteral("拒绝") },
        { Tr::German, QStringLiteral("Ablehnen") },
        { Tr::French, QStringLiteral("Refuser") },
        { Tr::Vietnamese, QStringLiteral("Từ chối") },
    };
    return m.text();
}

// Caption of the only button on an operator's call; pressing it opens the room, so the noun stands
// for the action.
const QString& Msg::room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Room") },
        { Tr::Russian, QStringLiteral("Комната") },
        { Tr::Chinese, QStringLiteral("房间") },
        { Tr::German, QStringLiteral("Raum") },
        { Tr::French, QStringLiteral("Salon") },
        { Tr::Vietnamese, QStringLiteral("Phòng") },
    };
    return m.text();
}

// The marker takes the room's display name, already wrapped in bold tags, so the result is html
// and not plain text. In Chinese the marker touches its neighbours without spaces; the caller adds
// spaces around the name.
const QString& Msg::visitor_is_calling()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitor %1 is calling...") },
        { Tr::Russian, QStringLiteral("Посетитель %1 вызывает...") },
        { Tr::Chinese, QStringLiteral("访客%1正在呼叫...") },
        { Tr::German, QStringLiteral("Besucher %1 ruft an...") },
        { Tr::French, QStringLiteral("Le visiteur %1 appelle...") },
        { Tr::Vietnamese, QStringLiteral("Khách truy cập %1 đang gọi...") },
    };
    return m.text();
}

// Also becomes html with a bold room name, but the name is inserted without extra spaces, so each
// variant must bring the spacing it needs around the marker.
const QString& Msg::operator_call_from_room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator call from room %1") },
        { Tr::Russian, QStringLiteral("Вызов оператора из комнаты %1") },
        { Tr::Chinese, QStringLiteral("来自房间 %1 的操作员呼叫") },
        { Tr::German, QStringLiteral("Operatoranruf aus Raum %1") },
        { Tr::French, QStringLiteral("Appel d'agent depuis le salon %1") },
        { Tr::Vietnamese, QStringLiteral("Cuộc gọi của tổng đài viên từ phòng %1") },
    };
    return m.text();
}

// Has no marker and is complete as it stands, unlike message_from().
const QString& Msg::system_message()
{
    static const Tr m {
        { Tr::English, QStringLiteral("System message") },
        { Tr::Russian, QStringLiteral("Системное сообщение") },
        { Tr::Chinese, QStringLiteral("系统消息") },
        { Tr::German, QStringLiteral("Systemnachricht") },
        { Tr::French, QStringLiteral("Message système") },
        { Tr::Vietnamese, QStringLiteral("Tin nhắn hệ thống") },
    };
    return m.text();
}

// Must be completed with arg() before display; unfilled, the user would see the characters %1.
const QString& Msg::message_from()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Message from %1") },
        { Tr::Russian, QStringLiteral("Сообщение от %1") },
        { Tr::Chinese, QStringLiteral("来自 %1 的消息") },
        { Tr::German, QStringLiteral("Nachricht von %1") },
        { Tr::French, QStringLiteral("Message de %1") },
        { Tr::Vietnamese, QStringLiteral("Tin nhắn từ %1") },
    };
    return m.text();
}

// Singular in the languages that mark number; new_visitors_enter_the_site() is the wording that
// carries a count.
const QString& Msg::new_visitor()
{
    static const Tr m {
        { Tr::English, QStringLiteral("New Visitor") },
        { Tr::Russian, QStringLiteral("Новый посетитель") },
        { Tr::Chinese, QStringLiteral("新访客") },
        { Tr::German, QStringLiteral("Neuer Besucher") },
        { Tr::French, QStringLiteral("Nouveau visiteur") },
        { Tr::Vietnamese, QStringLiteral("Khách truy cập mới") },
    };
    return m.text();
}

const QString& Msg::show()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show") },
        { Tr::Russian, QStringLiteral("Показать") },
        { Tr::Chinese, QStringLiteral("显示") },
        { Tr::German, QStringLiteral("Anzeigen") },
        { Tr::French, QStringLiteral("Afficher") },
        { Tr::Vietnamese, QStringLiteral("Hiển thị") },
    };
    return m.text();
}

// The colon is part of the text because it differs by language: Chinese uses the full-width form
// and French puts a space before it. A caller should not add its own.
const QString& Msg::ip_address()
{
    static const Tr m {
        { Tr::English, QStringLiteral("IP address:") },
        { Tr::Russian, QStringLiteral("IP-адрес:") },
        { Tr::Chinese, QStringLiteral("IP 地址：") },
        { Tr::German, QStringLiteral("IP-Adresse:") },
        { Tr::French, QStringLiteral("Adresse IP :") },
        { Tr::Vietnamese, QStringLiteral("Địa chỉ IP:") },
    };
    return m.text();
}

// The marker takes a number, as in "3 new visitors enter the site." The English, German and French
// wording is plural whatever the number, so it suits two or more. The Russian puts the number
// last, after a colon, so no noun has to agree with it.
const QString& Msg::new_visitors_enter_the_site()
{
    static const Tr m {
        { Tr::English, QStringLiteral("%1 new visitors enter the site.") },
        { Tr::Russian, QStringLiteral("Новых посетителей на сайте: %1.") },
        { Tr::Chinese, QStringLiteral("%1 位新访客进入网站。") },
        { Tr::German, QStringLiteral("%1 neue Besucher betreten die Website.") },
        { Tr::French, QStringLiteral("%1 nouveaux visiteurs arrivent sur le site.") },
        { Tr::Vietnamese, QStringLiteral("%1 khách truy cập mới vào trang web.") },
    };
    return m.text();
}

// Deliberately open-ended: the marker takes the operator's name, and the presence state has to
// follow the text. All variants are worded so that the state comes last.
const QString& Msg::operator_is_now()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator %1 is now") },
        { Tr::Russian, QStringLiteral("Оператор %1 теперь") },
        { Tr::Chinese, QStringLiteral("操作员 %1 现在") },
        { Tr::German, QStringLiteral("Operator %1 ist jetzt") },
        { Tr::French, QStringLiteral("L'agent %1 est maintenant") },
        { Tr::Vietnamese, QStringLiteral("Tổng đài viên %1 hiện") },
    };
    return m.text();
}

} // namespace corner_notifications_impl
