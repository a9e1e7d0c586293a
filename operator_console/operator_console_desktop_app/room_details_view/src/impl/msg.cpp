/*
 * Holds the wording of the room details page in six languages. Each accessor keeps its own table
 * in a function-local static, built on the first call and reused afterwards, so the strings are
 * not rebuilt for every page. The HTML generator asks for its labels each time it makes a page,
 * while the dialog reads the texts of its buttons and menu actions once, when it is constructed.
 * Some entries are templates whose %1 the caller fills in, so that marker has to survive in every
 * translation.
 */
#include "room_details_view/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace room_details_dialog {

// The generator appends " - %1" to this word and fills in the talker's nickname, so the heading
// reads "Visitor - nickname". A percent marker in a translation would disturb that filling.
const QString& Msg::visitor()
{
    // Static because the function returns a reference: a table local to the call would be gone
    // before the caller read the text.
    static const Tr m {
        { Tr::English, QStringLiteral("Visitor") },
        { Tr::Russian, QStringLiteral("Посетитель") },
        { Tr::Chinese, QStringLiteral("访问者") },
        { Tr::German, QStringLiteral("Besucher") },
        { Tr::French, QStringLiteral("Visiteur") },
        { Tr::Vietnamese, QStringLiteral("Khách truy cập") },
    };
    return m.text();
}

// Labels the row with the country flag and the place. Like the other row labels it carries no
// colon, since pairRowHtml() adds one.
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

// Labels the address both from the visitor's record and from the talker's own details when there
// is no record.
const QString& Msg::ip()
{
    static const Tr m {
        { Tr::English, QStringLiteral("IP") },
        { Tr::Russian, QStringLiteral("IP адрес") },
        { Tr::Chinese, QStringLiteral("IP") },
        { Tr::German, QStringLiteral("IP-Adresse") },
        { Tr::French, QStringLiteral("Adresse IP") },
        { Tr::Vietnamese, QStringLiteral("IP") },
    };
    return m.text();
}

// Translated label for the host name row. The key "Host Name" that arrives in the talker's details
// is a separate constant and is not translated.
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

// The row with this label appears only while the visitor's presence is OnSite. Its space becomes
// non-breaking, so the label stays on one line.
const QString& Msg::current_page()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Current page") },
        { Tr::Russian, QStringLiteral("Текущая страница") },
        { Tr::Chinese, QStringLiteral("当前页面") },
        { Tr::German, QStringLiteral("Aktuelle Seite") },
        { Tr::French, QStringLiteral("Page actuelle") },
        { Tr::Vietnamese, QStringLiteral("Trang hiện tại") },
    };
    return m.text();
}

// Its value is either the address itself or, when a search phrase was found, that phrase linked to
// the address.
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

// Sits beside the browser's icon and name, which come from the visitor's record or from parsing
// the user agent string.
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

// Goes with browser(): both rows are filled from the same parsed user agent, one after the other.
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

// Labels the raw string, shown in full below the browser and system names that were derived from
// it.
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

// Heads the block of one operator, built as with visitor(): " - %1" is appended and the nickname
// filled in. It is singular because each operator gets a block.
const QString& Msg::console_operator()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator") },
        { Tr::Russian, QStringLiteral("Оператор") },
        { Tr::Chinese, QStringLiteral("操作员") },
        { Tr::German, QStringLiteral("Mitarbeiter") },
        { Tr::French, QStringLiteral("Agent") },
        { Tr::Vietnamese, QStringLiteral("Tổng đài viên") },
    };
    return m.text();
}

// First row of an operator's block; the row is left out when the operator's full name is blank.
const QString& Msg::full_name()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Full name") },
        { Tr::Russian, QStringLiteral("Полное имя") },
        { Tr::Chinese, QStringLiteral("全名") },
        { Tr::German, QStringLiteral("Voller Name") },
        { Tr::French, QStringLiteral("Nom complet") },
        { Tr::Vietnamese, QStringLiteral("Họ và tên") },
    };
    return m.text();
}

// Labels an operator's address, which is shown as text because only web addresses are turned into
// links.
const QString& Msg::email()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Email") },
        { Tr::Russian, QStringLiteral("Эл. почта") },
        { Tr::Chinese, QStringLiteral("电子邮件") },
        { Tr::German, QStringLiteral("E-mail") },
        { Tr::French, QStringLiteral("Adresse e-mail") },
        { Tr::Vietnamese, QStringLiteral("Email") },
    };
    return m.text();
}

