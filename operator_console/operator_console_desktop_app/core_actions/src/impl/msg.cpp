/*
 * Holds user-visible texts in English, Russian, Chinese, German, French and Vietnamese, one method
 * per text. Each method keeps its table in a function-local static Tr, built on the first call and
 * kept until the program ends, and returns what text() gives for it. The methods share no table,
 * so they can be called in any order. A new language means a row in each table, and a new text
 * means a method here and its declaration in the header.
 */
#include "core_actions/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace core_actions_impl {

// The table is static because the result is a reference: an ordinary local would be destroyed on
// return, and a reference into it would dangle. C++ also guarantees that threads racing to make
// the first call build it once.
const QString& Msg::online()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Online") },
        { Tr::Russian, QStringLiteral("В сети") },
        { Tr::Chinese, QStringLiteral("在线") },
        { Tr::German, QStringLiteral("Online") },
        { Tr::French, QStringLiteral("En ligne") },
        { Tr::Vietnamese, QStringLiteral("Trực tuyến") },
    };
    return m.text();
}

// The core actions test compares the Away action's text with the English row exactly, so rewording
// that row means changing the test as well.
const QString& Msg::away()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Away") },
        { Tr::Russian, QStringLiteral("Нет на месте") },
        { Tr::Chinese, QStringLiteral("离开") },
        { Tr::German, QStringLiteral("Abwesend") },
        { Tr::French, QStringLiteral("Absent") },
        { Tr::Vietnamese, QStringLiteral("Vắng mặt") },
    };
    return m.text();
}

// The vendor's name stays in Latin letters in all six rows, but its place follows the grammar:
// last in English, in the middle in Chinese and German.
const QString& Msg::send_error_report_to_talvora()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Send Error Report to Talvora") },
        { Tr::Russian, QStringLiteral("Отправить отчет об ошибке в Talvora") },
        { Tr::Chinese, QStringLiteral("向 Talvora 发送错误报告") },
        { Tr::German, QStringLiteral("Fehlerbericht an Talvora senden") },
        { Tr::French, QStringLiteral("Envoyer un rapport d'erreur à Talvora") },
        { Tr::Vietnamese, QStringLiteral("Gửi báo cáo lỗi cho Talvora") },
    };
    return m.text();
}

// The Russian, Chinese, German, French and Vietnamese rows are quoted word for word in the two
// update instructions further down, one for the menu and one for the tool bar button. A change to
// one of these rows has to be repeated there, or users will look for a caption that no longer
// exists.
const QString& Msg::check_for_new_version()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Check for New Version") },
        { Tr::Russian, QStringLiteral("Проверить наличие новой версии") },
        { Tr::Chinese, QStringLiteral("检查新版本") },
        { Tr::German, QStringLiteral("Nach neuer Version suchen") },
        { Tr::French, QStringLiteral("Rechercher une nouvelle version") },
        { Tr::Vietnamese, QStringLiteral("Kiểm tra phiên bản mới") },
    };
    return m.text();
}

// Names the mode rather than a command, so the same text reads correctly whether an item showing
// it is checked or not.
const QString& Msg::dark_mode()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Dark Mode") },
        { Tr::Russian, QStringLiteral("Темная тема") },
        { Tr::Chinese, QStringLiteral("深色模式") },
        { Tr::German, QStringLiteral("Dunkelmodus") },
        { Tr::French, QStringLiteral("Mode sombre") },
        { Tr::Vietnamese, QStringLiteral("Chế độ tối") },
    };
    return m.text();
}

// The English row is also compared exactly in the core actions test, as the text of the force
// logout action.
const QString& Msg::logout_on_all_devices()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Logout on all devices") },
        { Tr::Russian, QStringLiteral("Выйти на всех устройствах") },
        { Tr::Chinese, QStringLiteral("在所有设备上注销") },
        { Tr::German, QStringLiteral("Auf allen Geräten abmelden") },
        { Tr::French, QStringLiteral("Se déconnecter sur tous les appareils") },
        { Tr::Vietnamese, QStringLiteral("Đăng xuất trên mọi thiết bị") },
    };
    return m.text();
}

// A full sentence with its own final stop in each language, so a caller adds no punctuation. The
// console's name is translated, and each row uses the same name as the download text that follows.
const QString& Msg::this_version_or_operator_console_is_obsolete()
{
    static const Tr m {
        { Tr::English, QStringLiteral("This version of Operator Console is obsolete and cannot be used further.") },
        { Tr::Russian, QStringLiteral("Эта версия Консоли Оператора устарела и больше не может быть использована.") },
        { Tr::Chinese, QStringLiteral("此版本的操作员控制台已过时，无法继续使用。") },
        { Tr::German, QStringLiteral("Diese Version der Operator-Konsole ist veraltet und kann nicht weiter verwendet werden.") },
        { Tr::French, QStringLiteral("Cette version de l'App d'Agent est obsolète et ne peut plus être utilisée.") },
        { Tr::Vietnamese, QStringLiteral("Phiên bản Bảng điều khiển tổng đài viên này đã lỗi thời và không thể tiếp tục sử dụng.") },
    };
    return m.text();
}

