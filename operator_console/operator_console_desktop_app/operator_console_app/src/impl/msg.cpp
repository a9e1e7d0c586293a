/*
 * Holds the application's user-visible texts together with their translations. The functions share
 * one pattern: the first call builds a static Tr table of language and text pairs, and text()
 * supplies the string that goes out by const reference. The functions are independent of one
 * another at run time, but their wording is not: the names of the console and of the profile
 * manager recur across several texts and have to stay the same within a language.
 */
#include "operator_console_app/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace operator_console_app_impl {

// The product name stays in Latin script in all six entries and only the words around it are
// translated. The French term "App d'Agent" recurs in the other French texts that mention the
// console, so renaming it here alone would leave two names for one program.
const QString& Msg::talvora_live_chat_operator_console()
{
    // The table has to be static because the function returns a reference: a table local to the
    // call would be destroyed on return and could leave the caller with a dangling string. C++
    // runs this initialisation once, even when two threads make the first call together. An entry
    // is tied to its language by the tag in front, and QStringLiteral keeps the characters as
    // constant data, so building the table copies no text.
    static const Tr m {
        { Tr::English, QStringLiteral("Talvora Live Chat Operator Console") },
        { Tr::Russian, QStringLiteral("Консоль Оператора Talvora Live Chat") },
        { Tr::Chinese, QStringLiteral("Talvora 实时聊天操作员控制台") },
        { Tr::German, QStringLiteral("Talvora Live Chat Operator-Konsole") },
        { Tr::French, QStringLiteral("Talvora Live Chat App d'Agent") },
        { Tr::Vietnamese, QStringLiteral("Bảng điều khiển tổng đài viên Talvora Live Chat") },
    };
    return m.text();
}

// Window title of ShowProfileManagerMessageBox. Qt ignores a message box's title on macOS, so
// you_cant_run_more_than_one_instance() has to make sense without it.
const QString& Msg::operator_console_already_running()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator Console Already Running") },
        { Tr::Russian, QStringLiteral("Консоль оператора уже запущена") },
        { Tr::Chinese, QStringLiteral("操作员控制台已在运行") },
        { Tr::German, QStringLiteral("Operator-Konsole läuft bereits") },
        { Tr::French, QStringLiteral("L'App d'Agent est déjà en cours d'exécution") },
        { Tr::Vietnamese, QStringLiteral("Bảng điều khiển tổng đài viên đang chạy") },
    };
    return m.text();
}

// Main text of the same box, a full sentence that can be understood alone. QMessageBox detects the
// text format by itself, so anything resembling an HTML tag in a translation would switch the text
// to rich formatting.
const QString& Msg::you_cant_run_more_than_one_instance()
{
    static const Tr m {
        { Tr::English, QStringLiteral("You can't run more than one instance of Operator Console.") },
        { Tr::Russian, QStringLiteral("Нельзя запустить более одного экземпляра консоли оператора.") },
        { Tr::Chinese, QStringLiteral("您不能同时运行多个操作员控制台实例。") },
        { Tr::German, QStringLiteral("Sie können nicht mehr als eine Instanz der Operator-Konsole ausführen.") },
        { Tr::French, QStringLiteral("Vous ne pouvez pas exécuter plus d'une instance de l'App d'Agent.") },
        { Tr::Vietnamese, QStringLiteral("Bạn không thể chạy nhiều hơn một phiên bản của Bảng điều khiển tổng đài viên.") },
    };
    return m.text();
}

