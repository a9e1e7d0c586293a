/*
 * Holds the operator list's wording in six languages, one function for each text. The first call
 * of a function builds its table of translations, which then stays for the life of the program;
 * every call returns what the table's text() gives. Texts with "%1" are returned unfilled, and the
 * caller puts the name in with arg(). That replaces every "%1" in the string at once, so a
 * translation may place the marker where its grammar wants it, once or twice, but must not drop or
 * renumber it. The actions take their labels and tool tips from here.
 */
#include "operator_list_view/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace operator_list_view_impl {

// The local static is initialised once, even if two threads make the first call together.
// show_status_column() quotes this heading in every language as a literal of its own, so rewording
// one does not change the other.
const QString& Msg::status()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Status") },
        { Tr::Russian, QStringLiteral("Статус") },
        { Tr::Chinese, QStringLiteral("状态") },
        { Tr::German, QStringLiteral("Status") },
        { Tr::French, QStringLiteral("Statut") },
        { Tr::Vietnamese, QStringLiteral("Trạng thái") },
    };
    return m.text();
}

// A column heading, kept short. show_nick_name_column() has its own copy of the word and does not
// read this one.
const QString& Msg::nick_name()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Nick Name") },
        { Tr::Russian, QStringLiteral("Псевдоним") },
        { Tr::Chinese, QStringLiteral("昵称") },
        { Tr::German, QStringLiteral("Spitzname") },
        { Tr::French, QStringLiteral("Pseudo") },
        { Tr::Vietnamese, QStringLiteral("Biệt danh") },
    };
    return m.text();
}

// show_full_name_column() repeats this wording between quotation marks in all six languages; a new
// translation here needs the same change there.
const QString& Msg::full_name()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Full Name") },
        { Tr::Russian, QStringLiteral("Полное имя") },
        { Tr::Chinese, QStringLiteral("全名") },
        { Tr::German, QStringLiteral("Vollständiger Name") },
        { Tr::French, QStringLiteral("Nom complet") },
        { Tr::Vietnamese, QStringLiteral("Họ tên") },
    };
    return m.text();
}

// Plural, while show_department_column() names the column in the singular in English, Russian,
// German and French. Chinese and Vietnamese use one form for both, so the two texts cannot be
// derived from each other by quoting.
const QString& Msg::departments()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Departments") },
        { Tr::Russian, QStringLiteral("Отделы") },
        { Tr::Chinese, QStringLiteral("部门") },
        { Tr::German, QStringLiteral("Abteilungen") },
        { Tr::French, QStringLiteral("Services") },
        { Tr::Vietnamese, QStringLiteral("Phòng ban") },
    };
    return m.text();
}

// The Russian text abbreviates the word for "electronic", and show_email_address_column() quotes
// it with the same abbreviation.
const QString& Msg::email_address()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Email Address") },
        { Tr::Russian, QStringLiteral("Адрес эл. почты") },
        { Tr::Chinese, QStringLiteral("电子邮件地址") },
        { Tr::German, QStringLiteral("E-Mail-Adresse") },
        { Tr::French, QStringLiteral("Adresse e-mail") },
        { Tr::Vietnamese, QStringLiteral("Địa chỉ email") },
    };
    return m.text();
}

// The plural of room(). Chinese and Vietnamese have the same word in both functions, which is no
// reason to merge them, since the other four languages differ.
const QString& Msg::rooms()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Rooms") },
        { Tr::Russian, QStringLiteral("Комнаты") },
        { Tr::Chinese, QStringLiteral("聊天室") },
        { Tr::German, QStringLiteral("Räume") },
        { Tr::French, QStringLiteral("Salons") },
        { Tr::Vietnamese, QStringLiteral("Phòng") },
    };
    return m.text();
}

