#include "text_message_pane/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace text_message_pane_impl {

const QString& Msg::copy_nickname()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy Nickname") },
        { Tr::Russian, QStringLiteral("Копировать имя") },
        { Tr::Chinese, QStringLiteral("复制昵称") },
        { Tr::German, QStringLiteral("Spitznamen kopieren") },
        { Tr::French, QStringLiteral("Copier le pseudo") },
        { Tr::Vietnamese, QStringLiteral("Sao chép biệt danh") },
    };
    return m.text();
}

} // namespace text_message_pane_impl
