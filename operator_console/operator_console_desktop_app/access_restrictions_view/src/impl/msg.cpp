/*
 * Holds the window's texts in six languages: English, Russian, Chinese, German, French and
 * Vietnamese. Each method keeps its own table in a function-local static, built on the first call
 * and kept until the process ends, and returns the text that the table's text() selects. A new
 * text needs a declaration in the class and a table of the same shape here.
 */
#include "access_restrictions_view/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace access_restrictions_view_impl {

// Labels the button that drops the confirmation without sending a request.
const QString& Msg::cancel()
{
    // Static because the method returns a reference: a table local to the call would be gone
    // before the caller could read the text. The same holds for the tables below.
    static const Tr m {
        { Tr::English, QStringLiteral("Cancel") },
        { Tr::Russian, QStringLiteral("Отменить") },
        { Tr::Chinese, QStringLiteral("取消") },
        { Tr::German, QStringLiteral("Abbrechen") },
        { Tr::French, QStringLiteral("Annuler") },
        { Tr::Vietnamese, QStringLiteral("Hủy") },
    };
    return m.text();
}

// A prefix for an error message, handed to the progress box along with the progress text. It ends
// in a colon and a space so that a message can follow directly; the Chinese text has a full-width
// colon and needs no space.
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

const QString& Msg::close()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Close") },
        { Tr::Russian, QStringLiteral("Закрыть") },
        { Tr::Chinese, QStringLiteral("关闭") },
        { Tr::German, QStringLiteral("Schließen") },
        { Tr::French, QStringLiteral("Fermer") },
        { Tr::Vietnamese, QStringLiteral("Đóng") },
    };
    return m.text();
}

// Placeholder of the search field, so it is seen only while the field is empty.
const QString& Msg::search()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Search") },
        { Tr::Russian, QStringLiteral("Поиск") },
        { Tr::Chinese, QStringLiteral("搜索") },
        { Tr::German, QStringLiteral("Suche") },
        { Tr::French, QStringLiteral("Rechercher") },
        { Tr::Vietnamese, QStringLiteral("Tìm kiếm") },
    };
    return m.text();
}

// The heading above the list; the view hides it together with the search field while no address is
// blocked.
const QString& Msg::blocked_ips()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Blocked IPs") },
        { Tr::Russian, QStringLiteral("Заблокированные IP") },
        { Tr::Chinese, QStringLiteral("阻止的 IP") },
        { Tr::German, QStringLiteral("Blockierte IPs") },
        { Tr::French, QStringLiteral("IP bloquées") },
        { Tr::Vietnamese, QStringLiteral("Các IP bị chặn") },
    };
    return m.text();
}

// Tool tip of a row's unblock button. That button carries only an icon, so this is where its
// action is put into words.
const QString& Msg::unblock_this_ip()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Unblock this IP") },
        { Tr::Russian, QStringLiteral("Разблокировать этот IP") },
        { Tr::Chinese, QStringLiteral("取消阻止此 IP") },
        { Tr::German, QStringLiteral("Die Blockierung dieser IP-Adresse aufheben") },
        { Tr::French, QStringLiteral("Débloquer cette IP") },
        { Tr::Vietnamese, QStringLiteral("Bỏ chặn IP này") },
    };
    return m.text();
}

// Window title of the confirmation; the address itself is not part of it but stands in the box's
// body.
const QString& Msg::unblock_this_ip_address()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Unblock this IP address?") },
        { Tr::Russian, QStringLiteral("Разблокировать этот IP-адрес?") },
        { Tr::Chinese, QStringLiteral("取消阻止此 IP 地址？") },
        { Tr::German, QStringLiteral("Wollen Sie die Blockierung dieser IP-Adresse aufheben") },
        { Tr::French, QStringLiteral("Débloquer cette adresse IP ?") },
        { Tr::Vietnamese, QStringLiteral("Bỏ chặn địa chỉ IP này?") },
    };
    return m.text();
}