// The label of the action that sorts with Qt::AscendingOrder. The context menu shows it while the
// header's indicator is descending.
const QString& Msg::ascending_order()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Ascending Order") },
        { Tr::Russian, QStringLiteral("По возрастанию") },
        { Tr::Chinese, QStringLiteral("升序") },
        { Tr::German, QStringLiteral("Aufsteigend sortieren") },
        { Tr::French, QStringLiteral("Ordre croissant") },
        { Tr::Vietnamese, QStringLiteral("Thứ tự tăng dần") },
    };
    return m.text();
}

// Shown while the indicator is ascending: the label names the order a click will give, not the one
// in force.
const QString& Msg::descending_order()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Descending Order") },
        { Tr::Russian, QStringLiteral("По убыванию") },
        { Tr::Chinese, QStringLiteral("降序") },
        { Tr::German, QStringLiteral("Absteigend sortieren") },
        { Tr::French, QStringLiteral("Ordre décroissant") },
        { Tr::Vietnamese, QStringLiteral("Thứ tự giảm dần") },
    };
    return m.text();
}

// Names no column, so one text serves whichever column the context menu was opened on.
const QString& Msg::resize_column_to_contents()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Resize Column to Contents") },
        { Tr::Russian, QStringLiteral("Подогнать ширину столбца") },
        { Tr::Chinese, QStringLiteral("根据内容调整列宽") },
        { Tr::German, QStringLiteral("Spaltenbreite an Inhalt anpassen") },
        { Tr::French, QStringLiteral("Ajuster la colonne au contenu") },
        { Tr::Vietnamese, QStringLiteral("Điều chỉnh cột theo nội dung") },
    };
    return m.text();
}

// Like the resize text, it leaves the column unnamed; the handler takes it from the table view.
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

// The label stays the same whoever is selected: the mail action's adjust() changes only its tool
// tip and enabled state, and the name appears in the tip alone.
const QString& Msg::mail_to()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Mail to") },
        { Tr::Russian, QStringLiteral("Написать") },
        { Tr::Chinese, QStringLiteral("发邮件") },
        { Tr::German, QStringLiteral("E-Mail an") },
        { Tr::French, QStringLiteral("Écrire à") },
        { Tr::Vietnamese, QStringLiteral("Gửi thư") },
    };
    return m.text();
}

// Has no marker, because without a selection there is nobody to name. The mail action shows it
// without calling arg(), so a "%1" added here would appear as it stands.
const QString& Msg::select_an_operator_first()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Select an operator first") },
        { Tr::Russian, QStringLiteral("Сначала выберите оператора") },
        { Tr::Chinese, QStringLiteral("请先选择一名客服") },
        { Tr::German, QStringLiteral("Wählen Sie zuerst einen Operator aus") },
        { Tr::French, QStringLiteral("Sélectionnez d'abord un opérateur") },
        { Tr::Vietnamese, QStringLiteral("Hãy chọn một nhân viên trước") },
    };
    return m.text();
}

// "%1" takes the nickname. The mail action picks this text for an address of blanks as well as for
// an empty one, because it trims before testing: "   " counts as no address.
const QString& Msg::operator_placeholder_has_not_email_address()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator %1 doesn't have email address") },
        { Tr::Russian, QStringLiteral("У оператора %1 нет адреса эл. почты") },
        { Tr::Chinese, QStringLiteral("客服 %1 没有电子邮件地址") },
        { Tr::German, QStringLiteral("Operator %1 hat keine E-Mail-Adresse") },
        { Tr::French, QStringLiteral("L'opérateur %1 n'a pas d'adresse e-mail") },
        { Tr::Vietnamese, QStringLiteral("Nhân viên %1 không có địa chỉ email") },
    };
    return m.text();
}

// The tip of the enabled mail action, with the nickname for "%1". The Russian text puts the name
// after a colon, where it needs no case ending; a reworded translation has to allow for names that
// cannot be inflected.
const QString& Msg::write_email_to_placeholder()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Write E-Mail to %1") },
        { Tr::Russian, QStringLiteral("Написать письмо: %1") },
        { Tr::Chinese, QStringLiteral("给 %1 写邮件") },
        { Tr::German, QStringLiteral("E-Mail an %1 schreiben") },
        { Tr::French, QStringLiteral("Écrire un e-mail à %1") },
        { Tr::Vietnamese, QStringLiteral("Viết email cho %1") },
    };
    return m.text();
}

