#include "operator_console_app/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace operator_console_app_impl {

const QString& Msg::talvora_live_chat_operator_console()
{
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

} // namespace operator_console_app_impl
