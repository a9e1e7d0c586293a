/*
 * Supplies the texts of the map's menu and options page in six languages. Each method builds its
 * table on the first call and keeps it for the life of the process, with initialisation that C++
 * makes thread-safe. The methods return references, so the tables must stay static and not become
 * locals. A new language needs an entry in each table.
 */
#include "geo_location_map_view/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace geo_location_map_view_impl {

// The dots are part of each translation; the menu uses the text as it is and adds none.
const QString& Msg::options_ellipsis()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Options...") },
        { Tr::Russian, QStringLiteral("Настройки...") },
        { Tr::Chinese, QStringLiteral("选项...") },
        { Tr::German, QStringLiteral("Optionen...") },
        { Tr::French, QStringLiteral("Options...") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn...") },
    };
    return m.text();
}

// Serves as the title of the options page.
const QString& Msg::geo_location()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Geo-Location") },
        { Tr::Russian, QStringLiteral("Геолокация") },
        { Tr::Chinese, QStringLiteral("地理位置") },
        { Tr::German, QStringLiteral("Geo-Standort") },
        { Tr::French, QStringLiteral("Géolocalisation") },
        { Tr::Vietnamese, QStringLiteral("Vị trí địa lý") },
    };
    return m.text();
}

// Labels the check box that edits m_showClocksTimeZones.
const QString& Msg::show_clocks()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show clocks") },
        { Tr::Russian, QStringLiteral("Показывать часы") },
        { Tr::Chinese, QStringLiteral("显示时钟") },
        { Tr::German, QStringLiteral("Uhren anzeigen") },
        { Tr::French, QStringLiteral("Afficher les horloges") },
        { Tr::Vietnamese, QStringLiteral("Hiện đồng hồ") },
    };
    return m.text();
}

const QString& Msg::show_grid()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show grid") },
        { Tr::Russian, QStringLiteral("Показывать сетку") },
        { Tr::Chinese, QStringLiteral("显示网格") },
        { Tr::German, QStringLiteral("Gitternetz anzeigen") },
        { Tr::French, QStringLiteral("Afficher la grille") },
        { Tr::Vietnamese, QStringLiteral("Hiện lưới") },
    };
    return m.text();
}

// Labels the check box that edits m_showDayNightShadow, whose name differs from the wording shown
// to the user.
const QString& Msg::show_night_shadow()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show night shadow") },
        { Tr::Russian, QStringLiteral("Показывать ночную тень") },
        { Tr::Chinese, QStringLiteral("显示夜间阴影") },
        { Tr::German, QStringLiteral("Nachtschatten anzeigen") },
        { Tr::French, QStringLiteral("Afficher l'ombre de la nuit") },
        { Tr::Vietnamese, QStringLiteral("Hiện bóng đêm") },
    };
    return m.text();
}

const QString& Msg::colorize_time_zones()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Colorize time zones") },
        { Tr::Russian, QStringLiteral("Раскрашивать часовые пояса") },
        { Tr::Chinese, QStringLiteral("为时区着色") },
        { Tr::German, QStringLiteral("Zeitzonen einfärben") },
        { Tr::French, QStringLiteral("Colorer les fuseaux horaires") },
        { Tr::Vietnamese, QStringLiteral("Tô màu múi giờ") },
    };
    return m.text();
}

// First half of a line that continues with the spin box and seconds(), as in: Show "New Visitor"
// tool tip during 5 seconds. Each translation has to read well with the number after it, and the
// quotation marks belong to the text.
const QString& Msg::show_new_visitor_tool_tip_during()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"New Visitor\" tool tip during") },
        { Tr::Russian, QStringLiteral("Показывать подсказку \"Новый посетитель\" в течение") },
        { Tr::Chinese, QStringLiteral("显示\"新访客\"提示的时长") },
        { Tr::German, QStringLiteral("Hinweis \"Neuer Besucher\" anzeigen für") },
        { Tr::French, QStringLiteral("Afficher l'info-bulle \"Nouveau visiteur\" pendant") },
        { Tr::Vietnamese, QStringLiteral("Hiện chú thích \"Khách mới\" trong") },
    };
    return m.text();
}

// Second half of the line begun by show_new_visitor_tool_tip_during(). The label is created once
// and does not follow the number, so each language has a single form for the whole range of 1 to
// 999.
const QString& Msg::seconds()
{
    static const Tr m {
        { Tr::English, QStringLiteral("seconds") },
        { Tr::Russian, QStringLiteral("секунд") },
        { Tr::Chinese, QStringLiteral("秒") },
        { Tr::German, QStringLiteral("Sekunden") },
        { Tr::French, QStringLiteral("secondes") },
        { Tr::Vietnamese, QStringLiteral("giây") },
    };
    return m.text();
}

} // namespace geo_location_map_view_impl