// The plural on its own. Chinese and Vietnamese use the same word inside the tool tips that name
// one operator, so a change of term here concerns those texts too.
const QString& Msg::operators()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operators") },
        { Tr::Russian, QStringLiteral("Операторы") },
        { Tr::Chinese, QStringLiteral("客服") },
        { Tr::German, QStringLiteral("Operatoren") },
        { Tr::French, QStringLiteral("Opérateurs") },
        { Tr::Vietnamese, QStringLiteral("Nhân viên") },
    };
    return m.text();
}

// The Russian verb is in the form for a lasting setting, unlike the one in hide_column(), which is
// in the form for a single act. Keep that difference when rewording either.
const QString& Msg::show_tool_bar()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show toolbar") },
        { Tr::Russian, QStringLiteral("Показывать панель инструментов") },
        { Tr::Chinese, QStringLiteral("显示工具栏") },
        { Tr::German, QStringLiteral("Symbolleiste anzeigen") },
        { Tr::French, QStringLiteral("Afficher la barre d'outils") },
        { Tr::Vietnamese, QStringLiteral("Hiện thanh công cụ") },
    };
    return m.text();
}

// Worded as hiding, the opposite sense to the show_ texts around it: agreeing to this one leaves
// rows out, agreeing to those brings something in.
const QString& Msg::hide_operators_who_are_offline()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Hide operators who are Offline") },
        { Tr::Russian, QStringLiteral("Скрывать операторов не в сети") },
        { Tr::Chinese, QStringLiteral("隐藏离线的客服") },
        { Tr::German, QStringLiteral("Offline-Operatoren ausblenden") },
        { Tr::French, QStringLiteral("Masquer les opérateurs hors ligne") },
        { Tr::Vietnamese, QStringLiteral("Ẩn nhân viên ngoại tuyến") },
    };
    return m.text();
}

// Each language has its own quotation marks around the column's name. Only the English ones are
// the plain character that ends a C++ string, so only they need the backslash.
const QString& Msg::show_status_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Status\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Статус»") },
        { Tr::Chinese, QStringLiteral("显示“状态”列") },
        { Tr::German, QStringLiteral("Spalte „Status“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Statut »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột “Trạng thái”") },
    };
    return m.text();
}

// The quoted name is part of the literal and not put in from nick_name(), so a change to the
// heading does not reach this text.
const QString& Msg::show_nick_name_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Nickname\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Псевдоним»") },
        { Tr::Chinese, QStringLiteral("显示“昵称”列") },
        { Tr::German, QStringLiteral("Spalte „Spitzname“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Pseudo »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột “Biệt danh”") },
    };
    return m.text();
}

// The German and French word order puts the verb elsewhere than English does, which is why the
// whole sentence is translated rather than joined from "show" and a heading.
const QString& Msg::show_full_name_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Full Name\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Полное имя»") },
        { Tr::Chinese, QStringLiteral("显示“全名”列") },
        { Tr::German, QStringLiteral("Spalte „Vollständiger Name“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Nom complet »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột “Họ tên”") },
    };
    return m.text();
}

// Names the column in the singular where the language makes a difference, unlike the heading from
// departments().
const QString& Msg::show_department_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Department\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Отдел»") },
        { Tr::Chinese, QStringLiteral("显示“部门”列") },
        { Tr::German, QStringLiteral("Spalte „Abteilung“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Service »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột “Phòng ban”") },
    };
    return m.text();
}

// The quoted name matches email_address() in all six languages; keep the pair in step.
const QString& Msg::show_email_address_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Email Address\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Адрес эл. почты»") },
        { Tr::Chinese, QStringLiteral("显示“电子邮件地址”列") },
        { Tr::German, QStringLiteral("Spalte „E-Mail-Adresse“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Adresse e-mail »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột “Địa chỉ email”") },
    };
    return m.text();
}

