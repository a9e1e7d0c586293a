/*
 * Supplies the visitor list's interface texts in English, Russian, Chinese, German, French and
 * Vietnamese. Every function holds a static Tr table with one string per language and returns by
 * reference what its text() gives. The functions share no state and can be called in any order, as
 * each table is built on the first call of its own function. Some phrases recur, above all column
 * titles quoted inside the "Show ... column" labels; these are separate literals, so a changed
 * title has to be changed in both places.
 */
#include "visitor_list_view/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace visitor_list_view_impl {

// Column title that show_ip_address_column() repeats inside quotation marks in all six languages,
// so the two are to be edited together.
const QString& Msg::ip_address()
{
    // Static, so that the table is built once, on the first call, and outlives the call whose
    // result is a reference. C++ makes this first construction safe when several threads arrive
    // together. The same pattern serves the functions below.
    static const Tr m {
        { Tr::English, QStringLiteral("IP Address") },
        { Tr::Russian, QStringLiteral("IP-адрес") },
        { Tr::Chinese, QStringLiteral("IP 地址") },
        { Tr::German, QStringLiteral("IP-Adresse") },
        { Tr::French, QStringLiteral("Adresse IP") },
        { Tr::Vietnamese, QStringLiteral("Địa chỉ IP") },
    };
    // The caller gets a reference, not a copy. A widget or action that stores the string keeps the
    // wording it was given at that moment.
    return m.text();
}

// The words return in show_custom_fields_column(), in the same form for every language, since the
// quoted title is not inflected there.
const QString& Msg::custom_fields()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Custom Fields") },
        { Tr::Russian, QStringLiteral("Пользовательские поля") },
        { Tr::Chinese, QStringLiteral("自定义字段") },
        { Tr::German, QStringLiteral("Benutzerdefinierte Felder") },
        { Tr::French, QStringLiteral("Champs personnalisés") },
        { Tr::Vietnamese, QStringLiteral("Trường tùy chỉnh") },
    };
    return m.text();
}

// Title form, with a capital P in the English "Page" and no colon. current_page_colon() is the
// variant that introduces a value.
const QString& Msg::current_page()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Current Page") },
        { Tr::Russian, QStringLiteral("Текущая страница") },
        { Tr::Chinese, QStringLiteral("当前页面") },
        { Tr::German, QStringLiteral("Aktuelle Seite") },
        { Tr::French, QStringLiteral("Page actuelle") },
        { Tr::Vietnamese, QStringLiteral("Trang hiện tại") },
    };
    return m.text();
}

// German describes the term as "referring page" instead of borrowing the English word;
// show_referrer_column() and show_referrer_icon() follow that choice.
const QString& Msg::referrer()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Referrer") },
        { Tr::Russian, QStringLiteral("Источник перехода") },
        { Tr::Chinese, QStringLiteral("引荐来源") },
        { Tr::German, QStringLiteral("Verweisende Seite") },
        { Tr::French, QStringLiteral("Référent") },
        { Tr::Vietnamese, QStringLiteral("Nguồn giới thiệu") },
    };
    return m.text();
}

// English and German share the word "Browser" but keep separate entries, so that either can change
// without touching the other.
const QString& Msg::browser()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Browser") },
        { Tr::Russian, QStringLiteral("Браузер") },
        { Tr::Chinese, QStringLiteral("浏览器") },
        { Tr::German, QStringLiteral("Browser") },
        { Tr::French, QStringLiteral("Navigateur") },
        { Tr::Vietnamese, QStringLiteral("Trình duyệt") },
    };
    return m.text();
}

// English and Russian use an abbreviation, while the other languages spell the term out. A column
// sized for "OS" would be narrow for "Betriebssystem".
const QString& Msg::os()
{
    static const Tr m {
        { Tr::English, QStringLiteral("OS") },
        { Tr::Russian, QStringLiteral("ОС") },
        { Tr::Chinese, QStringLiteral("操作系统") },
        { Tr::German, QStringLiteral("Betriebssystem") },
        { Tr::French, QStringLiteral("Système") },
        { Tr::Vietnamese, QStringLiteral("Hệ điều hành") },
    };
    return m.text();
}

// German keeps the English term with a hyphen, the spelling of the HTTP header; the other
// languages translate it.
const QString& Msg::user_agent()
{
    static const Tr m {
        { Tr::English, QStringLiteral("User Agent") },
        { Tr::Russian, QStringLiteral("Агент пользователя") },
        { Tr::Chinese, QStringLiteral("用户代理") },
        { Tr::German, QStringLiteral("User-Agent") },
        { Tr::French, QStringLiteral("Agent utilisateur") },
        { Tr::Vietnamese, QStringLiteral("Tác nhân người dùng") },
    };
    return m.text();
}

// Text of the generalInfo action, which asks the table to show the details dialog on its
// GeneralInfo view.
const QString& Msg::general_info()
{
    static const Tr m {
        { Tr::English, QStringLiteral("General Info") },
        { Tr::Russian, QStringLiteral("Общая информация") },
        { Tr::Chinese, QStringLiteral("常规信息") },
        { Tr::German, QStringLiteral("Allgemeine Infos") },
        { Tr::French, QStringLiteral("Informations générales") },
        { Tr::Vietnamese, QStringLiteral("Thông tin chung") },
    };
    return m.text();
}

