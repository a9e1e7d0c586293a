/*
 * Holds the visitor navigation view's texts in six languages. Each method keeps its own static Tr,
 * built on the first call and reused later, and returns what its text() gives. Nothing is shared
 * between the methods, so a new language needs a line in each of them.
 */
#include "visitor_navigations_view/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace visitor_navigations_view_impl {

// The table is static so that the returned reference can outlive the call; callers need not copy
// the text.
const QString& Msg::location()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Location") },
        { Tr::Russian, QStringLiteral("Расположение") },
        { Tr::Chinese, QStringLiteral("位置") },
        { Tr::German, QStringLiteral("Standort") },
        { Tr::French, QStringLiteral("Emplacement") },
        { Tr::Vietnamese, QStringLiteral("Vị trí") },
    };
    return m.text();
}

const QString& Msg::enter_time()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Enter Time") },
        { Tr::Russian, QStringLiteral("Время входа") },
        { Tr::Chinese, QStringLiteral("进入时间") },
        { Tr::German, QStringLiteral("Eintrittzeit") },
        { Tr::French, QStringLiteral("Heure d'entrée") },
        { Tr::Vietnamese, QStringLiteral("Thời gian vào") },
    };
    return m.text();
}

const QString& Msg::duration()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Duration") },
        { Tr::Russian, QStringLiteral("Длительность") },
        { Tr::Chinese, QStringLiteral("持续时间") },
        { Tr::German, QStringLiteral("Dauer") },
        { Tr::French, QStringLiteral("Durée") },
        { Tr::Vietnamese, QStringLiteral("Thời lượng") },
    };
    return m.text();
}

// The colon is part of each translation because its form differs: French puts a space before it
// and Chinese uses the full-width sign.
const QString& Msg::visited_pages()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visited pages:") },
        { Tr::Russian, QStringLiteral("Посещенные страницы:") },
        { Tr::Chinese, QStringLiteral("访问过的页面：") },
        { Tr::German, QStringLiteral("Besuchte Seiten:") },
        { Tr::French, QStringLiteral("Pages visitées :") },
        { Tr::Vietnamese, QStringLiteral("Các trang đã xem:") },
    };
    return m.text();
}

const QString& Msg::current_page()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Current page:") },
        { Tr::Russian, QStringLiteral("Текущая страница:") },
        { Tr::Chinese, QStringLiteral("当前页面：") },
        { Tr::German, QStringLiteral("Aktuelle Seite:") },
        { Tr::French, QStringLiteral("Page actuelle:") },
        { Tr::Vietnamese, QStringLiteral("Trang hiện tại:") },
    };
    return m.text();
}

// Each text ends in a space, so a time can be appended directly. Trimming a translation would run
// the two together.
const QString& Msg::entered_at()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Entered at ") },
        { Tr::Russian, QStringLiteral("Вход в ") },
        { Tr::Chinese, QStringLiteral("进入于 ") },
        { Tr::German, QStringLiteral("Betreten um ") },
        { Tr::French, QStringLiteral("Entré à ") },
        { Tr::Vietnamese, QStringLiteral("Đã vào lúc ") },
    };
    return m.text();
}

// Has no space at its end, unlike entered_at, so whoever joins it to more text must add one.
const QString& Msg::visited()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visited") },
        { Tr::Russian, QStringLiteral("Посещено") },
        { Tr::Chinese, QStringLiteral("访问了") },
        { Tr::German, QStringLiteral("Besuchte") },
        { Tr::French, QStringLiteral("Visité") },
        { Tr::Vietnamese, QStringLiteral("Đã xem") },
    };
    return m.text();
}

// A middle piece and not a whole phrase: "Seiten in" and "страниц за" expect a count before them
// and a time span after. The Chinese text has only the word for pages. It has no space at either
// end.
const QString& Msg::pages_in()
{
    static const Tr m {
        { Tr::English, QStringLiteral("pages in") },
        { Tr::Russian, QStringLiteral("страниц за") },
        { Tr::Chinese, QStringLiteral("页") },
        { Tr::German, QStringLiteral("Seiten in") },
        { Tr::French, QStringLiteral("pages en") },
        { Tr::Vietnamese, QStringLiteral("trang trong vòng") },
    };
    return m.text();
}

} // namespace visitor_navigations_view_impl