// Comes before the address in the confirmation. The caller escapes it for HTML and adds the space
// that separates the two, so the texts here end without one and must not contain markup.
const QString& Msg::ip_address()
{
    static const Tr m {
        { Tr::English, QStringLiteral("IP address:") },
        { Tr::Russian, QStringLiteral("IP-адрес:") },
        { Tr::Chinese, QStringLiteral("IP地址：") },
        { Tr::German, QStringLiteral("IP-Adresse") },
        { Tr::French, QStringLiteral("Adresse IP :") },
        { Tr::Vietnamese, QStringLiteral("Địa chỉ IP:") },
    };
    return m.text();
}

// Given to the progress box for the time the request is running; it names no address, so one text
// serves every request.
const QString& Msg::unblocking_ip()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Unblocking IP...") },
        { Tr::Russian, QStringLiteral("IP разблокируется...") },
        { Tr::Chinese, QStringLiteral("解封IP...") },
        { Tr::German, QStringLiteral("IP entsperren…") },
        { Tr::French, QStringLiteral("Déblocage de l'IP...") },
        { Tr::Vietnamese, QStringLiteral("Đang bỏ chặn IP...") },
    };
    return m.text();
}

// Takes the place of the list while the account blocks no address. A search that matches nothing
// does not bring it up, as the view tests the whole pool and not the filtered rows. The label
// wraps words, so translations may be of any length.
const QString& Msg::blocked_ips_window_placeholder()
{
    static const Tr m {
        { Tr::English, QStringLiteral("The list of IPs blocked in your account will be displayed in this window") },
        { Tr::Russian, QStringLiteral("Список IP, заблокированных в вашей учетной записи, будет отображаться в этом окне") },
        { Tr::Chinese, QStringLiteral("您帐户中被阻止的 IP 列表将显示在此窗口中") },
        { Tr::German, QStringLiteral("Die Liste die IP-Adresse, die in Ihrem Konto gesperrt werden, wird in diesem Fenster angezeigt") },
        { Tr::French, QStringLiteral("La liste des IP bloquées dans votre compte s'affichera dans cette fenêtre") },
        { Tr::Vietnamese, QStringLiteral("Danh sách các IP bị chặn trong tài khoản của bạn sẽ hiển thị trong cửa sổ này") },
    };
    return m.text();
}

// Labels the confirming button, the one that sends the request.
const QString& Msg::unblock()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Unblock") },
        { Tr::Russian, QStringLiteral("Разблокировать") },
        { Tr::Chinese, QStringLiteral("解除封锁") },
        { Tr::German, QStringLiteral("Entsperren") },
        { Tr::French, QStringLiteral("Débloquer") },
        { Tr::Vietnamese, QStringLiteral("Bỏ chặn") },
    };
    return m.text();
}

// Names blocking and unblocking together because a single permission governs both. The French text
// is split into two adjacent literals that the compiler joins, so the space at the end of the
// first one has to stay.
const QString& Msg::you_have_no_permission_to_unblock()
{
    static const Tr m {
        { Tr::English,
            QStringLiteral("Your account does not allow you to block or unblock visitors. Ask your administrator for this permission.") },
        { Tr::Russian,
            QStringLiteral(
                "Ваша учётная запись не позволяет блокировать и разблокировать посетителей. Попросите это право у администратора.") },
        { Tr::Chinese, QStringLiteral("您的帐户无权阻止或解除阻止访客。请向管理员申请此权限。") },
        { Tr::German,
            QStringLiteral(
                "Ihr Konto darf keine Besucher sperren oder entsperren. Bitten Sie Ihren Administrator um diese Berechtigung.") },
        { Tr::French,
            QStringLiteral("Votre compte ne vous permet pas de bloquer ou débloquer des visiteurs. Demandez cette autorisation à votre "
                           "administrateur.") },
        { Tr::Vietnamese,
            QStringLiteral("Tài khoản của bạn không được phép chặn hoặc bỏ chặn khách. Hãy xin quyền này từ quản trị viên.") },
    };
    return m.text();
}

} // namespace access_restrictions_view_impl