// Text of the navigations action. Chinese, German and Vietnamese say "browsing history" or "page
// history", since a literal "navigation" would suggest a menu.
const QString& Msg::navigations()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Navigations") },
        { Tr::Russian, QStringLiteral("Навигация") },
        { Tr::Chinese, QStringLiteral("浏览记录") },
        { Tr::German, QStringLiteral("Seitenverlauf") },
        { Tr::French, QStringLiteral("Navigation") },
        { Tr::Vietnamese, QStringLiteral("Lịch sử duyệt") },
    };
    return m.text();
}

// Russian uses the imperfective verb for "show" here and in the other show labels, which suits a
// lasting setting. One-time commands such as hide_column() take the perfective.
const QString& Msg::show_tool_bar()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show tool bar") },
        { Tr::Russian, QStringLiteral("Показывать панель инструментов") },
        { Tr::Chinese, QStringLiteral("显示工具栏") },
        { Tr::German, QStringLiteral("Symbolleiste anzeigen") },
        { Tr::French, QStringLiteral("Afficher la barre d'outils") },
        { Tr::Vietnamese, QStringLiteral("Hiện thanh công cụ") },
    };
    return m.text();
}

// The condition has two parts, "only" and "currently", and both are kept in each language;
// Vietnamese expresses the second with its progressive marker. Dropping either would change what
// the option promises.
const QString& Msg::show_only_visitors_who_are_currently_in_chat()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show only visitors who are currently in chat") },
        { Tr::Russian, QStringLiteral("Показывать только посетителей, которые сейчас в чате") },
        { Tr::Chinese, QStringLiteral("仅显示当前正在聊天的访客") },
        { Tr::German, QStringLiteral("Nur Besucher anzeigen, die gerade chatten") },
        { Tr::French, QStringLiteral("Afficher uniquement les visiteurs actuellement en chat") },
        { Tr::Vietnamese, QStringLiteral("Chỉ hiện khách đang trò chuyện") },
    };
    return m.text();
}

// A full sentence and not a phrase joined with general_info(), because Russian needs the
// accusative there and the article and word order differ between languages.
const QString& Msg::show_visitors_general_info_in_tooltip()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show visitor's general info in tooltip") },
        { Tr::Russian, QStringLiteral("Показывать общую информацию о посетителе во всплывающей подсказке") },
        { Tr::Chinese, QStringLiteral("在工具提示中显示访客的常规信息") },
        { Tr::German, QStringLiteral("Allgemeine Infos des Besuchers im Tooltip anzeigen") },
        { Tr::French, QStringLiteral("Afficher les informations générales du visiteur dans l'infobulle") },
        { Tr::Vietnamese, QStringLiteral("Hiện thông tin chung của khách trong chú giải") },
    };
    return m.text();
}

// Quotation marks follow each language: escaped straight ones in English and Vietnamese,
// guillemets in Russian and, with inner spaces, in French, low-high marks in German, curly ones in
// Chinese. The other column labels keep to this scheme.
const QString& Msg::show_location_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Location\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Местоположение»") },
        { Tr::Chinese, QStringLiteral("显示“位置”列") },
        { Tr::German, QStringLiteral("Spalte „Standort“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Emplacement »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Vị trí\"") },
    };
    return m.text();
}

// The flag has a label of its own, apart from show_country_name(), so that the two can be offered
// as separate choices.
const QString& Msg::show_country_flag()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show country flag") },
        { Tr::Russian, QStringLiteral("Показывать флаг страны") },
        { Tr::Chinese, QStringLiteral("显示国旗") },
        { Tr::German, QStringLiteral("Landesflagge anzeigen") },
        { Tr::French, QStringLiteral("Afficher le drapeau du pays") },
        { Tr::Vietnamese, QStringLiteral("Hiện quốc kỳ") },
    };
    return m.text();
}

// The Chinese text says "country/region name", the wider wording customary in Chinese interfaces.
// German uses the accusative "Ländernamen", so the noun cannot be reused as a title unchanged.
const QString& Msg::show_country_name()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show country name") },
        { Tr::Russian, QStringLiteral("Показывать название страны") },
        { Tr::Chinese, QStringLiteral("显示国家/地区名称") },
        { Tr::German, QStringLiteral("Ländernamen anzeigen") },
        { Tr::French, QStringLiteral("Afficher le nom du pays") },
        { Tr::Vietnamese, QStringLiteral("Hiện tên quốc gia") },
    };
    return m.text();
}

// Names the part of a country, a level between show_country_name() and show_city(). The label says
// nothing of columns, unlike show_location_column().
const QString& Msg::show_region()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show region") },
        { Tr::Russian, QStringLiteral("Показывать регион") },
        { Tr::Chinese, QStringLiteral("显示地区") },
        { Tr::German, QStringLiteral("Region anzeigen") },
        { Tr::French, QStringLiteral("Afficher la région") },
        { Tr::Vietnamese, QStringLiteral("Hiện vùng") },
    };
    return m.text();
}

// Short labels such as this one carry no quotation marks, because they name a piece of data and
// not a column title.
const QString& Msg::show_city()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show city") },
        { Tr::Russian, QStringLiteral("Показывать город") },
        { Tr::Chinese, QStringLiteral("显示城市") },
        { Tr::German, QStringLiteral("Stadt anzeigen") },
        { Tr::French, QStringLiteral("Afficher la ville") },
        { Tr::Vietnamese, QStringLiteral("Hiện thành phố") },
    };
    return m.text();
}