// The quoted name matches rooms() in all six languages, and is the plural where a language has
// one.
const QString& Msg::show_rooms_column()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show \"Rooms\" column") },
        { Tr::Russian, QStringLiteral("Показывать столбец «Комнаты»") },
        { Tr::Chinese, QStringLiteral("显示“聊天室”列") },
        { Tr::German, QStringLiteral("Spalte „Räume“ anzeigen") },
        { Tr::French, QStringLiteral("Afficher la colonne « Salons »") },
        { Tr::Vietnamese, QStringLiteral("Hiện cột “Phòng”") },
    };
    return m.text();
}

// The Russian word is a plural adjective standing alone, so it suits a caption but would not agree
// with just any noun put after it.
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

// Names the visibility of the columns as a whole, where the show_..._column() texts name one
// column each.
const QString& Msg::operator_list_columns_visibility()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator List Columns Visibility") },
        { Tr::Russian, QStringLiteral("Видимость столбцов списка операторов") },
        { Tr::Chinese, QStringLiteral("客服列表的列显示") },
        { Tr::German, QStringLiteral("Sichtbarkeit der Spalten der Operatorliste") },
        { Tr::French, QStringLiteral("Visibilité des colonnes de la liste des opérateurs") },
        { Tr::Vietnamese, QStringLiteral("Hiển thị các cột của danh sách nhân viên") },
    };
    return m.text();
}

// The bare noun. show_tool_bar() uses the same term in each language, so a different word for the
// tool bar has to be changed in both.
const QString& Msg::tool_bar()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Toolbar") },
        { Tr::Russian, QStringLiteral("Панель инструментов") },
        { Tr::Chinese, QStringLiteral("工具栏") },
        { Tr::German, QStringLiteral("Symbolleiste") },
        { Tr::French, QStringLiteral("Barre d'outils") },
        { Tr::Vietnamese, QStringLiteral("Thanh công cụ") },
    };
    return m.text();
}

// The call action's tip for the first case it tests, an empty selection. It is shown without
// arg(), so it must stay free of markers.
const QString& Msg::cannotCallnoOperatorSelected()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot call to operator because no operator selected") },
        { Tr::Russian, QStringLiteral("Нельзя позвонить: оператор не выбран") },
        { Tr::Chinese, QStringLiteral("无法呼叫：未选择客服") },
        { Tr::German, QStringLiteral("Anruf nicht möglich, da kein Operator ausgewählt ist") },
        { Tr::French, QStringLiteral("Impossible d'appeler : aucun opérateur sélectionné") },
        { Tr::Vietnamese, QStringLiteral("Không thể gọi vì chưa chọn nhân viên") },
    };
    return m.text();
}

// The tip of the enabled call action when there is no private room yet and the colleague is not
// offline. It goes with the label from call().
const QString& Msg::callToOperatorN()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Call to operator %1") },
        { Tr::Russian, QStringLiteral("Позвонить оператору %1") },
        { Tr::Chinese, QStringLiteral("呼叫客服 %1") },
        { Tr::German, QStringLiteral("Operator %1 anrufen") },
        { Tr::French, QStringLiteral("Appeler l'opérateur %1") },
        { Tr::Vietnamese, QStringLiteral("Gọi nhân viên %1") },
    };
    return m.text();
}

// Set together with the label from room(), in the one branch where the action switches rooms
// instead of calling. "%1" takes the colleague's nickname.
const QString& Msg::switchToPriviteRoomWithOperatorN()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Switch to private room with operator %1") },
        { Tr::Russian, QStringLiteral("Перейти в личную комнату с оператором %1") },
        { Tr::Chinese, QStringLiteral("切换到与客服 %1 的私聊室") },
        { Tr::German, QStringLiteral("Zum privaten Raum mit Operator %1 wechseln") },
        { Tr::French, QStringLiteral("Passer au salon privé avec l'opérateur %1") },
        { Tr::Vietnamese, QStringLiteral("Chuyển đến phòng riêng với nhân viên %1") },
    };
    return m.text();
}

