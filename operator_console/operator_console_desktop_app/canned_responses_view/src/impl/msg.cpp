/*
 * Supplies the canned responses tree with its texts in six languages. Each method keeps a table of
 * its own, built on the first call, and returns from it the text that Tr selects. Callers get a
 * reference to the text, and no state is shared between the methods. A new language needs an entry
 * in every table here.
 */
#include "canned_responses_view/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace canned_responses_view_impl {

const QString& Msg::company()
{
    // Static, so the table is built once and a reference into it stays good after the return; a
    // plain local would be gone by then. The slash is part of each translation, because
    // groupLabel() returns the text unchanged.
    static const Tr m {
        { Tr::English, QStringLiteral("Company/") },
        { Tr::Russian, QStringLiteral("Компания/") },
        { Tr::Chinese, QStringLiteral("公司/") },
        { Tr::German, QStringLiteral("Unternehmen/") },
        { Tr::French, QStringLiteral("Entreprise/") },
        { Tr::Vietnamese, QStringLiteral("Công ty/") },
    };
    return m.text();
}

const QString& Msg::department()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Department/") },
        { Tr::Russian, QStringLiteral("Отдел/") },
        { Tr::Chinese, QStringLiteral("部门/") },
        { Tr::German, QStringLiteral("Abteilung/") },
        { Tr::French, QStringLiteral("Département/") },
        { Tr::Vietnamese, QStringLiteral("Phòng ban/") },
    };
    return m.text();
}

const QString& Msg::consoleOperator()
{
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

const QString& Msg::deleting_canned_response()
{
    // The progress box shows this while the request runs; the deletion test compares the English
    // text literally, so a change here needs one there.
    static const Tr m {
        { Tr::English, QStringLiteral("Deleting canned response...") },
        { Tr::Russian, QStringLiteral("Удаление готового ответа...") },
        { Tr::Chinese, QStringLiteral("正在删除预制回复...") },
        { Tr::German, QStringLiteral("Eine Musterantwort löschen...") },
        { Tr::French, QStringLiteral("Suppression de la réponse standardisée...") },
        { Tr::Vietnamese, QStringLiteral("Đang xóa tin nhắn mẫu...") },
    };
    return m.text();
}

const QString& Msg::deleting_canned_response_confirmation()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Do you really want to delete this canned response?") },
        { Tr::Russian, QStringLiteral("Действительно удалить этот готовый ответ?") },
        { Tr::Chinese, QStringLiteral("您真的想删除该预制回复吗？") },
        { Tr::German, QStringLiteral("Möchten Sie diese Musterantwort wirklich löschen?") },
        { Tr::French, QStringLiteral("Voulez-vous vraiment supprimer cette réponse standardisée?") },
        { Tr::Vietnamese, QStringLiteral("Bạn có thực sự muốn xóa tin nhắn mẫu này không?") },
    };
    return m.text();
}

const QString& Msg::error_xxx()
{
    // A prefix that the error text follows directly, so each translation carries its own
    // separator: a colon and a space in English, a full-width colon without a space in Chinese.
    // "not found" thus becomes "Error: not found" or "错误：not found".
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

} // namespace canned_responses_view_impl