// Plural because one row holds all of an operator's departments, joined with commas.
const QString& Msg::departments()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Departments") },
        { Tr::Russian, QStringLiteral("Отделы") },
        { Tr::Chinese, QStringLiteral("部门") },
        { Tr::German, QStringLiteral("Abteilungen") },
        { Tr::French, QStringLiteral("Départements") },
        { Tr::Vietnamese, QStringLiteral("Phòng ban") },
    };
    return m.text();
}

// The value beside it is a count, the operator's m_roomCount, not the name of a room. Several
// translations therefore use a plural.
const QString& Msg::room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Room") },
        { Tr::Russian, QStringLiteral("Чаты") },
        { Tr::Chinese, QStringLiteral("房间") },
        { Tr::German, QStringLiteral("Chaträume") },
        { Tr::French, QStringLiteral("Salons de chat") },
        { Tr::Vietnamese, QStringLiteral("Phòng") },
    };
    return m.text();
}

// The value beside it comes from the presence status's own displayName(), so that wording is not
// kept here.
const QString& Msg::presence()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Presence") },
        { Tr::Russian, QStringLiteral("Статус") },
        { Tr::Chinese, QStringLiteral("状态") },
        { Tr::German, QStringLiteral("Status") },
        { Tr::French, QStringLiteral("Présence") },
        { Tr::Vietnamese, QStringLiteral("Trạng thái") },
    };
    return m.text();
}

// Despite the name the text has no colon. pairRowHtml() puts one after every label, so a colon
// here would show as "Local time::".
const QString& Msg::local_time_colon()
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

// Short caption for the button under the page. The button triggers the same action as the menu
// entry worded by save_room_details_as_ellipsis().
const QString& Msg::save_as_ellipsis()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Save as...") },
        { Tr::Russian, QStringLiteral("Сохранить как...") },
        { Tr::Chinese, QStringLiteral("另存为...") },
        { Tr::German, QStringLiteral("Speichern als...") },
        { Tr::French, QStringLiteral("Enregistrer sous...") },
        { Tr::Vietnamese, QStringLiteral("Lưu thành...") },
    };
    return m.text();
}

// Short button caption. The button copies the whole page, as the menu entry worded by
// copy_room_details_to_clipboard() does, and not just the selection.
const QString& Msg::copy_to_clipboard()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy to clipboard") },
        { Tr::Russian, QStringLiteral("Скопировать в буфер обмена") },
        { Tr::Chinese, QStringLiteral("复制到剪贴板") },
        { Tr::German, QStringLiteral("In die Zwischenablage kopieren") },
        { Tr::French, QStringLiteral("Copier dans le presse-papiers") },
        { Tr::Vietnamese, QStringLiteral("Sao chép vào khay nhớ tạm") },
    };
    return m.text();
}

// Longer wording for the context menu, where it must be told apart from the entry that copies only
// the selected text.
const QString& Msg::copy_room_details_to_clipboard()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy room details to clipboard") },
        { Tr::Russian, QStringLiteral("Скопировать данные чата в буфер обмена") },
        { Tr::Chinese, QStringLiteral("将房间详细信息复制到剪贴板") },
        { Tr::German, QStringLiteral("Informationen des Chatraums in die Zwischenablage kopieren") },
        { Tr::French, QStringLiteral("Copier les détails du chat dans le presse-papiers") },
        { Tr::Vietnamese, QStringLiteral("Sao chép chi tiết phòng vào khay nhớ tạm") },
    };
    return m.text();
}

// Menu wording of the save command. The dots follow the usual convention that a further question,
// here the file dialog, comes before anything happens.
const QString& Msg::save_room_details_as_ellipsis()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Save room details as...") },
        { Tr::Russian, QStringLiteral("Сохранить данные чата как...") },
        { Tr::Chinese, QStringLiteral("将房间详细信息另存为...") },
        { Tr::German, QStringLiteral("Informationen des Chatraums speichern als...") },
        { Tr::French, QStringLiteral("Enregistrer les détails du chat sous...") },
        { Tr::Vietnamese, QStringLiteral("Lưu chi tiết phòng thành...") },
    };
    return m.text();
}

// Menu entry that selects the page's text; after it the next menu opened also offers to copy the
// selection.
const QString& Msg::select_all()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Select all") },
        { Tr::Russian, QStringLiteral("Выбрать все") },
        { Tr::Chinese, QStringLiteral("全选") },
        { Tr::German, QStringLiteral("Alle wählen") },
        { Tr::French, QStringLiteral("Tout sélectionner") },
        { Tr::Vietnamese, QStringLiteral("Chọn tất cả") },
    };
    return m.text();
}

