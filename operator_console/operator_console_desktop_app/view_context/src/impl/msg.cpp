/*
 * Supplies three refusal texts, each in six languages. Each function keeps its own table in a
 * function-local static and returns by reference what the table's text() gives. The table has to
 * be static: a local one would die at the return, and any string inside it with it.
 */
#include "view_context/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace view_context_impl {

const QString& Msg::this_option_is_currently_disabled_for_you()
{
    // Built once, at the first call; C++11 makes that initialisation thread-safe. The non-ASCII
    // texts need the source to be read as UTF-8.
    static const Tr m {
        { Tr::English, QStringLiteral("This option is currently disabled for you and can be enabled by the account admin") },
        { Tr::Russian, QStringLiteral("Эта возможность сейчас для вас отключена; её может включить администратор учётной записи") },
        { Tr::Chinese, QStringLiteral("此选项目前对您禁用，可由帐户管理员启用") },
        { Tr::German, QStringLiteral("Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert werden") },
        { Tr::French,
            QStringLiteral("Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn này hiện đang bị tắt đối với bạn và có thể được quản trị viên tài khoản bật") },
    };
    return m.text();
}

const QString& Msg::you_can_edit_only_3_latest_messages()
{
    // The limit is written out in each translation and not passed in, so changing it means editing
    // six texts. Russian has the digit 3 and the others a word, so a search for one form misses
    // the rest.
    static const Tr m {
        { Tr::English, QStringLiteral("You can edit three latest text messages") },
        { Tr::Russian, QStringLiteral("Вы можете редактировать только 3 последних текстовых сообщения") },
        { Tr::Chinese, QStringLiteral("您只能编辑最近的三条文本消息") },
        { Tr::German, QStringLiteral("Sie können die drei neuesten Textnachrichten bearbeiten") },
        { Tr::French, QStringLiteral("Vous pouvez modifier les trois derniers messages texte") },
        { Tr::Vietnamese, QStringLiteral("Bạn có thể chỉnh sửa ba tin nhắn văn bản mới nhất") },
    };
    return m.text();
}

const QString& Msg::you_must_be_logged_in_to_perform_this_action()
{
    // The permission checker's tests expect this text also while reconnecting and while the
    // console state is still loading.
    static const Tr m {
        { Tr::English, QStringLiteral("You must be logged in to perform this action") },
        { Tr::Russian, QStringLiteral("Чтобы выполнить это действие, нужно войти в систему") },
        { Tr::Chinese, QStringLiteral("您必须登录才能执行此操作") },
        { Tr::German, QStringLiteral("Sie müssen angemeldet sein, um diese Aktion auszuführen") },
        { Tr::French, QStringLiteral("Vous devez être connecté pour effectuer cette action") },
        { Tr::Vietnamese, QStringLiteral("Bạn phải đăng nhập để thực hiện thao tác này") },
    };
    return m.text();
}

} // namespace view_context_impl