// Only English uses the American term "zip code". The translations use the general word for a
// postal code, so they also fit visitors from other countries.
const QString& Msg::show_zip_code()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show zip code") },
        { Tr::Russian, QStringLiteral("Показывать почтовый индекс") },
        { Tr::Chinese, QStringLiteral("显示邮政编码") },
        { Tr::German, QStringLiteral("Postleitzahl anzeigen") },
        { Tr::French, QStringLiteral("Afficher le code postal") },
        { Tr::Vietnamese, QStringLiteral("Hiện mã bưu chính") },
    };
    return m.text();
}

// Vietnamese uses the long form "Khách truy cập" for this heading, while the longer sentences in
// this table set shorten it to "khách".
const QString& Msg::visitors()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitors") },
        { Tr::Russian, QStringLiteral("Посетители") },
        { Tr::Chinese, QStringLiteral("访客") },
        { Tr::German, QStringLiteral("Besucher") },
        { Tr::French, QStringLiteral("Visiteurs") },
        { Tr::Vietnamese, QStringLiteral("Khách truy cập") },
    };
    return m.text();
}

// The quoted title equals local_time() in all six languages; a new wording there has to be
// repeated here.
const QString& Msg::show_local_time_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Local Time\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Местное время»") },
        { Tr::Chinese, QStringLiteral("显示“当地时间”列") },
        { Tr::German, QStringLiteral("Spalte „Ortszeit“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Heure locale »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Giờ địa phương\"") },
    };
    return m.text();
}

// Holds ip_address() as its quoted part. In German the noun "Spalte" comes first and the verb
// last, so a fixed prefix plus title would not work.
const QString& Msg::show_ip_address_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"IP Address\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «IP-адрес»") },
        { Tr::Chinese, QStringLiteral("显示“IP 地址”列") },
        { Tr::German, QStringLiteral("Spalte „IP-Adresse“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Adresse IP »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Địa chỉ IP\"") },
    };
    return m.text();
}

// Quotes the text of host(). The technical term is borrowed in Russian and translated in Chinese,
// French and Vietnamese.
const QString& Msg::show_host_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Host\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Хост»") },
        { Tr::Chinese, QStringLiteral("显示“主机”列") },
        { Tr::German, QStringLiteral("Spalte „Host“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Hôte »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Máy chủ\"") },
    };
    return m.text();
}

// The function name mentions only the ISP, but the label covers the company as well, exactly as
// isp() does. The slash with a blank on either side is the same in both functions.
const QString& Msg::show_isp_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"ISP / Company\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Провайдер / Компания»") },
        { Tr::Chinese, QStringLiteral("显示“ISP / 公司”列") },
        { Tr::German, QStringLiteral("Spalte „ISP / Firma“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « FAI / Société »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"ISP / Công ty\"") },
    };
    return m.text();
}

// Quotes "Chat Status", which is longer than the "Chat" of chat(). The label therefore cannot be
// put together from that function's text.
const QString& Msg::show_chat_status_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Chat Status\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Состояние чата»") },
        { Tr::Chinese, QStringLiteral("显示“聊天状态”列") },
        { Tr::German, QStringLiteral("Spalte „Chatstatus“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « État du chat »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Trạng thái trò chuyện\"") },
    };
    return m.text();
}

// Forms a pair with show_chat_status_text(): the sentences differ in the word for icon or text, so
// a new term for the status belongs in both.
const QString& Msg::show_chat_status_icon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show chat status icon") },
        { Tr::Russian, QStringLiteral("Показывать значок состояния чата") },
        { Tr::Chinese, QStringLiteral("显示聊天状态图标") },
        { Tr::German, QStringLiteral("Chatstatus-Symbol anzeigen") },
        { Tr::French, QStringLiteral("Afficher l'icône d'état du chat") },
        { Tr::Vietnamese, QStringLiteral("Hiện biểu tượng trạng thái trò chuyện") },
    };
    return m.text();
}

// The counterpart of show_chat_status_icon(). The two texts are separate so that icon and wording
// can be labelled as independent choices.
const QString& Msg::show_chat_status_text()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show chat status text") },
        { Tr::Russian, QStringLiteral("Показывать текст состояния чата") },
        { Tr::Chinese, QStringLiteral("显示聊天状态文本") },
        { Tr::German, QStringLiteral("Chatstatus-Text anzeigen") },
        { Tr::French, QStringLiteral("Afficher le texte d'état du chat") },
        { Tr::Vietnamese, QStringLiteral("Hiện văn bản trạng thái trò chuyện") },
    };
    return m.text();
}

// "Hits" means page views here, and the translations say so: the French reads "Pages vues". The
// quoted word is that of hits().
const QString& Msg::show_hits_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Hits\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Просмотры»") },
        { Tr::Chinese, QStringLiteral("显示“浏览次数”列") },
        { Tr::German, QStringLiteral("Spalte „Aufrufe“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Pages vues »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Lượt xem\"") },
    };
    return m.text();
}

// Quotes duration() word for word. The label does not say what is being timed, so a translator
// should keep it as general as the title.
const QString& Msg::show_duration_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Duration\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Длительность»") },
        { Tr::Chinese, QStringLiteral("显示“时长”列") },
        { Tr::German, QStringLiteral("Spalte „Dauer“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Durée »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Thời lượng\"") },
    };
    return m.text();
}

// Quotes current_page(), capitals included, and not the sentence-case variant of
// current_page_colon().
const QString& Msg::show_current_page_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Current Page\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Текущая страница»") },
        { Tr::Chinese, QStringLiteral("显示“当前页面”列") },
        { Tr::German, QStringLiteral("Spalte „Aktuelle Seite“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Page actuelle »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Trang hiện tại\"") },
    };
    return m.text();
}

