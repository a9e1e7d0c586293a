/*
 * Supplies the display texts for the Enter key choices, the spell checker and the standard edit
 * actions. Each function holds its own table of translations, in English, Russian, Chinese,
 * German, French and Vietnamese, and hands out the table's text by reference. The functions share
 * no state and can be called in any order. A further language needs an entry in each table, and a
 * further text needs a function here and its declaration in the class.
 */
#include "text_message_editor_gui/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace text_message_editor_gui_impl {

const QString& Msg::sendByEnter()
{
    // Static because the caller gets a reference: a table that lived for one call would be gone
    // before its text was read. It is built once, on the first call, also when several threads
    // arrive together. The same holds for the tables below.
    static const Tr m { { Tr::English, QStringLiteral("Send by Enter") }, { Tr::Russian, QStringLiteral("Отправлять по Enter") },
        { Tr::Chinese, QStringLiteral("按 Enter 发送") }, { Tr::German, QStringLiteral("Mit Enter senden") },
        { Tr::French, QStringLiteral("Envoyer avec Entrée") }, { Tr::Vietnamese, QStringLiteral("Gửi bằng Enter") } };
    return m.text();
}

const QString& Msg::newLineByEnter()
{
    // Says what the key does and then names the key, like the other Enter texts, so that the
    // choices read alike side by side.
    static const Tr m { { Tr::English, QStringLiteral("New line by Enter") }, { Tr::Russian, QStringLiteral("Новая строка по Enter") },
        { Tr::Chinese, QStringLiteral("按 Enter 换行") }, { Tr::German, QStringLiteral("Neue Zeile mit Enter") },
        { Tr::French, QStringLiteral("Nouvelle ligne avec Entrée") }, { Tr::Vietnamese, QStringLiteral("Xuống dòng bằng Enter") } };
    return m.text();
}

const QString& Msg::sendByCtrlEnter()
{
    // German keyboards label this key Strg, so the German entry says Strg+Enter; the other five
    // keep Ctrl.
    static const Tr m { { Tr::English, QStringLiteral("Send by Ctrl+Enter") }, { Tr::Russian, QStringLiteral("Отправлять по Ctrl+Enter") },
        { Tr::Chinese, QStringLiteral("按 Ctrl+Enter 发送") }, { Tr::German, QStringLiteral("Mit Strg+Enter senden") },
        { Tr::French, QStringLiteral("Envoyer avec Ctrl+Entrée") }, { Tr::Vietnamese, QStringLiteral("Gửi bằng Ctrl+Enter") } };
    return m.text();
}

const QString& Msg::newLineByShiftEnter()
{
    // Shift is named Umschalt in German and Maj in French, and Enter is Entrée in French. The
    // Russian, Chinese and Vietnamese entries keep the English key names.
    static const Tr m { { Tr::English, QStringLiteral("New line by Shift+Enter") },
        { Tr::Russian, QStringLiteral("Новая строка по Shift+Enter") }, { Tr::Chinese, QStringLiteral("按 Shift+Enter 换行") },
        { Tr::German, QStringLiteral("Neue Zeile mit Umschalt+Enter") }, { Tr::French, QStringLiteral("Nouvelle ligne avec Maj+Entrée") },
        { Tr::Vietnamese, QStringLiteral("Xuống dòng bằng Shift+Enter") } };
    return m.text();
}

const QString& Msg::newLineByCtrlEnter()
{
    // Names the keys as sendByCtrlEnter() does, Strg in German included; a key renamed in one text
    // should be renamed in the other.
    static const Tr m { { Tr::English, QStringLiteral("New line by Ctrl+Enter") },
        { Tr::Russian, QStringLiteral("Новая строка по Ctrl+Enter") }, { Tr::Chinese, QStringLiteral("按 Ctrl+Enter 换行") },
        { Tr::German, QStringLiteral("Neue Zeile mit Strg+Enter") }, { Tr::French, QStringLiteral("Nouvelle ligne avec Ctrl+Entrée") },
        { Tr::Vietnamese, QStringLiteral("Xuống dòng bằng Ctrl+Enter") } };
    return m.text();
}

const QString& Msg::sendByShiftEnter()
{
    // Uses the key names of newLineByShiftEnter(), so that both texts point to the same key in
    // every language.
    static const Tr m { { Tr::English, QStringLiteral("Send by Shift+Enter") },
        { Tr::Russian, QStringLiteral("Отправлять по Shift+Enter") }, { Tr::Chinese, QStringLiteral("按 Shift+Enter 发送") },
        { Tr::German, QStringLiteral("Mit Umschalt+Enter senden") }, { Tr::French, QStringLiteral("Envoyer avec Maj+Entrée") },
        { Tr::Vietnamese, QStringLiteral("Gửi bằng Shift+Enter") } };
    return m.text();
}