// The text promises three ways, which the next three texts number from 1 to 3. Adding or removing
// one means changing the count in all six rows here and the numbers there.
const QString& Msg::please_download_and_install_latest_version()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Please download and install the latest version of Operator Console in either of three ways:") },
        { Tr::Russian, QStringLiteral("Пожалуйста, скачайте и установите последнюю версию Консоли Оператора одним из трех способов:") },
        { Tr::Chinese, QStringLiteral("请通过以下三种方式之一下载并安装最新版本的操作员控制台：") },
        { Tr::German, QStringLiteral("Bitte laden Sie die neueste Version der Operator-Konsole auf eine der drei Arten herunter und installieren Sie sie:") },
        { Tr::French, QStringLiteral("Veuillez télécharger et installer la dernière version de l'App d'Agent de l'une des trois façons suivantes :") },
        { Tr::Vietnamese, QStringLiteral("Vui lòng tải xuống và cài đặt phiên bản mới nhất của Bảng điều khiển tổng đài viên theo một trong ba cách:") },
    };
    return m.text();
}

// The number is part of the text, so this one has to be shown first of the three. The slash
// separates the menu from the item inside it, and both are translated.
const QString& Msg::use_help_check_for_a_new_version_menu()
{
    static const Tr m {
        { Tr::English, QStringLiteral("1. Use \"Help/Check for a New Version\" menu.") },
        { Tr::Russian, QStringLiteral("1. Используйте меню \"Помощь/Проверить наличие новой версии\".") },
        { Tr::Chinese, QStringLiteral("1. 使用\"帮助/检查新版本\"菜单。") },
        { Tr::German, QStringLiteral("1. Verwenden Sie das Menü \"Hilfe/Nach neuer Version suchen\".") },
        { Tr::French, QStringLiteral("1. Utilisez le menu \"Aide/Rechercher une nouvelle version\".") },
        { Tr::Vietnamese, QStringLiteral("1. Dùng menu \"Trợ giúp/Kiểm tra phiên bản mới\".") },
    };
    return m.text();
}

// Second of the numbered ways. It quotes the same caption as the menu instruction above, so the
// two have to be reworded together.
const QString& Msg::use_check_for_a_new_version_button_on_the_main_tool_bar()
{
    static const Tr m {
        { Tr::English, QStringLiteral("2. Use \"Check for a New Version\" button on the Main Tool Bar.") },
        { Tr::Russian, QStringLiteral("2. Используйте кнопку \"Проверить наличие новой версии\" на главной панели инструментов.") },
        { Tr::Chinese, QStringLiteral("2. 使用主工具栏上的\"检查新版本\"按钮。") },
        { Tr::German, QStringLiteral("2. Verwenden Sie die Schaltfläche \"Nach neuer Version suchen\" in der Hauptsymbolleiste.") },
        { Tr::French, QStringLiteral("2. Utilisez le bouton \"Rechercher une nouvelle version\" de la barre d'outils principale.") },
        { Tr::Vietnamese, QStringLiteral("2. Dùng nút \"Kiểm tra phiên bản mới\" trên thanh công cụ chính.") },
    };
    return m.text();
}

// Third of the numbered ways. It ends in a colon and holds no address, so the address has to be
// supplied after it. The colon belongs to the translation because its form varies: full-width in
// Chinese, preceded by a space in French.
const QString& Msg::visit_downloads_page_on_our_website_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("3. Visit chat apps page on our website:") },
        { Tr::Russian, QStringLiteral("3. Посетите страницу приложений для чата на нашем сайте:") },
        { Tr::Chinese, QStringLiteral("3. 访问我们网站上的聊天应用页面：") },
        { Tr::German, QStringLiteral("3. Besuchen Sie die Seite der Chat-Apps auf unserer Website:") },
        { Tr::French, QStringLiteral("3. Visitez la page des apps de chat en direct sur notre site Web :") },
        { Tr::Vietnamese, QStringLiteral("3. Truy cập trang ứng dụng chat trên trang web của chúng tôi:") },
    };
    return m.text();
}