// One of three labels about how a page URL is displayed. This one speaks of the complete URL, the
// next two of leaving parts out.
const QString& Msg::show_full_page_url()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show full page URL") },
        { Tr::Russian, QStringLiteral("Показывать полный URL страницы") },
        { Tr::Chinese, QStringLiteral("显示完整页面网址") },
        { Tr::German, QStringLiteral("Vollständige Seiten-URL anzeigen") },
        { Tr::French, QStringLiteral("Afficher l'URL complète de la page") },
        { Tr::Vietnamese, QStringLiteral("Hiện URL đầy đủ của trang") },
    };
    return m.text();
}

// Both schemes are spelled out in every translation, so the user sees that either prefix is meant.
// The "//" stands inside a string literal and so starts no comment. Chinese uses full-width
// brackets.
const QString& Msg::remove_protocol_from_page_url()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Remove protocol (http:// or https://) from page URL") },
        { Tr::Russian, QStringLiteral("Убирать протокол (http:// или https://) из URL страницы") },
        { Tr::Chinese, QStringLiteral("从页面网址中去掉协议（http:// 或 https://）") },
        { Tr::German, QStringLiteral("Protokoll (http:// oder https://) aus der Seiten-URL entfernen") },
        { Tr::French, QStringLiteral("Retirer le protocole (http:// ou https://) de l'URL de la page") },
        { Tr::Vietnamese, QStringLiteral("Bỏ giao thức (http:// hoặc https://) khỏi URL trang") },
    };
    return m.text();
}

// Goes one step further than remove_protocol_from_page_url(): with the host gone as well, what is
// left of a URL begins at its path. The word for host is the one used by host().
const QString& Msg::remove_protocol_and_host_from_page_url()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Remove protocol and host from page URL") },
        { Tr::Russian, QStringLiteral("Убирать протокол и хост из URL страницы") },
        { Tr::Chinese, QStringLiteral("从页面网址中去掉协议和主机") },
        { Tr::German, QStringLiteral("Protokoll und Host aus der Seiten-URL entfernen") },
        { Tr::French, QStringLiteral("Retirer le protocole et l'hôte de l'URL de la page") },
        { Tr::Vietnamese, QStringLiteral("Bỏ giao thức và máy chủ khỏi URL trang") },
    };
    return m.text();
}

// The title in quotation marks is that of custom_fields(). German makes this one of the longer
// column labels, which matters for the width of a layout.
const QString& Msg::show_custom_fields_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Custom Fields\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Пользовательские поля»") },
        { Tr::Chinese, QStringLiteral("显示“自定义字段”列") },
        { Tr::German, QStringLiteral("Spalte „Benutzerdefinierte Felder“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Champs personnalisés »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Trường tùy chỉnh\"") },
    };
    return m.text();
}

// Quotes referrer() unchanged. Inside quotation marks the title stays in its basic form, which is
// why Russian and German need no case ending here.
const QString& Msg::show_referrer_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Referrer\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Источник перехода»") },
        { Tr::Chinese, QStringLiteral("显示“引荐来源”列") },
        { Tr::German, QStringLiteral("Spalte „Verweisende Seite“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Référent »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Nguồn giới thiệu\"") },
    };
    return m.text();
}

// Without quotation marks the noun is inflected: Russian and German put it in the genitive.
// Inserting the text of referrer() would give wrong grammar.
const QString& Msg::show_referrer_icon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show referrer icon") },
        { Tr::Russian, QStringLiteral("Показывать значок источника перехода") },
        { Tr::Chinese, QStringLiteral("显示引荐来源图标") },
        { Tr::German, QStringLiteral("Symbol der verweisenden Seite anzeigen") },
        { Tr::French, QStringLiteral("Afficher l'icône du référent") },
        { Tr::Vietnamese, QStringLiteral("Hiện biểu tượng nguồn giới thiệu") },
    };
    return m.text();
}

// The label does not say where the phrase is taken from. German and Chinese speak of a search
// term, the usual expression in those languages.
const QString& Msg::extract_search_phrase()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Extract search phrase") },
        { Tr::Russian, QStringLiteral("Извлекать поисковую фразу") },
        { Tr::Chinese, QStringLiteral("提取搜索词") },
        { Tr::German, QStringLiteral("Suchbegriff extrahieren") },
        { Tr::French, QStringLiteral("Extraire l'expression de recherche") },
        { Tr::Vietnamese, QStringLiteral("Trích xuất cụm từ tìm kiếm") },
    };
    return m.text();
}

// The quoted word is browser(). French and Vietnamese show their own word for it, the same as in
// show_browser_icon() and show_browser_name().
const QString& Msg::show_browser_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Browser\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Браузер»") },
        { Tr::Chinese, QStringLiteral("显示“浏览器”列") },
        { Tr::German, QStringLiteral("Spalte „Browser“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Navigateur »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Trình duyệt\"") },
    };
    return m.text();
}

// Matches show_browser_name() except for the word for icon. German joins the nouns with a hyphen,
// which keeps the borrowed word readable.
const QString& Msg::show_browser_icon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show browser icon") },
        { Tr::Russian, QStringLiteral("Показывать значок браузера") },
        { Tr::Chinese, QStringLiteral("显示浏览器图标") },
        { Tr::German, QStringLiteral("Browser-Symbol anzeigen") },
        { Tr::French, QStringLiteral("Afficher l'icône du navigateur") },
        { Tr::Vietnamese, QStringLiteral("Hiện biểu tượng trình duyệt") },
    };
    return m.text();
}