const QString& Msg::addWordToUserDictionary()
{
    // A complete phrase with no placeholder: the word in question is not part of the text, so
    // nothing has to be filled in before it is shown.
    static const Tr m { { Tr::English, QStringLiteral("Add word to user dictionary") },
        { Tr::Russian, QStringLiteral("Добавить слово в пользовательский словарь") },
        { Tr::Chinese, QStringLiteral("将单词添加到用户词典") }, { Tr::German, QStringLiteral("Wort zum Benutzerwörterbuch hinzufügen") },
        { Tr::French, QStringLiteral("Ajouter le mot au dictionnaire personnel") },
        { Tr::Vietnamese, QStringLiteral("Thêm từ vào từ điển người dùng") } };
    return m.text();
}

const QString& Msg::findingSuggestions()
{
    // Each entry ends in the single ellipsis character, not in three dots. Like the accented and
    // non-Latin letters in these tables, it needs the source to be read as UTF-8.
    static const Tr m { { Tr::English, QStringLiteral("Finding suggestions…") }, { Tr::Russian, QStringLiteral("Поиск вариантов…") },
        { Tr::Chinese, QStringLiteral("正在查找建议…") }, { Tr::German, QStringLiteral("Vorschläge werden gesucht…") },
        { Tr::French, QStringLiteral("Recherche de suggestions…") }, { Tr::Vietnamese, QStringLiteral("Đang tìm gợi ý…") } };
    return m.text();
}

const QString& Msg::cut()
{
    // The shortcut is not part of the text: CutAction gives its key sequence to the base class
    // separately. The five texts below are used in the same way.
    static const Tr m { { Tr::English, QStringLiteral("Cut") }, { Tr::Russian, QStringLiteral("Вырезать") },
        { Tr::Chinese, QStringLiteral("剪切") }, { Tr::German, QStringLiteral("Ausschneiden") }, { Tr::French, QStringLiteral("Couper") },
        { Tr::Vietnamese, QStringLiteral("Cắt") } };
    return m.text();
}

const QString& Msg::copy()
{
    static const Tr m { { Tr::English, QStringLiteral("Copy") }, { Tr::Russian, QStringLiteral("Копировать") },
        { Tr::Chinese, QStringLiteral("复制") }, { Tr::German, QStringLiteral("Kopieren") }, { Tr::French, QStringLiteral("Copier") },
        { Tr::Vietnamese, QStringLiteral("Sao chép") } };
    return m.text();
}

const QString& Msg::paste()
{
    static const Tr m { { Tr::English, QStringLiteral("Paste") }, { Tr::Russian, QStringLiteral("Вставить") },
        { Tr::Chinese, QStringLiteral("粘贴") }, { Tr::German, QStringLiteral("Einfügen") }, { Tr::French, QStringLiteral("Coller") },
        { Tr::Vietnamese, QStringLiteral("Dán") } };
    return m.text();
}

const QString& Msg::undo()
{
    // The Russian and French words also mean "cancel"; they are the customary names of the undo
    // command in those languages.
    static const Tr m { { Tr::English, QStringLiteral("Undo") }, { Tr::Russian, QStringLiteral("Отменить") },
        { Tr::Chinese, QStringLiteral("撤销") }, { Tr::German, QStringLiteral("Rückgängig") }, { Tr::French, QStringLiteral("Annuler") },
        { Tr::Vietnamese, QStringLiteral("Hoàn tác") } };
    return m.text();
}

const QString& Msg::redo()
{
    static const Tr m { { Tr::English, QStringLiteral("Redo") }, { Tr::Russian, QStringLiteral("Повторить") },
        { Tr::Chinese, QStringLiteral("重做") }, { Tr::German, QStringLiteral("Wiederholen") }, { Tr::French, QStringLiteral("Rétablir") },
        { Tr::Vietnamese, QStringLiteral("Làm lại") } };
    return m.text();
}

const QString& Msg::selectAll()
{
    // Title case in English, unlike the longer phrases above, which capitalise the first word
    // alone.
    static const Tr m { { Tr::English, QStringLiteral("Select All") }, { Tr::Russian, QStringLiteral("Выделить всё") },
        { Tr::Chinese, QStringLiteral("全选") }, { Tr::German, QStringLiteral("Alles auswählen") },
        { Tr::French, QStringLiteral("Tout sélectionner") }, { Tr::Vietnamese, QStringLiteral("Chọn tất cả") } };
    return m.text();
}

} // namespace text_message_editor_gui_impl
