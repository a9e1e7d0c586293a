/*
 * Holds the texts of the canned responses window in six languages: English, Russian, Chinese,
 * German, French and Vietnamese. Every getter follows one pattern: a constant table local to the
 * function maps a language to a string, and the getter returns what the table's text() yields. The
 * choice of language is left to Tr and is asked for again on each call, so callers should call the
 * getter when they need the text. Two of the sentences carry a %1 that the caller fills in. A new
 * text needs a declaration in the class, a table here and an entry in the translation test's list.
 */
#include "canned_responses_dialog/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace canned_responses_dialog_impl {

// The slash at the end belongs to the text in all six languages, so whatever a caller appends
// follows it directly.
const QString& Msg::consoleOperator()
{
    // Being static, the table is built on the first call and lives until the process ends, so a
    // reference into it stays valid after the getter returns. The language guarantees that two
    // threads calling for the first time build it once.
    static const Tr m {
        { Tr::English, QStringLiteral("Operator/") },
        { Tr::Russian, QStringLiteral("Оператор/") },
        { Tr::Chinese, QStringLiteral("操作员/") },
        { Tr::German, QStringLiteral("Mitarbeiter/") },
        { Tr::French, QStringLiteral("Agent/") },
        { Tr::Vietnamese, QStringLiteral("Tổng đài viên/") },
    };
    return m.text();
}

// A whole sentence with %1 for the operator's name, not a prefix to append to, because the word
// order differs: Chinese puts the name before the verb. Each translation must keep the %1, since
// QString::arg() leaves a text without a place marker unchanged and the name would be lost. With
// the nickname Anna the button reads "Create new canned response for Anna", the name wrapped in
// invisible direction marks.
const QString& Msg::create_new_canned_response_for()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Create new canned response for %1") },
        { Tr::Russian, QStringLiteral("Создать новый готовый ответ для %1") },
        { Tr::Chinese, QStringLiteral("为 %1 创建新的预制回复") },
        { Tr::German, QStringLiteral("Eine neue Musterantwort für den %1 erstellen") },
        { Tr::French, QStringLiteral("Créer une nouvelle réponse standardisée pour %1") },
        { Tr::Vietnamese, QStringLiteral("Tạo tin nhắn mẫu mới cho %1") },
    };
    return m.text();
}

// The counterpart for a selected folder of the operator's own: %1 takes the folder's path, and the
// word for "group" stands before or after it depending on the language.
const QString& Msg::create_new_canned_response_in()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Create new canned response in %1 group") },
        { Tr::Russian, QStringLiteral("Создать новый готовый ответ в группе %1") },
        { Tr::Chinese, QStringLiteral("在 %1 组中创建新的预制回复") },
        { Tr::German, QStringLiteral("Eine neue Musterantwort in der Gruppe %1 erstellen") },
        { Tr::French, QStringLiteral("Créer une nouvelle réponse standardisée dans le groupe %1") },
        { Tr::Vietnamese, QStringLiteral("Tạo tin nhắn mẫu mới trong nhóm %1") },
    };
    return m.text();
}

// Tooltip of the triangle button while the panel is hidden: it names what a click will do, not the
// present state. Swapping it with the next text would tell the operator the opposite.
const QString& Msg::show_canned_responses_editing_panel()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show canned responses editing panel") },
        { Tr::Russian, QStringLiteral("Показать панель редактирования готовых ответов") },
        { Tr::Chinese, QStringLiteral("显示回复编辑面板") },
        { Tr::German, QStringLiteral("Ein Bearbeitungsfeld für Musterantworten anzeigen") },
        { Tr::French, QStringLiteral("Afficher le panneau d'édition des réponses standardisées") },
        { Tr::Vietnamese, QStringLiteral("Hiện bảng chỉnh sửa tin nhắn mẫu") },
    };
    return m.text();
}