// Informative text below the main one, telling the user the way out. It mentions the profile
// manager by name, so the wording must agree with profile_manager() and openProfileManager() in
// the same language, for example "Profil-Manager" in all three German texts.
const QString& Msg::to_login_to_several_operator_profiles()
{
    static const Tr m {
        { Tr::English, QStringLiteral("To login to several operator profiles concurrently create additional profiles in Profile Manager.") },
        { Tr::Russian, QStringLiteral("Чтобы одновременно войти в несколько профилей оператора, создайте дополнительные профили в менеджере профилей.") },
        { Tr::Chinese, QStringLiteral("要同时登录多个操作员配置文件，请在配置文件管理器中创建其他配置文件。") },
        { Tr::German, QStringLiteral("Um sich gleichzeitig bei mehreren Operator-Profilen anzumelden, legen Sie im Profil-Manager weitere Profile an.") },
        { Tr::French, QStringLiteral("Pour vous connecter à plusieurs profils d'agent en même temps, créez des profils supplémentaires dans le gestionnaire de profils.") },
        { Tr::Vietnamese, QStringLiteral("Để đăng nhập đồng thời vào nhiều hồ sơ tổng đài viên, hãy tạo thêm hồ sơ trong Trình quản lý hồ sơ.") },
    };
    return m.text();
}

// Label of the box's accept button, the one that leads to the profile manager. Qt reads an
// ampersand in a button label as the mark of a shortcut key, so a translation that needs a visible
// one must double it.
const QString& Msg::openProfileManager()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Open Profile Manager") },
        { Tr::Russian, QStringLiteral("Открыть менеджер профилей") },
        { Tr::Chinese, QStringLiteral("打开配置文件管理器") },
        { Tr::German, QStringLiteral("Profil-Manager öffnen") },
        { Tr::French, QStringLiteral("Ouvrir le gestionnaire de profils") },
        { Tr::Vietnamese, QStringLiteral("Mở Trình quản lý hồ sơ") },
    };
    return m.text();
}

// Label of the box's reject button. Choosing it dismisses the box without opening the profile
// manager.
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

// Explains what creating a profile leads to. ProfileManagerNeedsImpl::createProfileDescription()
// hands it to the profile manager as a QString by value, which shares the characters instead of
// duplicating them.
const QString& Msg::profileManagerFAQ()
{
    static const Tr m {
        { Tr::English, QStringLiteral("The new operator console window will open when a new profile is created. You will be able to enter your operator credentials and go online") },
        { Tr::Russian, QStringLiteral("Когда новый профиль будет создан, откроется новое окно консоли оператора. В нём вы сможете ввести свои учётные данные оператора и выйти в сеть") },
        { Tr::Chinese, QStringLiteral("创建新配置文件后，将打开新的操作员控制台窗口。您可以在其中输入操作员凭据并上线") },
        { Tr::German, QStringLiteral("Wenn ein neues Profil angelegt wird, öffnet sich ein neues Fenster der Operator-Konsole. Dort können Sie Ihre Operator-Zugangsdaten eingeben und online gehen") },
        { Tr::French, QStringLiteral("Une nouvelle fenêtre de l'App d'Agent s'ouvrira lors de la création d'un nouveau profil. Vous pourrez y saisir vos identifiants d'agent et vous mettre en ligne") },
        { Tr::Vietnamese, QStringLiteral("Cửa sổ Bảng điều khiển tổng đài viên mới sẽ mở khi một hồ sơ mới được tạo. Bạn có thể nhập thông tin đăng nhập tổng đài viên và trực tuyến") },
    };
    return m.text();
}

// The function's name and its English text differ: the user reads "Quit". The call only returns
// that label and ends nothing; being a class member, it does not collide with the C library's
// exit().
const QString& Msg::exit()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Quit") },
        { Tr::Russian, QStringLiteral("Выйти") },
        { Tr::Chinese, QStringLiteral("退出") },
        { Tr::German, QStringLiteral("Verlassen") },
        { Tr::French, QStringLiteral("Quitter") },
        { Tr::Vietnamese, QStringLiteral("Thoát") },
    };
    return m.text();
}

// The bare name of the profile manager, while openProfileManager() is the same name with a verb. A
// new translation of the name has to be carried into both, and into
// to_login_to_several_operator_profiles().
const QString& Msg::profile_manager()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Profile Manager") },
        { Tr::Russian, QStringLiteral("Менеджер профилей") },
        { Tr::Chinese, QStringLiteral("配置文件管理器") },
        { Tr::German, QStringLiteral("Profil-Manager") },
        { Tr::French, QStringLiteral("Gestionnaire de profils") },
        { Tr::Vietnamese, QStringLiteral("Trình quản lý hồ sơ") },
    };
    return m.text();
}

