#include "left_tool_bar/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace left_tool_bar_impl {

const QString& Msg::dark_mode()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Dark Mode") },
        { Tr::Russian, QStringLiteral("Темный режим") },
        { Tr::Chinese, QStringLiteral("深色模式") },
        { Tr::German, QStringLiteral("Dunkelmodus") },
        { Tr::French, QStringLiteral("Mode sombre") },
        { Tr::Vietnamese, QStringLiteral("Chế độ tối") },
    };
    return m.text();
}

const QString& Msg::light_mode()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Light mode") },
        { Tr::Russian, QStringLiteral("Светлый режим") },
        { Tr::Chinese, QStringLiteral("浅色模式") },
        { Tr::German, QStringLiteral("Hellmodus") },
        { Tr::French, QStringLiteral("Mode clair") },
        { Tr::Vietnamese, QStringLiteral("Chế độ sáng") },
    };
    return m.text();
}

} // namespace left_tool_bar_impl