// Explains a disabled action: the private room with this colleague is already the current one. The
// name is filled in once, and the second mention is worded as "this operator".
const QString& Msg::alreadyInRoomWithCurrentOperator()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot call to operator %1 because you are already in current room with this operator.") },
        { Tr::Russian, QStringLiteral("Нельзя позвонить оператору %1: вы уже в текущей комнате с этим оператором.") },
        { Tr::Chinese, QStringLiteral("无法呼叫客服 %1：您已在与该客服的当前聊天室中。") },
        { Tr::German, QStringLiteral("Operator %1 kann nicht angerufen werden, da Sie bereits im aktuellen Raum mit diesem Operator sind.") },
        { Tr::French, QStringLiteral("Impossible d'appeler l'opérateur %1 : vous êtes déjà dans le salon actuel avec cet opérateur.") },
        { Tr::Vietnamese, QStringLiteral("Không thể gọi nhân viên %1 vì bạn đã ở trong phòng hiện tại với nhân viên này.") },
    };
    return m.text();
}

// The marker stands twice and one arg() call fills both: with "Ann" the English text reads "Cannot
// call to Ann because Ann is Offline". Numbering the second one "%2" would leave it unfilled.
// Reached only when no private room exists.
const QString& Msg::cannotCallOffline()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot call to %1 because %1 is Offline") },
        { Tr::Russian, QStringLiteral("Нельзя позвонить %1: %1 не в сети") },
        { Tr::Chinese, QStringLiteral("无法呼叫 %1：%1 处于离线状态") },
        { Tr::German, QStringLiteral("%1 kann nicht angerufen werden, da %1 offline ist") },
        { Tr::French, QStringLiteral("Impossible d'appeler %1 : %1 est hors ligne") },
        { Tr::Vietnamese, QStringLiteral("Không thể gọi %1 vì %1 đang ngoại tuyến") },
    };
    return m.text();
}

// Also has the marker twice for a single arg() call. It is tested before rooms and presence, so
// the operator's own row gives this reason whatever his status.
const QString& Msg::cannotCallBecauseItsYou()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot call to operator %1 because %1 is you") },
        { Tr::Russian, QStringLiteral("Нельзя позвонить оператору %1: %1 — это вы") },
        { Tr::Chinese, QStringLiteral("无法呼叫客服 %1：%1 就是您自己") },
        { Tr::German, QStringLiteral("Operator %1 kann nicht angerufen werden, da %1 Sie selbst sind") },
        { Tr::French, QStringLiteral("Impossible d'appeler l'opérateur %1 : %1, c'est vous") },
        { Tr::Vietnamese, QStringLiteral("Không thể gọi nhân viên %1 vì %1 là chính bạn") },
    };
    return m.text();
}

// The call action's label from its construction on, and in every state but one: adjust() starts
// from it and replaces it with room() only while a click would switch rooms.
const QString& Msg::call()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Call") },
        { Tr::Russian, QStringLiteral("Позвонить") },
        { Tr::Chinese, QStringLiteral("呼叫") },
        { Tr::German, QStringLiteral("Anrufen") },
        { Tr::French, QStringLiteral("Appeler") },
        { Tr::Vietnamese, QStringLiteral("Gọi") },
    };
    return m.text();
}

// The singular, used as the label that replaces call() when the selected colleague's private room
// exists but is not the current one.
const QString& Msg::room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Room") },
        { Tr::Russian, QStringLiteral("Комната") },
        { Tr::Chinese, QStringLiteral("聊天室") },
        { Tr::German, QStringLiteral("Raum") },
        { Tr::French, QStringLiteral("Salon") },
        { Tr::Vietnamese, QStringLiteral("Phòng") },
    };
    return m.text();
}

} // namespace operator_list_view_impl