// Becomes the login dialog's window title. The dialog reads it once, in its constructor, so an
// open dialog keeps the title it started with.
const QString& Msg::login_to_the_chat_server()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Login to the Chat Server") },
        { Tr::Russian, QStringLiteral("Вход на сервер чата") },
        { Tr::Chinese, QStringLiteral("登录聊天服务器") },
        { Tr::German, QStringLiteral("Am Chat-Server anmelden") },
        { Tr::French, QStringLiteral("Connexion au serveur de chat") },
        { Tr::Vietnamese, QStringLiteral("Đăng nhập vào máy chủ chat") },
    };
    return m.text();
}

// Label of the first login field, handed over by the dialog's constructor together with its colon.
const QString& Msg::account_name_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Account Name:") },
        { Tr::Russian, QStringLiteral("Имя учетной записи:") },
        { Tr::Chinese, QStringLiteral("账户名：") },
        { Tr::German, QStringLiteral("Benutzername:") },
        { Tr::French, QStringLiteral("Nom du compte :") },
        { Tr::Vietnamese, QStringLiteral("Tên tài khoản:") },
    };
    return m.text();
}

// French says agent where English says operator, and the two operator password texts below do the
// same. Keep the three in step, since the dialog shows them together.
const QString& Msg::operator_login_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator Login:") },
        { Tr::Russian, QStringLiteral("Логин оператора:") },
        { Tr::Chinese, QStringLiteral("操作员登录名：") },
        { Tr::German, QStringLiteral("Operator-Login:") },
        { Tr::French, QStringLiteral("Identifiant d'agent :") },
        { Tr::Vietnamese, QStringLiteral("Tên đăng nhập tổng đài viên:") },
    };
    return m.text();
}

// Label of the field whose characters the dialog hides until the show password box is checked.
const QString& Msg::operator_password_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator Password:") },
        { Tr::Russian, QStringLiteral("Пароль оператора:") },
        { Tr::Chinese, QStringLiteral("操作员密码：") },
        { Tr::German, QStringLiteral("Operator-Passwort:") },
        { Tr::French, QStringLiteral("Mot de passe d'agent :") },
        { Tr::Vietnamese, QStringLiteral("Mật khẩu tổng đài viên:") },
    };
    return m.text();
}

// Caption of a check box that affects only the display: the dialog does not store its state in the
// login section.
const QString& Msg::show_password()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show password") },
        { Tr::Russian, QStringLiteral("Показать пароль") },
        { Tr::Chinese, QStringLiteral("显示密码") },
        { Tr::German, QStringLiteral("Passwort anzeigen") },
        { Tr::French, QStringLiteral("Afficher le mot de passe") },
        { Tr::Vietnamese, QStringLiteral("Hiện mật khẩu") },
    };
    return m.text();
}

// The longest caption in the login form in several languages. The dialog turns on word wrapping
// for its check box, so a longer translation takes more lines instead of more width.
const QString& Msg::remember_my_operator_password_on_this_computer()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Remember my operator password on this computer") },
        { Tr::Russian, QStringLiteral("Запомнить мой пароль оператора на этом компьютере") },
        { Tr::Chinese, QStringLiteral("在此计算机上记住我的操作员密码") },
        { Tr::German, QStringLiteral("Mein Operator-Passwort auf diesem Computer speichern") },
        { Tr::French, QStringLiteral("Mémoriser mon mot de passe d'agent sur cet ordinateur") },
        { Tr::Vietnamese, QStringLiteral("Ghi nhớ mật khẩu tổng đài viên trên máy tính này") },
    };
    return m.text();
}

// Shown as a link to the web site. The dialog HTML-escapes the text before putting it into the
// label, so a row must hold plain text: markup would appear literally.
const QString& Msg::dont_have_an_account_yet()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Don't have an account yet?") },
        { Tr::Russian, QStringLiteral("Еще нет учетной записи?") },
        { Tr::Chinese, QStringLiteral("还没有账户？") },
        { Tr::German, QStringLiteral("Noch kein Konto?") },
        { Tr::French, QStringLiteral("Vous n'avez pas encore de compte ?") },
        { Tr::Vietnamese, QStringLiteral("Chưa có tài khoản?") },
    };
    return m.text();
}

// Shown as the password recovery link, through the same escaping as the account question above.
// The dialog asks for both texts again whenever the palette changes.
const QString& Msg::forgot_your_password()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Forgot your password?") },
        { Tr::Russian, QStringLiteral("Забыли пароль?") },
        { Tr::Chinese, QStringLiteral("忘记密码？") },
        { Tr::German, QStringLiteral("Passwort vergessen?") },
        { Tr::French, QStringLiteral("Mot de passe oublié ?") },
        { Tr::Vietnamese, QStringLiteral("Quên mật khẩu?") },
    };
    return m.text();
}

} // namespace core_actions_impl
