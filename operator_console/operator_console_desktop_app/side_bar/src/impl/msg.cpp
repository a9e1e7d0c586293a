/*
 * Supplies the side bar's visible texts in six languages. Each method keeps its translations in a
 * function-local static Tr, built on the first call and reused afterwards, and m.text() gives the
 * string to show. Initialization of such a static is thread-safe in C++. To add a text, declare it
 * in the header and give it the same six entries here.
 */
#include "side_bar/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace side_bar_impl {

// Written in sentence case, like most of the labels here. The entries are tagged by language, so a
// translation is identified by its tag and not by its place in the list.
const QString& Msg::visitor_details()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitor details") },
        { Tr::Russian, QStringLiteral("Данные посетителя") },
        { Tr::Chinese, QStringLiteral("访客详细信息") },
        { Tr::German, QStringLiteral("Besucherinformationen") },
        { Tr::French, QStringLiteral("Données du visiteur") },
        { Tr::Vietnamese, QStringLiteral("Chi tiết khách truy cập") },
    };
    return m.text();
}

// The French text is not a literal translation: it says "technical info".
const QString& Msg::technology()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Technology") },
        { Tr::Russian, QStringLiteral("Технологии") },
        { Tr::Chinese, QStringLiteral("技术") },
        { Tr::German, QStringLiteral("Technologie") },
        { Tr::French, QStringLiteral("Infos techniques") },
        { Tr::Vietnamese, QStringLiteral("Công nghệ") },
    };
    return m.text();
}

// The plain copy command, kept apart from copy_link() and copy_room_details(), which name what is
// copied.
const QString& Msg::copy()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy") },
        { Tr::Russian, QStringLiteral("Копировать") },
        { Tr::Chinese, QStringLiteral("复制") },
        { Tr::German, QStringLiteral("Kopieren") },
        { Tr::French, QStringLiteral("Copier") },
        { Tr::Vietnamese, QStringLiteral("Sao chép") },
    };
    return m.text();
}

// The German text speaks of the link's address, so it fits an action that copies the URL, not the
// visible link text.
const QString& Msg::copy_link()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy link") },
        { Tr::Russian, QStringLiteral("Копировать ссылку") },
        { Tr::Chinese, QStringLiteral("复制链接") },
        { Tr::German, QStringLiteral("Link-Adresse kopieren") },
        { Tr::French, QStringLiteral("Copier le lien") },
        { Tr::Vietnamese, QStringLiteral("Sao chép liên kết") },
    };
    return m.text();
}

// The German and French texts, like the English one, name no object, so they suit any selectable
// text.
const QString& Msg::select_all()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Select all") },
        { Tr::Russian, QStringLiteral("Выделить всё") },
        { Tr::Chinese, QStringLiteral("全选") },
        { Tr::German, QStringLiteral("Alle auswählen") },
        { Tr::French, QStringLiteral("Tout sélectionner") },
        { Tr::Vietnamese, QStringLiteral("Chọn tất cả") },
    };
    return m.text();
}

// Two full sentences: what the pane is for, and that there are no chats now. It suits only the
// state without a chat. The Vietnamese literal is merely wrapped in the source and holds no line
// break.
const QString& Msg::active_chats_details()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Active chat details will be displayed on this pane. You have no chats currently.") },
        { Tr::Russian, QStringLiteral("На этой панели будут отображаться данные активного чата. В данный момент у вас нет чатов.") },
        { Tr::Chinese, QStringLiteral("活动聊天详细信息将显示在此窗格中。您当前没有聊天记录。") },
        { Tr::German, QStringLiteral("In diesem Bereich werden aktive Chat-Details angezeigt. Sie haben derzeit keine Chats.") },
        { Tr::French, QStringLiteral("Les détails du chat actif seront affichés dans ce volet. Vous n'avez pas de chats en ce moment.") },
        { Tr::Vietnamese,
            QStringLiteral(
                "Chi tiết cuộc trò chuyện đang hoạt động sẽ được hiển thị trên khung này. Hiện tại bạn không có cuộc trò chuyện nào.") },
    };
    return m.text();
}