// A short headline that gives no reason for the restart; the reason, for a changed language, is in
// language_settings_will_be_applied_after_restart().
const QString& Msg::application_restart_required()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Application restart required") },
        { Tr::Russian, QStringLiteral("Требуется перезапуск приложения") },
        { Tr::Chinese, QStringLiteral("需要重新启动应用程序") },
        { Tr::German, QStringLiteral("Neustart der Anwendung erforderlich") },
        { Tr::French, QStringLiteral("Redémarrage de l'application requis") },
        { Tr::Vietnamese, QStringLiteral("Cần khởi động lại ứng dụng") },
    };
    return m.text();
}

// Tells the user that a new language takes effect at the next start and not at once. If the
// language were ever switched while running, this text would become untrue.
const QString& Msg::language_settings_will_be_applied_after_restart()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Language settings will be applied after Operator Console restart") },
        { Tr::Russian, QStringLiteral("Языковые настройки будут применены после перезапуска консоли оператора") },
        { Tr::Chinese, QStringLiteral("语言设置将在操作员控制台重新启动后生效") },
        { Tr::German, QStringLiteral("Die Spracheinstellungen werden nach dem Neustart der Operator-Konsole übernommen") },
        { Tr::French, QStringLiteral("Les paramètres de langue seront appliqués après le redémarrage de l'App d'Agent") },
        { Tr::Vietnamese, QStringLiteral("Cài đặt ngôn ngữ sẽ được áp dụng sau khi khởi động lại Bảng điều khiển tổng đài viên") },
    };
    return m.text();
}

// Opens with "Yes" in all six languages, so it fits only as the answer to a question about
// restarting. The text by itself restarts nothing.
const QString& Msg::restart_now()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Yes, restart now ") },
        { Tr::Russian, QStringLiteral("Да, перезапустить сейчас") },
        { Tr::Chinese, QStringLiteral("是，立即重新启动") },
        { Tr::German, QStringLiteral("Ja, jetzt neu starten") },
        { Tr::French, QStringLiteral("Oui, redémarrer maintenant ") },
        { Tr::Vietnamese, QStringLiteral("Có, khởi động lại ngay") },
    };
    return m.text();
}

// The opposite answer to restart_now(), opening with "No". The two are worded as a pair, so a
// change in the phrasing of one calls for the same change in the other.
const QString& Msg::restart_later()
{
    static const Tr m {
        { Tr::English, QStringLiteral("No, restart later") },
        { Tr::Russian, QStringLiteral("Нет, перезапустить позже") },
        { Tr::Chinese, QStringLiteral("否，稍后重新启动") },
        { Tr::German, QStringLiteral("Nein, später neu starten") },
        { Tr::French, QStringLiteral("Non, redémarrer plus tard") },
        { Tr::Vietnamese, QStringLiteral("Không, khởi động lại sau") },
    };
    return m.text();
}

// Label for choosing the display language. It must be recognisable to someone who cannot read the
// language currently shown.
const QString& Msg::switch_display_language()
{
    // One entry is enough because the text itself lists the word for "language" in six languages.
    // Supporting a further language means adding its word to this string as well as adding entries
    // to the other tables.
    static const Tr m {
        { Tr::English, QStringLiteral("Language / 語言 / Sprache / Язык / Langue / Tiếng Việt") },
    };
    return m.text();
}

// Only a label: calling this divides nothing. Unlike the ordinary texts it has an English entry
// alone.
const QString& Msg::simulate_division_by_zero()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Simulate Division by Zero") },
    };
    return m.text();
}

// A label in English alone, like its two neighbours; no assertion is triggered by asking for it.
const QString& Msg::simulate_assert_failure()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Simulate Assert Failure") },
    };
    return m.text();
}