// German has "Browsernamen", the accusative that "anzeigen" requires; the final n is not a plural
// here.
const QString& Msg::show_browser_name()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show browser name") },
        { Tr::Russian, QStringLiteral("Показывать название браузера") },
        { Tr::Chinese, QStringLiteral("显示浏览器名称") },
        { Tr::German, QStringLiteral("Browsernamen anzeigen") },
        { Tr::French, QStringLiteral("Afficher le nom du navigateur") },
        { Tr::Vietnamese, QStringLiteral("Hiện tên trình duyệt") },
    };
    return m.text();
}

// Quotes os(), so English and Russian stay short, while German, Chinese and Vietnamese show the
// full term.
const QString& Msg::show_os_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"OS\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «ОС»") },
        { Tr::Chinese, QStringLiteral("显示“操作系统”列") },
        { Tr::German, QStringLiteral("Spalte „Betriebssystem“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Système »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Hệ điều hành\"") },
    };
    return m.text();
}

// Outside quotation marks French says "du système", with the article merged into the preposition,
// so os() could not be inserted as it stands.
const QString& Msg::show_os_icon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show OS icon") },
        { Tr::Russian, QStringLiteral("Показывать значок ОС") },
        { Tr::Chinese, QStringLiteral("显示操作系统图标") },
        { Tr::German, QStringLiteral("Betriebssystem-Symbol anzeigen") },
        { Tr::French, QStringLiteral("Afficher l'icône du système") },
        { Tr::Vietnamese, QStringLiteral("Hiện biểu tượng hệ điều hành") },
    };
    return m.text();
}

// German turns the phrase round to "name of the operating system" instead of forming a long
// compound, as the browser label does with its shorter noun.
const QString& Msg::show_os_name()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show OS name") },
        { Tr::Russian, QStringLiteral("Показывать название ОС") },
        { Tr::Chinese, QStringLiteral("显示操作系统名称") },
        { Tr::German, QStringLiteral("Namen des Betriebssystems anzeigen") },
        { Tr::French, QStringLiteral("Afficher le nom du système") },
        { Tr::Vietnamese, QStringLiteral("Hiện tên hệ điều hành") },
    };
    return m.text();
}

// Quotes user_agent(). The browser and OS columns also have icon and name labels, but this column
// has just this one.
const QString& Msg::show_user_agent_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"User Agent\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Агент пользователя»") },
        { Tr::Chinese, QStringLiteral("显示“用户代理”列") },
        { Tr::German, QStringLiteral("Spalte „User-Agent“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Agent utilisateur »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột \"Tác nhân người dùng\"") },
    };
    return m.text();
}

// Stands alone as a heading. Russian uses a plural adjective, customary for a group of settings,
// so the word does not fit in front of a singular noun.
const QString& Msg::general()
{
    static const Tr m {
        { Tr::English, QStringLiteral("General") },
        { Tr::Russian, QStringLiteral("Общие") },
        { Tr::Chinese, QStringLiteral("常规") },
        { Tr::German, QStringLiteral("Allgemein") },
        { Tr::French, QStringLiteral("Général") },
        { Tr::Vietnamese, QStringLiteral("Chung") },
    };
    return m.text();
}

// Title quoted by show_local_time_column(). German has the single word "Ortszeit", which means the
// time at a place.
const QString& Msg::local_time()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Local Time") },
        { Tr::Russian, QStringLiteral("Местное время") },
        { Tr::Chinese, QStringLiteral("当地时间") },
        { Tr::German, QStringLiteral("Ortszeit") },
        { Tr::French, QStringLiteral("Heure locale") },
        { Tr::Vietnamese, QStringLiteral("Giờ địa phương") },
    };
    return m.text();
}

// English and German coincide. French writes the circumflex, and this source holds such letters
// directly, so the file has to stay in an encoding that the compiler reads as UTF-8.
const QString& Msg::host()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Host") },
        { Tr::Russian, QStringLiteral("Хост") },
        { Tr::Chinese, QStringLiteral("主机") },
        { Tr::German, QStringLiteral("Host") },
        { Tr::French, QStringLiteral("Hôte") },
        { Tr::Vietnamese, QStringLiteral("Máy chủ") },
    };
    return m.text();
}

// French replaces the abbreviation by its own, "FAI", and Russian uses a word for provider,
// whereas Chinese, German and Vietnamese keep "ISP".
const QString& Msg::isp()
{
    static const Tr m {
        { Tr::English, QStringLiteral("ISP / Company") },
        { Tr::Russian, QStringLiteral("Провайдер / Компания") },
        { Tr::Chinese, QStringLiteral("ISP / 公司") },
        { Tr::German, QStringLiteral("ISP / Firma") },
        { Tr::French, QStringLiteral("FAI / Société") },
        { Tr::Vietnamese, QStringLiteral("ISP / Công ty") },
    };
    return m.text();
}

// English, German and French are identical, and Russian spells the same word in Cyrillic. Only
// Chinese and Vietnamese use a native expression.
const QString& Msg::chat()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Chat") },
        { Tr::Russian, QStringLiteral("Чат") },
        { Tr::Chinese, QStringLiteral("聊天") },
        { Tr::German, QStringLiteral("Chat") },
        { Tr::French, QStringLiteral("Chat") },
        { Tr::Vietnamese, QStringLiteral("Trò chuyện") },
    };
    return m.text();
}