// A bare label without a colon, unlike the two page captions that follow.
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

// The colon is part of the text, so a caller must not add one. It differs by language: Chinese
// uses the full-width form and French puts a space before it.
const QString& Msg::called_from_page()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Called from:") },
        { Tr::Russian, QStringLiteral("Чат начат с:") },
        { Tr::Chinese, QStringLiteral("从调用：") },
        { Tr::German, QStringLiteral("Angerufen von:") },
        { Tr::French, QStringLiteral("Initié à partir de :") },
        { Tr::Vietnamese, QStringLiteral("Được gọi từ:") },
    };
    return m.text();
}

// Carries its own colon by the same rule as called_from_page(); keep the two alike, punctuation
// included.
const QString& Msg::current_page()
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

// Russian, German and French say "IP address", the others just "IP", so the label's width varies
// noticeably with the language.
const QString& Msg::ip()
{
    static const Tr m {
        { Tr::English, QStringLiteral("IP") },
        { Tr::Russian, QStringLiteral("IP-адрес") },
        { Tr::Chinese, QStringLiteral("IP") },
        { Tr::German, QStringLiteral("IP-Adresse") },
        { Tr::French, QStringLiteral("Adresse IP") },
        { Tr::Vietnamese, QStringLiteral("IP") },
    };
    return m.text();
}

// The translations vary in sense: the Russian word means "server" and the French one "hosting",
// while German and Vietnamese keep the English term.
const QString& Msg::host()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Host") },
        { Tr::Russian, QStringLiteral("Сервер") },
        { Tr::Chinese, QStringLiteral("主机") },
        { Tr::German, QStringLiteral("Host") },
        { Tr::French, QStringLiteral("Hébergement") },
        { Tr::Vietnamese, QStringLiteral("Host") },
    };
    return m.text();
}

// German and Vietnamese keep the English term. The Chinese text spells the meaning out as the
// address of the referring source.
const QString& Msg::referrer()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Referrer") },
        { Tr::Russian, QStringLiteral("Реферер") },
        { Tr::Chinese, QStringLiteral("引荐来源网址") },
        { Tr::German, QStringLiteral("Referrer") },
        { Tr::French, QStringLiteral("Référent") },
        { Tr::Vietnamese, QStringLiteral("Referrer") },
    };
    return m.text();
}

// Says only "local time" and not whose, so the place where it is shown has to make that clear.
const QString& Msg::local_time()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Local time") },
        { Tr::Russian, QStringLiteral("Местное время") },
        { Tr::Chinese, QStringLiteral("当地时间") },
        { Tr::German, QStringLiteral("Ortszeit") },
        { Tr::French, QStringLiteral("Heure locale") },
        { Tr::Vietnamese, QStringLiteral("Giờ địa phương") },
    };
    return m.text();
}

// Names the browser itself; the raw identification string has its own label in user_agent().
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

// Russian keeps the English term and adds the word for "string"; Vietnamese keeps it unchanged,
// and the other languages translate it.
const QString& Msg::user_agent()
{
    static const Tr m {
        { Tr::English, QStringLiteral("User agent") },
        { Tr::Russian, QStringLiteral("Строка User agent") },
        { Tr::Chinese, QStringLiteral("用户代理") },
        { Tr::German, QStringLiteral("Benutzeragent") },
        { Tr::French, QStringLiteral("Agent utilisateur") },
        { Tr::Vietnamese, QStringLiteral("User agent") },
    };
    return m.text();
}

// The German "BS" is short for "Betriebssystem". Chinese and Vietnamese write the term out in
// full, so the label is not short in every language.
const QString& Msg::os()
{
    static const Tr m {
        { Tr::English, QStringLiteral("OS") },
        { Tr::Russian, QStringLiteral("ОС") },
        { Tr::Chinese, QStringLiteral("操作系统") },
        { Tr::German, QStringLiteral("BS") },
        { Tr::French, QStringLiteral("OS") },
        { Tr::Vietnamese, QStringLiteral("Hệ điều hành") },
    };
    return m.text();
}