const QString& Msg::hide_canned_responses_editing_panel()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Hide canned responses editing panel") },
        { Tr::Russian, QStringLiteral("Спрятать панель редактирования готовых ответов") },
        { Tr::Chinese, QStringLiteral("隐藏预制回复编辑面板") },
        { Tr::German, QStringLiteral("Ein Bearbeitungsfeld für Musterantworten ausblenden") },
        { Tr::French, QStringLiteral("Masquer le panneau d'édition des réponses standardisées") },
        { Tr::Vietnamese, QStringLiteral("Ẩn bảng chỉnh sửa tin nhắn mẫu") },
    };
    return m.text();
}

const QString& Msg::canned_response_title()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Canned Response title") },
        { Tr::Russian, QStringLiteral("Заголовок готового ответа") },
        { Tr::Chinese, QStringLiteral("预制回复标题") },
        { Tr::German, QStringLiteral("Ein Titel der Musterantwort") },
        { Tr::French, QStringLiteral("Titre de la réponse standardisée") },
        { Tr::Vietnamese, QStringLiteral("Tiêu đề tin nhắn mẫu") },
    };
    return m.text();
}

const QString& Msg::canned_response_text()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Canned Response text") },
        { Tr::Russian, QStringLiteral("Текст готового ответа") },
        { Tr::Chinese, QStringLiteral("预制回复文本") },
        { Tr::German, QStringLiteral("Ein Text der Musterantwort") },
        { Tr::French, QStringLiteral("Texte de la réponse standardisée") },
        { Tr::Vietnamese, QStringLiteral("Nội dung tin nhắn mẫu") },
    };
    return m.text();
}

const QString& Msg::title()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Title") },
        { Tr::Russian, QStringLiteral("Заголовок") },
        { Tr::Chinese, QStringLiteral("标题") },
        { Tr::German, QStringLiteral("Titel") },
        { Tr::French, QStringLiteral("Titre") },
        { Tr::Vietnamese, QStringLiteral("Tiêu đề") },
    };
    return m.text();
}

const QString& Msg::text()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Text") },
        { Tr::Russian, QStringLiteral("Текст") },
        { Tr::Chinese, QStringLiteral("文本") },
        { Tr::German, QStringLiteral("Text") },
        { Tr::French, QStringLiteral("Texte") },
        { Tr::Vietnamese, QStringLiteral("Văn bản") },
    };
    return m.text();
}

// Shown in the box while a create request runs. The dots are three plain full stops, and the
// editor test compares them literally.
const QString& Msg::creating_new_canned_response()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Creating new canned response...") },
        { Tr::Russian, QStringLiteral("Создание готового ответа...") },
        { Tr::Chinese, QStringLiteral("正在创建新的预制回复...") },
        { Tr::German, QStringLiteral("Neue Musterantwort erstellen...") },
        { Tr::French, QStringLiteral("Création d'une nouvelle réponse standardisée...") },
        { Tr::Vietnamese, QStringLiteral("Đang tạo tin nhắn mẫu mới...") },
    };
    return m.text();
}

const QString& Msg::updating_canned_response()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Updating canned response...") },
        { Tr::Russian, QStringLiteral("Изменение готового ответа...") },
        { Tr::Chinese, QStringLiteral("正在更新预制回复...") },
        { Tr::German, QStringLiteral("Eine Musterantwort aktualisieren...") },
        { Tr::French, QStringLiteral("Mise à jour de la réponse standardisée...") },
        { Tr::Vietnamese, QStringLiteral("Đang cập nhật tin nhắn mẫu...") },
    };
    return m.text();
}

// A prefix that the error message follows directly, so the blank after the colon is part of the
// text. The Chinese entry has no blank, because its full-width colon brings its own space.
const QString& Msg::error_xxx()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Error: ") },
        { Tr::Russian, QStringLiteral("Ошибка: ") },
        { Tr::Chinese, QStringLiteral("错误：") },
        { Tr::German, QStringLiteral("Fehler: ") },
        { Tr::French, QStringLiteral("Erreur: ") },
        { Tr::Vietnamese, QStringLiteral("Lỗi: ") },
    };
    return m.text();
}

} // namespace canned_responses_dialog_impl