// The translations say "views", not a literal "hits", which could be taken for search results.
// show_hits_column() quotes the same words.
const QString& Msg::hits()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Hits") },
        { Tr::Russian, QStringLiteral("Просмотры") },
        { Tr::Chinese, QStringLiteral("浏览次数") },
        { Tr::German, QStringLiteral("Aufrufe") },
        { Tr::French, QStringLiteral("Pages vues") },
        { Tr::Vietnamese, QStringLiteral("Lượt xem") },
    };
    return m.text();
}

// A bare noun with no unit, so the title makes no promise about how the time is formatted.
// show_duration_column() quotes it.
const QString& Msg::duration()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Duration") },
        { Tr::Russian, QStringLiteral("Длительность") },
        { Tr::Chinese, QStringLiteral("时长") },
        { Tr::German, QStringLiteral("Dauer") },
        { Tr::French, QStringLiteral("Durée") },
        { Tr::Vietnamese, QStringLiteral("Thời lượng") },
    };
    return m.text();
}

// English strings the nouns together. Russian, German and French put a colon after the list's
// columns and then name options and visibility, as a literal chain of genitives would be hard to
// read.
const QString& Msg::visitor_list_columns_options_and_visibility()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitor List Columns Options and Visibility") },
        { Tr::Russian, QStringLiteral("Столбцы списка посетителей: параметры и видимость") },
        { Tr::Chinese, QStringLiteral("访客列表各列的选项和可见性") },
        { Tr::German, QStringLiteral("Spalten der Besucherliste: Optionen und Sichtbarkeit") },
        { Tr::French, QStringLiteral("Colonnes de la liste des visiteurs : options et visibilité") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn và hiển thị các cột danh sách khách") },
    };
    return m.text();
}

// A pattern and not a finished text: the caller replaces %1, for instance with QString::arg().
// With hits() the English result is "Hits Column" and the German one is "Spalte „Aufrufe“". A
// translation that lost its %1 would drop the title.
const QString& Msg::column_name()
{
    static const Tr m {
        { Tr::English, QStringLiteral("%1 Column") },
        { Tr::Russian, QStringLiteral("Столбец «%1»") },
        { Tr::Chinese, QStringLiteral("“%1”列") },
        { Tr::German, QStringLiteral("Spalte „%1“") },
        { Tr::French, QStringLiteral("Colonne « %1 »") },
        { Tr::Vietnamese, QStringLiteral("Cột \"%1\"") },
    };
    // Returned with %1 still in place. Since the result is a const reference, arg() yields a new
    // string and the shared pattern stays usable for the next column.
    return m.text();
}

// Heading form in title case. show_tool_bar() uses the same noun within a sentence, where English
// writes it in lower case.
const QString& Msg::tool_bar()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Tool Bar") },
        { Tr::Russian, QStringLiteral("Панель инструментов") },
        { Tr::Chinese, QStringLiteral("工具栏") },
        { Tr::German, QStringLiteral("Symbolleiste") },
        { Tr::French, QStringLiteral("Barre d'outils") },
        { Tr::Vietnamese, QStringLiteral("Thanh công cụ") },
    };
    return m.text();
}

// Text of the copyText action, which puts the current cell's display text on the clipboard, so the
// user gets the cell as it is shown.
const QString& Msg::copy_text()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy Text") },
        { Tr::Russian, QStringLiteral("Копировать текст") },
        { Tr::Chinese, QStringLiteral("复制文本") },
        { Tr::German, QStringLiteral("Text kopieren") },
        { Tr::French, QStringLiteral("Copier le texte") },
        { Tr::Vietnamese, QStringLiteral("Sao chép văn bản") },
    };
    return m.text();
}

// Differs from copy_text() in what is copied: the action takes the cell's URL role, which need not
// equal the visible text. The menu adds it for link columns only.
const QString& Msg::copy_link_location()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy Link Location") },
        { Tr::Russian, QStringLiteral("Копировать адрес ссылки") },
        { Tr::Chinese, QStringLiteral("复制链接地址") },
        { Tr::German, QStringLiteral("Linkadresse kopieren") },
        { Tr::French, QStringLiteral("Copier l'adresse du lien") },
        { Tr::Vietnamese, QStringLiteral("Sao chép địa chỉ liên kết") },
    };
    return m.text();
}

// Names the default browser because the action hands the cell's URL to openWebLink() and does not
// show the page in the table. It appears beside copy_link_location() for link columns.
const QString& Msg::open_link_in_default_browser()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Open Link in Default Browser") },
        { Tr::Russian, QStringLiteral("Открыть ссылку в браузере по умолчанию") },
        { Tr::Chinese, QStringLiteral("在默认浏览器中打开链接") },
        { Tr::German, QStringLiteral("Link im Standardbrowser öffnen") },
        { Tr::French, QStringLiteral("Ouvrir le lien dans le navigateur par défaut") },
        { Tr::Vietnamese, QStringLiteral("Mở liên kết trong trình duyệt mặc định") },
    };
    return m.text();
}

// Text of the action that creates a proactive room for the current visitor. The action is disabled
// when there is no visitor or the model does not allow the invitation.
const QString& Msg::proactive_chat()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Proactive Chat") },
        { Tr::Russian, QStringLiteral("Проактивный чат") },
        { Tr::Chinese, QStringLiteral("主动聊天") },
        { Tr::German, QStringLiteral("Proaktiver Chat") },
        { Tr::French, QStringLiteral("Chat proactif") },
        { Tr::Vietnamese, QStringLiteral("Trò chuyện chủ động") },
    };
    return m.text();
}