// The English text says "room", while the Russian and French ones say "chat". The English capitals
// also differ from those of copy_link().
const QString& Msg::copy_room_details()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy Room Details") },
        { Tr::Russian, QStringLiteral("Скопировать данные чата") },
        { Tr::Chinese, QStringLiteral("复制房间详细信息") },
        { Tr::German, QStringLiteral("Details des Chatraums kopieren") },
        { Tr::French, QStringLiteral("Copier les détails du chat") },
        { Tr::Vietnamese, QStringLiteral("Sao chép chi tiết phòng") },
    };
    return m.text();
}

// Plural in English and German, singular in Russian and French; the Vietnamese text reads "page
// browsing history".
const QString& Msg::navigations()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Navigations") },
        { Tr::Russian, QStringLiteral("Навигация") },
        { Tr::Chinese, QStringLiteral("导航") },
        { Tr::German, QStringLiteral("Navigationen") },
        { Tr::French, QStringLiteral("Navigation") },
        { Tr::Vietnamese, QStringLiteral("Lịch sử duyệt trang") },
    };
    return m.text();
}

// Title of the translation section's header. The method's name is plural, the text singular.
const QString& Msg::automatic_translations()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Automatic Translation") },
        { Tr::Russian, QStringLiteral("Автоматический перевод") },
        { Tr::Chinese, QStringLiteral("自动翻译") },
        { Tr::German, QStringLiteral("Automatische Übersetzung") },
        { Tr::French, QStringLiteral("Traduction automatique") },
        { Tr::Vietnamese, QStringLiteral("Dịch tự động") },
    };
    return m.text();
}

// Caption beside the language box. It wraps at its spaces in a narrow side bar, but the German
// text is one word and cannot wrap there.
const QString& Msg::visitor_language()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitor language") },
        { Tr::Russian, QStringLiteral("Язык посетителя") },
        { Tr::Chinese, QStringLiteral("访客语言") },
        { Tr::German, QStringLiteral("Besuchersprache") },
        { Tr::French, QStringLiteral("Langue du visiteur") },
        { Tr::Vietnamese, QStringLiteral("Ngôn ngữ của khách") },
    };
    return m.text();
}

// Caption beside the translation switch. It is a single word in most of the languages, so its
// width sets a lower limit for the caption column.
const QString& Msg::translation()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Translation") },
        { Tr::Russian, QStringLiteral("Перевод") },
        { Tr::Chinese, QStringLiteral("翻译") },
        { Tr::German, QStringLiteral("Übersetzung") },
        { Tr::French, QStringLiteral("Traduction") },
        { Tr::Vietnamese, QStringLiteral("Bản dịch") },
    };
    return m.text();
}

// Serves both as the first item of the language box and as the text that selects this item, so
// both uses must get the same string. The dashes set it apart from real language names, with which
// it must not coincide.
const QString& Msg::not_detected()
{
    static const Tr m {
        { Tr::English, QStringLiteral("-- Not detected --") },
        { Tr::Russian, QStringLiteral("-- Не определен --") },
        { Tr::Chinese, QStringLiteral("-- 未检测到 --") },
        { Tr::German, QStringLiteral("-- Nicht erkannt --") },
        { Tr::French, QStringLiteral("-- Non détecté --") },
        { Tr::Vietnamese, QStringLiteral("-- Không phát hiện được --") },
    };
    return m.text();
}

// Title of the canned responses section's header. The view below hides its own title, so this is
// the one the operator sees.
const QString& Msg::canned_responses()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Canned responses") },
        { Tr::Russian, QStringLiteral("Готовые ответы") },
        { Tr::Chinese, QStringLiteral("预设回复") },
        { Tr::German, QStringLiteral("Musterantworten") },
        { Tr::French, QStringLiteral("Réponses standardisées") },
        { Tr::Vietnamese, QStringLiteral("Tin nhắn mẫu") },
    };
    return m.text();
}

} // namespace side_bar_impl