// This entry is added to the menu only if text is selected at the moment the menu is built.
const QString& Msg::copy_selected_text_to_clipboard()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy selected text to clipboard") },
        { Tr::Russian, QStringLiteral("Скопировать выбранный текст в буфер обмена") },
        { Tr::Chinese, QStringLiteral("将选定文本复制到剪贴板") },
        { Tr::German, QStringLiteral("Den ausgewählten Text in die Zwischenablage kopieren") },
        { Tr::French, QStringLiteral("Copier le texte sélectionné dans le presse-papiers") },
        { Tr::Vietnamese, QStringLiteral("Sao chép văn bản đã chọn vào khay nhớ tạm") },
    };
    return m.text();
}

// Caption of the file dialog, also passed to a replacement chooser if one is set.
const QString& Msg::save_file()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Save File") },
        { Tr::Russian, QStringLiteral("Сохранить файл") },
        { Tr::Chinese, QStringLiteral("保存文件") },
        { Tr::German, QStringLiteral("Eine Datei speichern") },
        { Tr::French, QStringLiteral("Enregistrer le fichier") },
        { Tr::Vietnamese, QStringLiteral("Lưu tập tin") },
    };
    return m.text();
}

// A file dialog filter in Qt's syntax: the pattern in parentheses is read by the dialog. Translate
// the words, but keep "(*.txt)" with ASCII parentheses in every language.
const QString& Msg::text_files_extensions()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Text files (*.txt)") },
        { Tr::Russian, QStringLiteral("Текстовые файлы (*.txt)") },
        { Tr::Chinese, QStringLiteral("文本文件 (*.txt)") },
        { Tr::German, QStringLiteral("Textdateien (*.txt)") },
        { Tr::French, QStringLiteral("Fichiers texte (*.txt)") },
        { Tr::Vietnamese, QStringLiteral("Tập tin văn bản (*.txt)") },
    };
    return m.text();
}

// Shown in a warning box when the chosen file cannot be opened for writing; the system's error
// text goes to the log instead.
const QString& Msg::file_cannot_be_saved()
{
    static const Tr m {
        { Tr::English, QStringLiteral("File cannot be saved!") },
        { Tr::Russian, QStringLiteral("Невозможно сохранить файл!") },
        { Tr::Chinese, QStringLiteral("无法保存文件！") },
        { Tr::German, QStringLiteral("Die Datei kann nicht gespeichert werden!") },
        { Tr::French, QStringLiteral("Le fichier ne peut pas être enregistré!") },
        { Tr::Vietnamese, QStringLiteral("Không thể lưu tập tin!") },
    };
    return m.text();
}

// Start of the suggested file name. %1 receives the current date, not a person or a room, for
// example "Room details of 05-03-2024.".
const QString& Msg::room_details_of()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Room details of %1.") },
        { Tr::Russian, QStringLiteral("Данные чата %1.") },
        { Tr::Chinese, QStringLiteral("%1 的房间详细信息。") },
        { Tr::German, QStringLiteral("Informationen des Chatraums %1.") },
        { Tr::French, QStringLiteral("Détails du chat de %1") },
        { Tr::Vietnamese, QStringLiteral("Chi tiết phòng của %1.") },
    };
    return m.text();
}

// Second part of the file name. %1 receives the room's name rather than a number, and the leading
// space separates it from the date part before it.
const QString& Msg::visitor_number()
{
    static const Tr m {
        { Tr::English, QStringLiteral(" Visitor - %1.") },
        { Tr::Russian, QStringLiteral(" Посетитель - %1.") },
        { Tr::Chinese, QStringLiteral(" 访问者 - %1。") },
        { Tr::German, QStringLiteral(" Besucher - %1.") },
        { Tr::French, QStringLiteral(" Visiteur - %1.") },
        { Tr::Vietnamese, QStringLiteral(" Khách truy cập - %1.") },
    };
    return m.text();
}

// Last part of the file name, used only when an operator is online in the room. %1 receives the
// whole list, such as "Full Name (nick), Other Name (nick2)", and the leading space separates it
// from the visitor part.
const QString& Msg::operator_number()
{
    static const Tr m {
        { Tr::English, QStringLiteral(" Operators - %1") },
        { Tr::Russian, QStringLiteral(" Операторы - %1") },
        { Tr::Chinese, QStringLiteral(" 操作员 - %1") },
        { Tr::German, QStringLiteral(" Mitarbeiter - %1") },
        { Tr::French, QStringLiteral(" Agents - %1") },
        { Tr::Vietnamese, QStringLiteral(" Tổng đài viên - %1") },
    };
    return m.text();
}

} // namespace room_details_dialog