// Serves twice: as the text of the find action and as the window title of FindDialog. The three
// dots are plain full stops in every language and signal that a dialog follows.
const QString& Msg::find_ellipsis()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Find...") },
        { Tr::Russian, QStringLiteral("Найти...") },
        { Tr::Chinese, QStringLiteral("查找...") },
        { Tr::German, QStringLiteral("Suchen...") },
        { Tr::French, QStringLiteral("Rechercher...") },
        { Tr::Vietnamese, QStringLiteral("Tìm...") },
    };
    return m.text();
}

// A menu shows this or descending_order(), not both, so the two have to be understandable alone.
// Russian and German leave out the noun for order.
const QString& Msg::ascending_order()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Ascending Order") },
        { Tr::Russian, QStringLiteral("По возрастанию") },
        { Tr::Chinese, QStringLiteral("升序") },
        { Tr::German, QStringLiteral("Aufsteigend") },
        { Tr::French, QStringLiteral("Ordre croissant") },
        { Tr::Vietnamese, QStringLiteral("Thứ tự tăng dần") },
    };
    return m.text();
}

// Offered for a column that is already sorted ascending. Its form mirrors ascending_order() in
// each language, so the menu item changes by one word.
const QString& Msg::descending_order()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Descending Order") },
        { Tr::Russian, QStringLiteral("По убыванию") },
        { Tr::Chinese, QStringLiteral("降序") },
        { Tr::German, QStringLiteral("Absteigend") },
        { Tr::French, QStringLiteral("Ordre décroissant") },
        { Tr::Vietnamese, QStringLiteral("Thứ tự giảm dần") },
    };
    return m.text();
}

// Applies to the one column the menu was opened on, hence the singular. Russian, Chinese and
// German mention the width, which makes clear that the rows keep their height.
const QString& Msg::resize_column_to_contents()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Resize Column to Contents") },
        { Tr::Russian, QStringLiteral("Подогнать ширину столбца по содержимому") },
        { Tr::Chinese, QStringLiteral("按内容调整列宽") },
        { Tr::German, QStringLiteral("Spaltenbreite an Inhalt anpassen") },
        { Tr::French, QStringLiteral("Ajuster la colonne au contenu") },
        { Tr::Vietnamese, QStringLiteral("Điều chỉnh cột theo nội dung") },
    };
    return m.text();
}

// A one-time command, so Russian uses the perfective verb. The reverse direction is worded by the
// show column labels, which describe a setting.
const QString& Msg::hide_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Hide Column") },
        { Tr::Russian, QStringLiteral("Скрыть столбец") },
        { Tr::Chinese, QStringLiteral("隐藏列") },
        { Tr::German, QStringLiteral("Spalte ausblenden") },
        { Tr::French, QStringLiteral("Masquer la colonne") },
        { Tr::Vietnamese, QStringLiteral("Ẩn cột") },
    };
    return m.text();
}

// English and French bracket the plural ending, so the text fits one operator as well as several.
// Russian, German and Vietnamese get by without brackets, and Chinese nouns carry no number.
const QString& Msg::other_operators()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Other operator(s)") },
        { Tr::Russian, QStringLiteral("Другие операторы") },
        { Tr::Chinese, QStringLiteral("其他客服") },
        { Tr::German, QStringLiteral("Andere Operatoren") },
        { Tr::French, QStringLiteral("Autre(s) opérateur(s)") },
        { Tr::Vietnamese, QStringLiteral("Nhân viên khác") },
    };
    return m.text();
}

// English and Vietnamese speak of a room, while Russian, Chinese, German and French say "my chat".
// The two notions mean the same thing to the user here, so the difference is one of wording only.
const QString& Msg::my_room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("My room") },
        { Tr::Russian, QStringLiteral("Мой чат") },
        { Tr::Chinese, QStringLiteral("我的聊天") },
        { Tr::German, QStringLiteral("Mein Chat") },
        { Tr::French, QStringLiteral("Mon chat") },
        { Tr::Vietnamese, QStringLiteral("Phòng của tôi") },
    };
    return m.text();
}

// Means the start page of a web site. German says "Startseite", which keeps it apart from the
// current page named by current_page().
const QString& Msg::home_page()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Home Page") },
        { Tr::Russian, QStringLiteral("Главная страница") },
        { Tr::Chinese, QStringLiteral("首页") },
        { Tr::German, QStringLiteral("Startseite") },
        { Tr::French, QStringLiteral("Page d'accueil") },
        { Tr::Vietnamese, QStringLiteral("Trang chủ") },
    };
    return m.text();
}

// The colon belongs to the text, so a caller must not add another. Chinese has the full-width
// colon, and French puts a blank before it, which a colon appended in code would miss.
const QString& Msg::current_page_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Current page:") },
        { Tr::Russian, QStringLiteral("Текущая страница:") },
        { Tr::Chinese, QStringLiteral("当前页面：") },
        { Tr::German, QStringLiteral("Aktuelle Seite:") },
        { Tr::French, QStringLiteral("Page actuelle :") },
        { Tr::Vietnamese, QStringLiteral("Trang hiện tại:") },
    };
    return m.text();
}

// Follows the punctuation of current_page_colon() and introduces a plural: the caller can list
// several pages after it. German says "last pages", its usual phrase for recent ones.
const QString& Msg::recent_pages_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Recent pages:") },
        { Tr::Russian, QStringLiteral("Недавние страницы:") },
        { Tr::Chinese, QStringLiteral("最近的页面：") },
        { Tr::German, QStringLiteral("Letzte Seiten:") },
        { Tr::French, QStringLiteral("Pages récentes :") },
        { Tr::Vietnamese, QStringLiteral("Các trang gần đây:") },
    };
    return m.text();
}

