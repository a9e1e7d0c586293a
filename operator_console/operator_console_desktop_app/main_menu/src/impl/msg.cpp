/*
 * Holds the menu titles and one submenu title in six languages. Each accessor builds its own Tr
 * table on the first call and then returns what text() gives for it. QMenu stores its title as a
 * string when it is constructed, so a menu that already exists does not follow a later change of
 * the text by itself.
 */
#include "main_menu/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace main_menu_impl {

const QString& Msg::file()
{
    // Being static, the table is built once, on the first call, and a reference into it stays
    // valid after the function returns.
    static const Tr m {
        { Tr::English, QStringLiteral("File") },
        { Tr::Russian, QStringLiteral("Файл") },
        { Tr::Chinese, QStringLiteral("文件") },
        { Tr::German, QStringLiteral("Datei") },
        { Tr::French, QStringLiteral("Fichier") },
        { Tr::Vietnamese, QStringLiteral("Tệp") },
    };
    return m.text();
}

const QString& Msg::view()
{
    static const Tr m {
        { Tr::English, QStringLiteral("View") },
        { Tr::Russian, QStringLiteral("Вид") },
        { Tr::Chinese, QStringLiteral("视图") },
        { Tr::German, QStringLiteral("Ansicht") },
        { Tr::French, QStringLiteral("Affichage") },
        { Tr::Vietnamese, QStringLiteral("Xem") },
    };
    return m.text();
}

const QString& Msg::room()
{
    // Not a literal translation throughout: Russian, German and French use their word for a chat,
    // and the German and French texts are identical.
    static const Tr m {
        { Tr::English, QStringLiteral("Room") },
        { Tr::Russian, QStringLiteral("Чат") },
        { Tr::Chinese, QStringLiteral("聊天室") },
        { Tr::German, QStringLiteral("Chat") },
        { Tr::French, QStringLiteral("Chat") },
        { Tr::Vietnamese, QStringLiteral("Phòng chat") },
    };
    return m.text();
}

const QString& Msg::tools()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Tools") },
        { Tr::Russian, QStringLiteral("Инструменты") },
        { Tr::Chinese, QStringLiteral("工具") },
        { Tr::German, QStringLiteral("Werkzeuge") },
        { Tr::French, QStringLiteral("Outils") },
        { Tr::Vietnamese, QStringLiteral("Công cụ") },
    };
    return m.text();
}

const QString& Msg::help()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Help") },
        { Tr::Russian, QStringLiteral("Помощь") },
        { Tr::Chinese, QStringLiteral("帮助") },
        { Tr::German, QStringLiteral("Hilfe") },
        { Tr::French, QStringLiteral("Aide") },
        { Tr::Vietnamese, QStringLiteral("Trợ giúp") },
    };
    return m.text();
}

const QString& Msg::diagnostics()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Diagnostics") },
        { Tr::Russian, QStringLiteral("Диагностика") },
        { Tr::Chinese, QStringLiteral("诊断") },
        { Tr::German, QStringLiteral("Diagnose") },
        { Tr::French, QStringLiteral("Diagnostic") },
        { Tr::Vietnamese, QStringLiteral("Chẩn đoán") },
    };
    return m.text();
}

// Titles the presence submenu inside the File menu, not a top-level menu. The Russian text speaks
// of the network status rather than of "my" status.
const QString& Msg::my_status()
{
    static const Tr m {
        { Tr::English, QStringLiteral("My Status") },
        { Tr::Russian, QStringLiteral("Сетевой статус") },
        { Tr::Chinese, QStringLiteral("我的状态") },
        { Tr::German, QStringLiteral("Mein Status") },
        { Tr::French, QStringLiteral("Mon statut") },
        { Tr::Vietnamese, QStringLiteral("Trạng thái của tôi") },
    };
    return m.text();
}

} // namespace main_menu_impl