// The last of the three English-only labels. Reading it raises no error.
const QString& Msg::simulate_fatal_error()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Simulate Fatal Error") },
    };
    return m.text();
}

// Translated into all six languages, in contrast to the simulation labels before it.
const QString& Msg::open_log_viewer()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Open Log Viewer") },
        { Tr::Russian, QStringLiteral("Открыть просмотр журнала") },
        { Tr::Chinese, QStringLiteral("打开日志查看器") },
        { Tr::German, QStringLiteral("Protokollanzeige öffnen") },
        { Tr::French, QStringLiteral("Ouvrir le visualiseur de journaux") },
        { Tr::Vietnamese, QStringLiteral("Mở trình xem nhật ký") },
    };
    return m.text();
}

// The English wording is "Online User Manual", not "help" as the function's name suggests, so
// search for the visible text when tracing a label back to here.
const QString& Msg::online_help()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Online User Manual") },
        { Tr::Russian, QStringLiteral("Руководство пользователя онлайн") },
        { Tr::Chinese, QStringLiteral("在线用户手册") },
        { Tr::German, QStringLiteral("Online-Benutzerhandbuch") },
        { Tr::French, QStringLiteral("Manuel d'utilisation en ligne") },
        { Tr::Vietnamese, QStringLiteral("Hướng dẫn sử dụng trực tuyến") },
    };
    return m.text();
}

// The abbreviation is punctuated differently by language: the English text has no final full stop,
// the French one has. faq_shortcuts() repeats these forms.
const QString& Msg::faq()
{
    static const Tr m {
        { Tr::English, QStringLiteral("F.A.Q") },
        { Tr::Russian, QStringLiteral("ЧаВо") },
        { Tr::Chinese, QStringLiteral("常见问题") },
        { Tr::French, QStringLiteral("F.A.Q.") },
        { Tr::Vietnamese, QStringLiteral("Câu hỏi thường gặp") },
    };
    return m.text();
}

// Built on the wording of faq(): in English "F.A.Q" is followed by " - Shortcuts". The two are
// separate literals, so a change in one does not reach the other.
const QString& Msg::faq_shortcuts()
{
    static const Tr m {
        { Tr::English, QStringLiteral("F.A.Q - Shortcuts") },
        { Tr::Russian, QStringLiteral("ЧаВо - Горячие клавиши") },
        { Tr::Chinese, QStringLiteral("常见问题 - 快捷键") },
        { Tr::German, QStringLiteral("F.A.Q - Tastenkürzel") },
        { Tr::French, QStringLiteral("F.A.Q. - Raccourcis") },
        { Tr::Vietnamese, QStringLiteral("Câu hỏi thường gặp - Phím tắt") },
    };
    return m.text();
}

// The product name comes first in English, Chinese and German but last in Russian, French and
// Vietnamese. That is why whole phrases are stored: joining the name and a translated "home page"
// in a fixed order would be wrong for half of them. The address of the page is not part of this
// text.
const QString& Msg::home_page()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Talvora Home Page") },
        { Tr::Russian, QStringLiteral("Домашняя страница Talvora") },
        { Tr::Chinese, QStringLiteral("Talvora 主页") },
        { Tr::German, QStringLiteral("Talvora Startseite") },
        { Tr::French, QStringLiteral("Page d'accueil Talvora") },
        { Tr::Vietnamese, QStringLiteral("Trang chủ Talvora") },
    };
    return m.text();
}

// A bare label without amounts or currency, so it does not change when the prices do.
const QString& Msg::prices()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Prices") },
        { Tr::Russian, QStringLiteral("Цены") },
        { Tr::Chinese, QStringLiteral("价格") },
        { Tr::German, QStringLiteral("Preise") },
        { Tr::French, QStringLiteral("Tarifs") },
        { Tr::Vietnamese, QStringLiteral("Bảng giá") },
    };
    return m.text();
}

} // namespace operator_console_app_impl