// Longer than general_info() because it names the visitor too. It can therefore stand where
// nothing else says whose information is shown.
const QString& Msg::visitor_general_info()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitor General Info") },
        { Tr::Russian, QStringLiteral("Общая информация о посетителе") },
        { Tr::Chinese, QStringLiteral("访客常规信息") },
        { Tr::German, QStringLiteral("Allgemeine Infos zum Besucher") },
        { Tr::French, QStringLiteral("Informations générales du visiteur") },
        { Tr::Vietnamese, QStringLiteral("Thông tin chung về khách") },
    };
    return m.text();
}

// Contains the term of proactive_chat() with the word for invitation. Russian, German and French
// inflect or join it with a preposition, so it has its own table.
const QString& Msg::proactive_chat_invitation()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Proactive Chat Invitation") },
        { Tr::Russian, QStringLiteral("Приглашение в проактивный чат") },
        { Tr::Chinese, QStringLiteral("主动聊天邀请") },
        { Tr::German, QStringLiteral("Einladung zum proaktiven Chat") },
        { Tr::French, QStringLiteral("Invitation au chat proactif") },
        { Tr::Vietnamese, QStringLiteral("Lời mời trò chuyện chủ động") },
    };
    return m.text();
}

// The same verb as find_ellipsis() without the dots, because the button acts at once. FindDialog
// adds blanks on both sides of it, so none belong in the translations.
const QString& Msg::find()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Find") },
        { Tr::Russian, QStringLiteral("Найти") },
        { Tr::Chinese, QStringLiteral("查找") },
        { Tr::German, QStringLiteral("Suchen") },
        { Tr::French, QStringLiteral("Rechercher") },
        { Tr::Vietnamese, QStringLiteral("Tìm") },
    };
    return m.text();
}

// Text of an action separate from unfreeze_the_list(). The menu chooses between the two by the
// table's state, so neither text has to describe that state.
const QString& Msg::freeze_the_list()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Freeze the list") },
        { Tr::Russian, QStringLiteral("Заморозить список") },
        { Tr::Chinese, QStringLiteral("冻结列表") },
        { Tr::German, QStringLiteral("Liste einfrieren") },
        { Tr::French, QStringLiteral("Figer la liste") },
        { Tr::Vietnamese, QStringLiteral("Đóng băng danh sách") },
    };
    return m.text();
}

// German and French say "release" instead of negating the verb for freezing, since a literal
// opposite would suggest melting or thawing. Russian and Chinese do use the word for thawing.
const QString& Msg::unfreeze_the_list()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Unfreeze the list") },
        { Tr::Russian, QStringLiteral("Разморозить список") },
        { Tr::Chinese, QStringLiteral("解冻列表") },
        { Tr::German, QStringLiteral("Liste wieder freigeben") },
        { Tr::French, QStringLiteral("Libérer la liste") },
        { Tr::Vietnamese, QStringLiteral("Bỏ đóng băng danh sách") },
    };
    return m.text();
}

// Label of the check box in FindDialog, phrased for its checked state. German and French word it
// as an instruction, "respect the case", where English has an adjective.
const QString& Msg::case_sensitive()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Case sensitive") },
        { Tr::Russian, QStringLiteral("С учётом регистра") },
        { Tr::Chinese, QStringLiteral("区分大小写") },
        { Tr::German, QStringLiteral("Groß-/Kleinschreibung beachten") },
        { Tr::French, QStringLiteral("Respecter la casse") },
        { Tr::Vietnamese, QStringLiteral("Phân biệt chữ hoa/thường") },
    };
    return m.text();
}

// Stands above the phrase box of FindDialog. It brings its own colon, full-width in Chinese and
// after a blank in French, where the text is otherwise equal to find().
const QString& Msg::find_what_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Find what:") },
        { Tr::Russian, QStringLiteral("Что искать:") },
        { Tr::Chinese, QStringLiteral("查找内容：") },
        { Tr::German, QStringLiteral("Suchen nach:") },
        { Tr::French, QStringLiteral("Rechercher :") },
        { Tr::Vietnamese, QStringLiteral("Tìm gì:") },
    };
    return m.text();
}

// Caption of the button that rejects FindDialog. It is padded like the Find caption, so the
// strings hold no blanks of their own.
const QString& Msg::cancel()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cancel") },
        { Tr::Russian, QStringLiteral("Отмена") },
        { Tr::Chinese, QStringLiteral("取消") },
        { Tr::German, QStringLiteral("Abbrechen") },
        { Tr::French, QStringLiteral("Annuler") },
        { Tr::Vietnamese, QStringLiteral("Hủy") },
    };
    return m.text();
}

// Passed to the QAction base when GoToChatAction is constructed, which is why that action does not
// go through the helper in Actions. The wording promises a change of view and not a new chat, in
// contrast to proactive_chat().
const QString& Msg::go_to_chat()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Go to Chat") },
        { Tr::Russian, QStringLiteral("Перейти к чату") },
        { Tr::Chinese, QStringLiteral("转到聊天") },
        { Tr::German, QStringLiteral("Zum Chat wechseln") },
        { Tr::French, QStringLiteral("Aller au chat") },
        { Tr::Vietnamese, QStringLiteral("Đến cuộc trò chuyện") },
    };
    return m.text();
}

} // namespace visitor_list_view_impl
