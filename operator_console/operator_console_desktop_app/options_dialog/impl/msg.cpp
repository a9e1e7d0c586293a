/*
 * Supplies the texts of the options pages in German, English, French, Russian, Vietnamese and
 * Chinese. Every accessor works the same way: a function-local Tr table pairs language tags with
 * texts, and its text() call supplies the string that is returned by reference. Some texts are
 * whole captions, some hold a %1 marker that the caller fills with arg(), and some are fragments
 * that are read together with a neighbouring control. A change to a marker, an outer space or a
 * colon therefore affects the calling page as well as the translation.
 */
#include "options_dialog/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace options_dialog_impl {

// Title of the general page. It stands alone there, so each language uses whatever form its menus
// prefer, such as an adjective in Russian.
const QString& Msg::general()
{
    // A local static is built on the first call and reused afterwards, and C++ makes concurrent
    // first calls wait for that construction. The literals contain raw accented, Cyrillic and
    // Chinese characters, so the compiler must read the source in the encoding it is saved in.
    static const Tr m { { Tr::German, QStringLiteral("Allgemein") }, { Tr::English, QStringLiteral("General") },
        { Tr::French, QStringLiteral("Général") }, { Tr::Russian, QStringLiteral("Общие") }, { Tr::Vietnamese, QStringLiteral("Chung") },
        { Tr::Chinese, QStringLiteral("常规") } };
    // text() is asked on every call, so the accessor itself keeps no record of the language.
    // Callers receive a reference to shared text; arg() on it yields a new string and leaves the
    // original as it was.
    return m.text();
}

// Shown as a label above the groups of the general page. It is used as it stands, without the
// paddedTitle step that the group titles go through.
const QString& Msg::common_settings_for_all_profiles()
{
    static const Tr m { { Tr::German, QStringLiteral("Gemeinsame Einstellungen für alle Profile") },
        { Tr::English, QStringLiteral("Common Settings for All Profiles") },
        { Tr::French, QStringLiteral("Paramètres communs à tous les profils") },
        { Tr::Russian, QStringLiteral("Общие настройки для всех профилей") },
        { Tr::Vietnamese, QStringLiteral("Cài đặt chung cho mọi hồ sơ") }, { Tr::Chinese, QStringLiteral("所有配置文件的通用设置") } };
    return m.text();
}

// Title of the first group on the general page. It is a noun in every language, since it heads a
// list of options and does not start anything.
const QString& Msg::startup()
{
    static const Tr m { { Tr::German, QStringLiteral("Start") }, { Tr::English, QStringLiteral("Startup") },
        { Tr::French, QStringLiteral("Démarrage") }, { Tr::Russian, QStringLiteral("Запуск") },
        { Tr::Vietnamese, QStringLiteral("Khởi động") }, { Tr::Chinese, QStringLiteral("启动") } };
    return m.text();
}

// Title of the group with the away settings. The options below it speak of "me", so the title
// keeps the same first-person view.
const QString& Msg::my_status()
{
    static const Tr m { { Tr::German, QStringLiteral("Mein Status") }, { Tr::English, QStringLiteral("My Status") },
        { Tr::French, QStringLiteral("Mon statut") }, { Tr::Russian, QStringLiteral("Мой статус") },
        { Tr::Vietnamese, QStringLiteral("Trạng thái của tôi") }, { Tr::Chinese, QStringLiteral("我的状态") } };
    return m.text();
}

// The name speaks of a menu bar, but the texts name the system tray. withTray inserts this term
// into four sentences of the general page, so it is written as it must look in mid-sentence: lower
// case in French, Russian and Vietnamese. The sentences are built around its grammar. French
// writes "dans la %1" because "zone" is feminine, so a masculine term here would break three
// French sentences and the visitors text with its "de la %1" as well.
const QString& Msg::menu_bar_term()
{
    static const Tr m { { Tr::German, QStringLiteral("Systemtray") }, { Tr::English, QStringLiteral("Tray") },
        { Tr::French, QStringLiteral("zone de notification") }, { Tr::Russian, QStringLiteral("системный трей") },
        { Tr::Vietnamese, QStringLiteral("khay hệ thống") }, { Tr::Chinese, QStringLiteral("系统托盘") } };
    return m.text();
}

// The same term as a stand-alone group title. It differs from menu_bar_term only by a capital
// first letter in French, Russian and Vietnamese; the German, English and Chinese texts are
// identical in both. Change the two together.
const QString& Msg::menu_bar_title()
{
    static const Tr m { { Tr::German, QStringLiteral("Systemtray") }, { Tr::English, QStringLiteral("Tray") },
        { Tr::French, QStringLiteral("Zone de notification") }, { Tr::Russian, QStringLiteral("Системный трей") },
        { Tr::Vietnamese, QStringLiteral("Khay hệ thống") }, { Tr::Chinese, QStringLiteral("系统托盘") } };
    return m.text();
}

// Despite the word in its name, this text has no %1 marker: it speaks of logging in to the
// computer. It must be used without arg(), as the general page does, because arg() would find
// nothing to replace and log a warning.
const QString& Msg::launch_operator_console_when_placeholder_starts()
{
    static const Tr m { { Tr::German, QStringLiteral("Operator Console bei der Anmeldung starten") },
        { Tr::English, QStringLiteral("Launch Operator Console when you log in") },
        { Tr::French, QStringLiteral("Lancer Operator Console à l'ouverture de la session") },
        { Tr::Russian, QStringLiteral("Запускать Operator Console при входе в систему") },
        { Tr::Vietnamese, QStringLiteral("Khởi chạy Operator Console khi bạn đăng nhập") },
        { Tr::Chinese, QStringLiteral("登录时启动 Operator Console") } };
    return m.text();
}

// Here %1 takes the profile name and not the tray term, so this text does not go through withTray.
// With a profile called Sales the English result is: Open profile "Sales" when Operator Console
// starts. The quotation marks around the marker follow each language's own style, so the caller
// must not add any.
const QString& Msg::open_profile_placeholder_when_operator_console_starts()
{
    // The English and Vietnamese texts use the plain double quote, which needs a backslash inside
    // a literal. The German, French, Russian and Chinese marks are other characters and need none.
    static const Tr m { { Tr::German, QStringLiteral("Profil „%1“ beim Start von Operator Console öffnen") },
        { Tr::English, QStringLiteral("Open profile \"%1\" when Operator Console starts") },
        { Tr::French, QStringLiteral("Ouvrir le profil « %1 » au démarrage d'Operator Console") },
        { Tr::Russian, QStringLiteral("Открывать профиль «%1» при запуске Operator Console") },
        { Tr::Vietnamese, QStringLiteral("Mở hồ sơ \"%1\" khi Operator Console khởi động") },
        { Tr::Chinese, QStringLiteral("Operator Console 启动时打开配置文件“%1”") } };
    return m.text();
}

// A complete caption without a marker. It concerns signing in to the service when the main window
// opens, while the launch text above concerns signing in to the computer.
const QString& Msg::automatically_login_when_main_window_is_opening()
{
    static const Tr m { { Tr::German, QStringLiteral("Beim Öffnen des Hauptfensters automatisch anmelden") },
        { Tr::English, QStringLiteral("Automatically login when Main Window is opening") },
        { Tr::French, QStringLiteral("Se connecter automatiquement à l'ouverture de la fenêtre principale") },
        { Tr::Russian, QStringLiteral("Автоматически входить при открытии главного окна") },
        { Tr::Vietnamese, QStringLiteral("Tự động đăng nhập khi mở cửa sổ chính") },
        { Tr::Chinese, QStringLiteral("打开主窗口时自动登录") } };
    return m.text();
}

// %1 takes the tray term, which gives "Hide Main Window into Tray when Operator Console starts" in
// English. The words before the marker agree with the term: "in den" in German and "dans la" in
// French. Chinese has no space before the marker because it writes none between words.
const QString& Msg::hide_main_window_into_placeholder_when_operator_console_starts()
{
    static const Tr m { { Tr::German, QStringLiteral("Hauptfenster beim Start von Operator Console in den %1 verbergen") },
        { Tr::English, QStringLiteral("Hide Main Window into %1 when Operator Console starts") },
        { Tr::French, QStringLiteral("Masquer la fenêtre principale dans la %1 au démarrage d'Operator Console") },
        { Tr::Russian, QStringLiteral("Скрывать главное окно в %1 при запуске Operator Console") },
        { Tr::Vietnamese, QStringLiteral("Ẩn cửa sổ chính vào %1 khi Operator Console khởi động") },
        { Tr::Chinese, QStringLiteral("Operator Console 启动时将主窗口隐藏到%1") } };
    return m.text();
}

const QString& Msg::show_me_as_away_when_im_inactive_for()
{
    static const Tr m { { Tr::German, QStringLiteral("Mich als abwesend zeigen, wenn ich inaktiv bin seit") },
        { Tr::English, QStringLiteral("Show me as Away when I'm inactive for") },
        { Tr::French, QStringLiteral("M'afficher comme absent après une inactivité de") },
        { Tr::Russian, QStringLiteral("Показывать меня как «Отошёл» при бездействии в течение") },
        { Tr::Vietnamese, QStringLiteral("Hiển thị tôi là Vắng mặt khi tôi không hoạt động trong") },
        { Tr::Chinese, QStringLiteral("我不活动超过以下时间时显示为离开") } };
    return m.text();
}

// The unit behind the spin box. Each text starts with a space, which separates it from the number.
// Russian uses an abbreviation, so the word needs no ending that would change with the number.
const QString& Msg::minutes()
{
    static const Tr m { { Tr::German, QStringLiteral(" Minuten") }, { Tr::English, QStringLiteral(" minutes") },
        { Tr::French, QStringLiteral(" minutes") }, { Tr::Russian, QStringLiteral(" мин.") }, { Tr::Vietnamese, QStringLiteral(" phút") },
        { Tr::Chinese, QStringLiteral(" 分钟") } };
    return m.text();
}

// One of four texts that say when the operator appears as away. The name of the status is worded
// the same way in all four, for instance with a capital in English and in quotation marks in
// Russian. If it is renamed in one, the others must follow.
const QString& Msg::show_me_as_away_when_i_login()
{
    static const Tr m { { Tr::German, QStringLiteral("Mich beim Anmelden als abwesend zeigen") },
        { Tr::English, QStringLiteral("Show me as Away when I login") },
        { Tr::French, QStringLiteral("M'afficher comme absent à la connexion") },
        { Tr::Russian, QStringLiteral("Показывать меня как «Отошёл» при входе") },
        { Tr::Vietnamese, QStringLiteral("Hiển thị tôi là Vắng mặt khi tôi đăng nhập") },
        { Tr::Chinese, QStringLiteral("登录时显示为离开") } };
    return m.text();
}

// Belongs to the same set of four as the login text above. The condition is a running screen
// saver, which is a different state from the locked computer below.
const QString& Msg::show_me_as_away_when_screensaver_is_active()
{
    static const Tr m { { Tr::German, QStringLiteral("Mich als abwesend zeigen, wenn der Bildschirmschoner läuft") },
        { Tr::English, QStringLiteral("Show me as Away when screensaver is active") },
        { Tr::French, QStringLiteral("M'afficher comme absent quand l'économiseur d'écran est actif") },
        { Tr::Russian, QStringLiteral("Показывать меня как «Отошёл», когда включена заставка") },
        { Tr::Vietnamese, QStringLiteral("Hiển thị tôi là Vắng mặt khi trình bảo vệ màn hình hoạt động") },
        { Tr::Chinese, QStringLiteral("屏幕保护程序运行时显示为离开") } };
    return m.text();
}

// Text of a check box that the general page creates and then hides. The box still needs a caption
// at construction, so the text is in use although the user does not see it.
const QString& Msg::show_me_as_away_when_my_computer_is_locked()
{
    static const Tr m { { Tr::German, QStringLiteral("Mich als abwesend zeigen, wenn mein Computer gesperrt ist") },
        { Tr::English, QStringLiteral("Show me as Away when my computer is locked") },
        { Tr::French, QStringLiteral("M'afficher comme absent quand mon ordinateur est verrouillé") },
        { Tr::Russian, QStringLiteral("Показывать меня как «Отошёл», когда компьютер заблокирован") },
        { Tr::Vietnamese, QStringLiteral("Hiển thị tôi là Vắng mặt khi máy tính bị khóa") },
        { Tr::Chinese, QStringLiteral("计算机锁定时显示为离开") } };
    return m.text();
}

// %1 takes the tray term. Each language fits it in differently: German joins it with a hyphen,
// giving "Systemtray-Symbol", and French writes "de la %1".
const QString& Msg::show_number_of_visitors_in_placeholder_icon_when_the_visitor_monitoring_is_enabled()
{
    // Russian puts the marker in brackets after the word for icon. The term can then stay in its
    // basic form, with no case ending to add.
    static const Tr m { { Tr::German,
                            QStringLiteral("Anzahl der Besucher im %1-Symbol zeigen, wenn die Besucherüberwachung eingeschaltet ist") },
        { Tr::English, QStringLiteral("Show number of visitors in %1 Icon when the visitor monitoring is enabled") },
        { Tr::French, QStringLiteral("Afficher le nombre de visiteurs dans l'icône de la %1 quand le suivi des visiteurs est activé") },
        { Tr::Russian, QStringLiteral("Показывать число посетителей на значке (%1), когда включено наблюдение за посетителями") },
        { Tr::Vietnamese, QStringLiteral("Hiển thị số khách truy cập trên biểu tượng %1 khi bật theo dõi khách truy cập") },
        { Tr::Chinese, QStringLiteral("启用访客监控时在%1图标中显示访客数量") } };
    return m.text();
}

// %1 takes the tray term. The sentence shares its beginning with the close text below and differs
// in the trigger, here minimizing the window. The general page hides the check box that carries
// it.
const QString& Msg::hide_operator_console_to_placeholder_when_i_minimize_it()
{
    static const Tr m { { Tr::German, QStringLiteral("Operator Console beim Minimieren in den %1 verbergen") },
        { Tr::English, QStringLiteral("Hide Operator Console to %1 when I minimize it") },
        { Tr::French, QStringLiteral("Masquer Operator Console dans la %1 quand je la réduis") },
        { Tr::Russian, QStringLiteral("Скрывать Operator Console в %1 при сворачивании") },
        { Tr::Vietnamese, QStringLiteral("Ẩn Operator Console vào %1 khi tôi thu nhỏ") },
        { Tr::Chinese, QStringLiteral("最小化时将 Operator Console 隐藏到%1") } };
    return m.text();
}

// The counterpart for closing. The English and French texts speak of trying to close, because with
// this option the window is hidden instead. %1 takes the tray term, as in the minimize text.
const QString& Msg::hide_operator_console_to_placeholder_when_i_try_to_close_it()
{
    static const Tr m { { Tr::German, QStringLiteral("Operator Console beim Schließen in den %1 verbergen") },
        { Tr::English, QStringLiteral("Hide Operator Console to %1 when I try to close it") },
        { Tr::French, QStringLiteral("Masquer Operator Console dans la %1 quand je tente de la fermer") },
        { Tr::Russian, QStringLiteral("Скрывать Operator Console в %1 при попытке закрыть") },
        { Tr::Vietnamese, QStringLiteral("Ẩn Operator Console vào %1 khi tôi đóng cửa sổ") },
        { Tr::Chinese, QStringLiteral("关闭时将 Operator Console 隐藏到%1") } };
    return m.text();
}

// Title of the login page. The texts are nouns, as in French "Connexion", so they name a topic.
// They would not suit a button that performs the login in languages where the verb has another
// form.
const QString& Msg::login()
{
    static const Tr m { { Tr::German, QStringLiteral("Anmeldung") }, { Tr::English, QStringLiteral("Login") },
        { Tr::French, QStringLiteral("Connexion") }, { Tr::Russian, QStringLiteral("Вход") },
        { Tr::Vietnamese, QStringLiteral("Đăng nhập") }, { Tr::Chinese, QStringLiteral("登录") } };
    return m.text();
}

// Group title above the account, login and password fields. The German, French, Vietnamese and
// Chinese versions speak of login data or credentials rather than of fields.
const QString& Msg::login_fields()
{
    static const Tr m { { Tr::German, QStringLiteral("Anmeldedaten") }, { Tr::English, QStringLiteral("Login Fields") },
        { Tr::French, QStringLiteral("Identifiants de connexion") }, { Tr::Russian, QStringLiteral("Данные для входа") },
        { Tr::Vietnamese, QStringLiteral("Thông tin đăng nhập") }, { Tr::Chinese, QStringLiteral("登录信息") } };
    return m.text();
}

// The colon is part of the text, because its form depends on the language: French puts a space
// before it and Chinese uses a full-width one. A caller must not append its own.
const QString& Msg::account_name_colon()
{
    static const Tr m { { Tr::German, QStringLiteral("Kontoname:") }, { Tr::English, QStringLiteral("Account name:") },
        { Tr::French, QStringLiteral("Nom du compte :") }, { Tr::Russian, QStringLiteral("Имя учётной записи:") },
        { Tr::Vietnamese, QStringLiteral("Tên tài khoản:") }, { Tr::Chinese, QStringLiteral("账户名称：") } };
    return m.text();
}

// Caption of the operator's login name, with its colon included. Vietnamese and Chinese name the
// operator with their words for staff and customer service, and the two password texts below use
// the same words.
const QString& Msg::operator_login_colon()
{
    static const Tr m { { Tr::German, QStringLiteral("Operator-Anmeldename:") }, { Tr::English, QStringLiteral("Operator login:") },
        { Tr::French, QStringLiteral("Identifiant de l'opérateur :") }, { Tr::Russian, QStringLiteral("Логин оператора:") },
        { Tr::Vietnamese, QStringLiteral("Tên đăng nhập của nhân viên:") }, { Tr::Chinese, QStringLiteral("客服登录名：") } };
    return m.text();
}

// Caption of the password field. It repeats the wording for "operator" from the login caption, so
// that the two fields are read as one pair of credentials.
const QString& Msg::operator_password_colon()
{
    static const Tr m { { Tr::German, QStringLiteral("Operator-Passwort:") }, { Tr::English, QStringLiteral("Operator password:") },
        { Tr::French, QStringLiteral("Mot de passe de l'opérateur :") }, { Tr::Russian, QStringLiteral("Пароль оператора:") },
        { Tr::Vietnamese, QStringLiteral("Mật khẩu của nhân viên:") }, { Tr::Chinese, QStringLiteral("客服密码：") } };
    return m.text();
}

// Text of the box that switches the password field between masked and plain display. It describes
// a display choice, and the login page does not save its state.
const QString& Msg::show_password()
{
    static const Tr m { { Tr::German, QStringLiteral("Passwort anzeigen") }, { Tr::English, QStringLiteral("Show password") },
        { Tr::French, QStringLiteral("Afficher le mot de passe") }, { Tr::Russian, QStringLiteral("Показать пароль") },
        { Tr::Vietnamese, QStringLiteral("Hiện mật khẩu") }, { Tr::Chinese, QStringLiteral("显示密码") } };
    return m.text();
}

// Caption of the saved option on the login page. It names this computer explicitly, so the user
// can tell that the choice concerns the machine in use. No marker is needed.
const QString& Msg::remember_my_operator_password_on_this_computer()
{
    static const Tr m { { Tr::German, QStringLiteral("Mein Operator-Passwort auf diesem Computer speichern") },
        { Tr::English, QStringLiteral("Remember my operator password on this computer") },
        { Tr::French, QStringLiteral("Mémoriser mon mot de passe d'opérateur sur cet ordinateur") },
        { Tr::Russian, QStringLiteral("Запомнить мой пароль оператора на этом компьютере") },
        { Tr::Vietnamese, QStringLiteral("Ghi nhớ mật khẩu nhân viên của tôi trên máy tính này") },
        { Tr::Chinese, QStringLiteral("在此计算机上记住我的客服密码") } };
    return m.text();
}

// A heading, and so a noun in German, English, French and Russian. It names the topic of view
// settings and does not tell the user to view something.
const QString& Msg::view()
{
    static const Tr m { { Tr::German, QStringLiteral("Ansicht") }, { Tr::English, QStringLiteral("View") },
        { Tr::French, QStringLiteral("Affichage") }, { Tr::Russian, QStringLiteral("Вид") }, { Tr::Vietnamese, QStringLiteral("Hiển thị") },
        { Tr::Chinese, QStringLiteral("视图") } };
    return m.text();
}

// Here the menu bar really is the bar with the menus, unlike in menu_bar_term, whose texts name
// the system tray. The two must not be exchanged.
const QString& Msg::show_menu_bar()
{
    static const Tr m { { Tr::German, QStringLiteral("Menüleiste anzeigen") }, { Tr::English, QStringLiteral("Show menu bar") },
        { Tr::French, QStringLiteral("Afficher la barre de menus") }, { Tr::Russian, QStringLiteral("Показывать строку меню") },
        { Tr::Vietnamese, QStringLiteral("Hiện thanh menu") }, { Tr::Chinese, QStringLiteral("显示菜单栏") } };
    return m.text();
}

// Worded in parallel with the menu bar and side bar texts: the same verb in every language and
// only the object changed. A new verb in one of them should go into all three.
const QString& Msg::show_status_bar()
{
    static const Tr m { { Tr::German, QStringLiteral("Statusleiste anzeigen") }, { Tr::English, QStringLiteral("Show status bar") },
        { Tr::French, QStringLiteral("Afficher la barre d'état") }, { Tr::Russian, QStringLiteral("Показывать строку состояния") },
        { Tr::Vietnamese, QStringLiteral("Hiện thanh trạng thái") }, { Tr::Chinese, QStringLiteral("显示状态栏") } };
    return m.text();
}

// Third of the parallel captions for showing a bar. The side bar is named without left or right,
// so the text holds wherever the bar is placed.
const QString& Msg::show_side_bar()
{
    static const Tr m { { Tr::German, QStringLiteral("Seitenleiste anzeigen") }, { Tr::English, QStringLiteral("Show side bar") },
        { Tr::French, QStringLiteral("Afficher la barre latérale") }, { Tr::Russian, QStringLiteral("Показывать боковую панель") },
        { Tr::Vietnamese, QStringLiteral("Hiện thanh bên") }, { Tr::Chinese, QStringLiteral("显示侧边栏") } };
    return m.text();
}

// A short name for the mode and not an instruction. Most languages translate "mode" literally,
// while German speaks of a divided view.
const QString& Msg::split_mode()
{
    static const Tr m { { Tr::German, QStringLiteral("Geteilte Ansicht") }, { Tr::English, QStringLiteral("Split mode") },
        { Tr::French, QStringLiteral("Mode partagé") }, { Tr::Russian, QStringLiteral("Разделённый режим") },
        { Tr::Vietnamese, QStringLiteral("Chế độ chia đôi") }, { Tr::Chinese, QStringLiteral("分屏模式") } };
    return m.text();
}

// Written as a heading, with capitals on both English words. The custom server settings further
// down have a heading of their own.
const QString& Msg::proxy_settings()
{
    static const Tr m { { Tr::German, QStringLiteral("Proxy-Einstellungen") }, { Tr::English, QStringLiteral("Proxy Settings") },
        { Tr::French, QStringLiteral("Paramètres du proxy") }, { Tr::Russian, QStringLiteral("Настройки прокси") },
        { Tr::Vietnamese, QStringLiteral("Cài đặt proxy") }, { Tr::Chinese, QStringLiteral("代理设置") } };
    return m.text();
}

// Tells the user that a change reaches beyond the current profile. English, French, Vietnamese and
// Chinese say "network proxy", while German and Russian leave out "network"; the meaning is the
// same.
const QString& Msg::these_proxy_settings_are_common_to_all_profiles()
{
    static const Tr m { { Tr::German, QStringLiteral("Diese Proxy-Einstellungen gelten für alle Profile") },
        { Tr::English, QStringLiteral("These network proxy settings are common to all profiles") },
        { Tr::French, QStringLiteral("Ces paramètres de proxy réseau sont communs à tous les profils") },
        { Tr::Russian, QStringLiteral("Эти настройки прокси общие для всех профилей") },
        { Tr::Vietnamese, QStringLiteral("Các cài đặt proxy mạng này dùng chung cho mọi hồ sơ") },
        { Tr::Chinese, QStringLiteral("这些网络代理设置适用于所有配置文件") } };
    return m.text();
}

// The first of three texts that name ways to connect: through the system's settings, directly, or
// through a server of one's own. Each must make sense beside the others as an alternative.
const QString& Msg::use_system_proxy_settings()
{
    static const Tr m { { Tr::German, QStringLiteral("Proxy-Einstellungen des Systems verwenden") },
        { Tr::English, QStringLiteral("Use system proxy settings") },
        { Tr::French, QStringLiteral("Utiliser les paramètres de proxy du système") },
        { Tr::Russian, QStringLiteral("Использовать системные настройки прокси") },
        { Tr::Vietnamese, QStringLiteral("Dùng cài đặt proxy của hệ thống") }, { Tr::Chinese, QStringLiteral("使用系统代理设置") } };
    return m.text();
}

// Names the choice without any proxy as a kind of connection. The separate text no_proxy says the
// same in two words.
const QString& Msg::direct_connection_to_internet()
{
    static const Tr m { { Tr::German, QStringLiteral("Direkte Verbindung zum Internet") },
        { Tr::English, QStringLiteral("Direct connection to Internet") }, { Tr::French, QStringLiteral("Connexion directe à Internet") },
        { Tr::Russian, QStringLiteral("Прямое подключение к Интернету") },
        { Tr::Vietnamese, QStringLiteral("Kết nối trực tiếp tới Internet") }, { Tr::Chinese, QStringLiteral("直接连接到互联网") } };
    return m.text();
}

// The name mentions plain connections, but the texts speak of a custom proxy server without that
// limit. Go by the texts when choosing where to use it.
const QString& Msg::use_custom_proxy_server_for_plain_connections()
{
    static const Tr m { { Tr::German, QStringLiteral("Eigenen Proxyserver verwenden") },
        { Tr::English, QStringLiteral("Use custom proxy server") },
        { Tr::French, QStringLiteral("Utiliser un serveur proxy personnalisé") },
        { Tr::Russian, QStringLiteral("Использовать свой прокси-сервер") },
        { Tr::Vietnamese, QStringLiteral("Dùng máy chủ proxy tùy chỉnh") }, { Tr::Chinese, QStringLiteral("使用自定义代理服务器") } };
    return m.text();
}

// Heading for the details of the server chosen with the text above. Each language repeats its word
// for "custom" from there, which ties the details to that choice.
const QString& Msg::custom_proxy_server_settings()
{
    static const Tr m { { Tr::German, QStringLiteral("Einstellungen des eigenen Proxyservers") },
        { Tr::English, QStringLiteral("Custom Proxy Server Settings") },
        { Tr::French, QStringLiteral("Paramètres du serveur proxy personnalisé") },
        { Tr::Russian, QStringLiteral("Настройки своего прокси-сервера") },
        { Tr::Vietnamese, QStringLiteral("Cài đặt máy chủ proxy tùy chỉnh") }, { Tr::Chinese, QStringLiteral("自定义代理服务器设置") } };
    return m.text();
}

// First of four captions for the details of a proxy server. All four carry their own colon in the
// form the language requires, so the caller adds none.
const QString& Msg::proxy_address_colon()
{
    static const Tr m { { Tr::German, QStringLiteral("Proxy-Adresse:") }, { Tr::English, QStringLiteral("Proxy address:") },
        { Tr::French, QStringLiteral("Adresse du proxy :") }, { Tr::Russian, QStringLiteral("Адрес прокси:") },
        { Tr::Vietnamese, QStringLiteral("Địa chỉ proxy:") }, { Tr::Chinese, QStringLiteral("代理地址：") } };
    return m.text();
}

// Caption for the port. It repeats the word "proxy" although the address caption has it too, so
// each of the captions can be understood alone.
const QString& Msg::proxy_port_colon()
{
    static const Tr m { { Tr::German, QStringLiteral("Proxy-Port:") }, { Tr::English, QStringLiteral("Proxy port:") },
        { Tr::French, QStringLiteral("Port du proxy :") }, { Tr::Russian, QStringLiteral("Порт прокси:") },
        { Tr::Vietnamese, QStringLiteral("Cổng proxy:") }, { Tr::Chinese, QStringLiteral("代理端口：") } };
    return m.text();
}

// German joins the parts with a hyphen and French needs "du proxy" after the noun. The whole
// caption is translated at once and not put together from words.
const QString& Msg::proxy_user_name_colon()
{
    static const Tr m { { Tr::German, QStringLiteral("Proxy-Benutzername:") }, { Tr::English, QStringLiteral("Proxy username:") },
        { Tr::French, QStringLiteral("Nom d'utilisateur du proxy :") }, { Tr::Russian, QStringLiteral("Имя пользователя прокси:") },
        { Tr::Vietnamese, QStringLiteral("Tên người dùng proxy:") }, { Tr::Chinese, QStringLiteral("代理用户名：") } };
    return m.text();
}

// Separate from the operator's password caption on the login page: this one is about the account
// at the proxy server.
const QString& Msg::proxy_password_colon()
{
    static const Tr m { { Tr::German, QStringLiteral("Proxy-Passwort:") }, { Tr::English, QStringLiteral("Proxy password:") },
        { Tr::French, QStringLiteral("Mot de passe du proxy :") }, { Tr::Russian, QStringLiteral("Пароль прокси:") },
        { Tr::Vietnamese, QStringLiteral("Mật khẩu proxy:") }, { Tr::Chinese, QStringLiteral("代理密码：") } };
    return m.text();
}

// A short label for the absence of a proxy. It is a phrase without a verb, so it can also serve as
// a value and not only as an option.
const QString& Msg::no_proxy()
{
    static const Tr m { { Tr::German, QStringLiteral("Kein Proxy") }, { Tr::English, QStringLiteral("No Proxy") },
        { Tr::French, QStringLiteral("Aucun proxy") }, { Tr::Russian, QStringLiteral("Без прокси") },
        { Tr::Vietnamese, QStringLiteral("Không dùng proxy") }, { Tr::Chinese, QStringLiteral("无代理") } };
    return m.text();
}

// Starts in lower case in every language that has case, and has no full stop. It is a remark to
// put beside or after another text, and would look wrong as a caption of its own.
const QString& Msg::same_for_http_and_https()
{
    static const Tr m { { Tr::German, QStringLiteral("gleich für HTTP und HTTPS") },
        { Tr::English, QStringLiteral("same for HTTP and HTTPS") }, { Tr::French, QStringLiteral("identique pour HTTP et HTTPS") },
        { Tr::Russian, QStringLiteral("одинаково для HTTP и HTTPS") }, { Tr::Vietnamese, QStringLiteral("giống nhau cho HTTP và HTTPS") },
        { Tr::Chinese, QStringLiteral("HTTP 和 HTTPS 相同") } };
    return m.text();
}

// Heading for notification settings. English and French share the same spelling, so equal entries
// here are correct and not a forgotten translation.
const QString& Msg::notifications()
{
    static const Tr m { { Tr::German, QStringLiteral("Benachrichtigungen") }, { Tr::English, QStringLiteral("Notifications") },
        { Tr::French, QStringLiteral("Notifications") }, { Tr::Russian, QStringLiteral("Уведомления") },
        { Tr::Vietnamese, QStringLiteral("Thông báo") }, { Tr::Chinese, QStringLiteral("通知") } };
    return m.text();
}

// Forms a pair with per_event_options: this one heads what holds for all events together, the
// other what is set for each event.
const QString& Msg::common_options()
{
    static const Tr m { { Tr::German, QStringLiteral("Gemeinsame Optionen") }, { Tr::English, QStringLiteral("Common options") },
        { Tr::French, QStringLiteral("Options communes") }, { Tr::Russian, QStringLiteral("Общие параметры") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn chung") }, { Tr::Chinese, QStringLiteral("通用选项") } };
    return m.text();
}

// The other half of the pair. Russian says "for each event" in full, while the other languages use
// a shorter form.
const QString& Msg::per_event_options()
{
    static const Tr m { { Tr::German, QStringLiteral("Optionen je Ereignis") }, { Tr::English, QStringLiteral("Per event options") },
        { Tr::French, QStringLiteral("Options par événement") }, { Tr::Russian, QStringLiteral("Параметры для каждого события") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn theo sự kiện") }, { Tr::Chinese, QStringLiteral("各事件选项") } };
    return m.text();
}

// Introduces a choice of screen corner and ends with its own colon. The texts for the default and
// the four corners below read as answers to it.
const QString& Msg::notifications_corner_colon()
{
    static const Tr m { { Tr::German, QStringLiteral("Ecke für Benachrichtigungen:") },
        { Tr::English, QStringLiteral("Notifications corner:") }, { Tr::French, QStringLiteral("Coin des notifications :") },
        { Tr::Russian, QStringLiteral("Угол для уведомлений:") }, { Tr::Vietnamese, QStringLiteral("Góc hiển thị thông báo:") },
        { Tr::Chinese, QStringLiteral("通知显示位置：") } };
    return m.text();
}

// The method cannot be called just "default", because that is a keyword in C++. The text is the
// bare word, so it can stand in a list beside the corner names.
const QString& Msg::default_option()
{
    static const Tr m { { Tr::German, QStringLiteral("Standard") }, { Tr::English, QStringLiteral("Default") },
        { Tr::French, QStringLiteral("Par défaut") }, { Tr::Russian, QStringLiteral("По умолчанию") },
        { Tr::Vietnamese, QStringLiteral("Mặc định") }, { Tr::Chinese, QStringLiteral("默认") } };
    return m.text();
}

// First of the four corner names. The vertical part comes first in the English, German, French and
// Russian texts, and all four corners keep that order, so the entries line up in a list.
const QString& Msg::top_left()
{
    static const Tr m { { Tr::German, QStringLiteral("Oben links") }, { Tr::English, QStringLiteral("Top left") },
        { Tr::French, QStringLiteral("En haut à gauche") }, { Tr::Russian, QStringLiteral("Вверху слева") },
        { Tr::Vietnamese, QStringLiteral("Trên cùng bên trái") }, { Tr::Chinese, QStringLiteral("左上") } };
    return m.text();
}

// Differs from top_left in the horizontal part alone. A mix-up of the two would not show in the
// code, so compare both entries when editing one.
const QString& Msg::top_right()
{
    static const Tr m { { Tr::German, QStringLiteral("Oben rechts") }, { Tr::English, QStringLiteral("Top right") },
        { Tr::French, QStringLiteral("En haut à droite") }, { Tr::Russian, QStringLiteral("Вверху справа") },
        { Tr::Vietnamese, QStringLiteral("Trên cùng bên phải") }, { Tr::Chinese, QStringLiteral("右上") } };
    return m.text();
}

// Shares its horizontal part with top_left and its vertical part with bottom_right. Each language
// reuses exactly the same words for them.
const QString& Msg::bottom_left()
{
    static const Tr m { { Tr::German, QStringLiteral("Unten links") }, { Tr::English, QStringLiteral("Bottom left") },
        { Tr::French, QStringLiteral("En bas à gauche") }, { Tr::Russian, QStringLiteral("Внизу слева") },
        { Tr::Vietnamese, QStringLiteral("Dưới cùng bên trái") }, { Tr::Chinese, QStringLiteral("左下") } };
    return m.text();
}

// Completes the four corners. Left and right here mean sides of the screen, not the reading
// direction that the text layout texts further down deal with.
const QString& Msg::bottom_right()
{
    static const Tr m { { Tr::German, QStringLiteral("Unten rechts") }, { Tr::English, QStringLiteral("Bottom right") },
        { Tr::French, QStringLiteral("En bas à droite") }, { Tr::Russian, QStringLiteral("Внизу справа") },
        { Tr::Vietnamese, QStringLiteral("Dưới cùng bên phải") }, { Tr::Chinese, QStringLiteral("右下") } };
    return m.text();
}

// The name speaks of a number, but the French, Russian and Chinese texts say "event" in front of
// the marker, so %1 stands for an event. Those three put a colon before it, which lets any event
// name follow without changing its form. With "new message" the English result is "On new
// message".
const QString& Msg::on_number()
{
    static const Tr m { { Tr::German, QStringLiteral("Bei %1") }, { Tr::English, QStringLiteral("On %1") },
        { Tr::French, QStringLiteral("Événement : %1") }, { Tr::Russian, QStringLiteral("Событие: %1") },
        { Tr::Vietnamese, QStringLiteral("Khi %1") }, { Tr::Chinese, QStringLiteral("事件：%1") } };
    return m.text();
}

// Caption of an action to take, worded as a verb phrase like the other notification actions below.
// It says nothing about which sound is played; custom_sound covers that.
const QString& Msg::play_a_sound_alert()
{
    static const Tr m { { Tr::German, QStringLiteral("Signalton abspielen") }, { Tr::English, QStringLiteral("Play a sound alert") },
        { Tr::French, QStringLiteral("Émettre une alerte sonore") }, { Tr::Russian, QStringLiteral("Воспроизводить звуковой сигнал") },
        { Tr::Vietnamese, QStringLiteral("Phát âm thanh cảnh báo") }, { Tr::Chinese, QStringLiteral("播放提示音") } };
    return m.text();
}

// The Chinese text means listening to a sample, so this entry fits only the testing of a sound. A
// test of something else needs a text of its own.
const QString& Msg::test()
{
    static const Tr m { { Tr::German, QStringLiteral("Testen") }, { Tr::English, QStringLiteral("Test") },
        { Tr::French, QStringLiteral("Tester") }, { Tr::Russian, QStringLiteral("Проверить") }, { Tr::Vietnamese, QStringLiteral("Thử") },
        { Tr::Chinese, QStringLiteral("试听") } };
    return m.text();
}

// The digits 00 are fixed text. A percent sign followed by a space is not a marker, so arg()
// cannot put a value in here. Each text also ends with a space, which is easy to lose when
// editing.
const QString& Msg::volume_value()
{
    static const Tr m { { Tr::German, QStringLiteral("Lautstärke 00% ") }, { Tr::English, QStringLiteral("Volume 00% ") },
        { Tr::French, QStringLiteral("Volume 00% ") }, { Tr::Russian, QStringLiteral("Громкость 00% ") },
        { Tr::Vietnamese, QStringLiteral("Âm lượng 00% ") }, { Tr::Chinese, QStringLiteral("音量 00% ") } };
    return m.text();
}

// The bare word without digits. It matches the first word or words of volume_value in every
// language, so the two should be changed together.
const QString& Msg::volume()
{
    static const Tr m { { Tr::German, QStringLiteral("Lautstärke") }, { Tr::English, QStringLiteral("Volume") },
        { Tr::French, QStringLiteral("Volume") }, { Tr::Russian, QStringLiteral("Громкость") },
        { Tr::Vietnamese, QStringLiteral("Âm lượng") }, { Tr::Chinese, QStringLiteral("音量") } };
    return m.text();
}

// Names a sound picked by the user, in contrast to a built-in one. The same idea of "own" or
// "custom" is used for the proxy server texts.
const QString& Msg::custom_sound()
{
    static const Tr m { { Tr::German, QStringLiteral("Eigener Ton") }, { Tr::English, QStringLiteral("Custom sound") },
        { Tr::French, QStringLiteral("Son personnalisé") }, { Tr::Russian, QStringLiteral("Свой звук") },
        { Tr::Vietnamese, QStringLiteral("Âm thanh tùy chỉnh") }, { Tr::Chinese, QStringLiteral("自定义声音") } };
    return m.text();
}

// Worded as a request to the user, which suits the title of a file selection or a button that
// opens one. It names no file formats.
const QString& Msg::choose_sound_file()
{
    static const Tr m { { Tr::German, QStringLiteral("Tondatei auswählen") }, { Tr::English, QStringLiteral("Choose sound file") },
        { Tr::French, QStringLiteral("Choisir un fichier son") }, { Tr::Russian, QStringLiteral("Выберите звуковой файл") },
        { Tr::Vietnamese, QStringLiteral("Chọn tệp âm thanh") }, { Tr::Chinese, QStringLiteral("选择声音文件") } };
    return m.text();
}

// A bare message without the file's name: there is no marker, so a caller that wants to show the
// path has to place it separately.
const QString& Msg::file_not_found()
{
    static const Tr m { { Tr::German, QStringLiteral("Datei nicht gefunden") }, { Tr::English, QStringLiteral("File not found") },
        { Tr::French, QStringLiteral("Fichier introuvable") }, { Tr::Russian, QStringLiteral("Файл не найден") },
        { Tr::Vietnamese, QStringLiteral("Không tìm thấy tệp") }, { Tr::Chinese, QStringLiteral("找不到文件") } };
    return m.text();
}

// Another notification action. The program's name stays untranslated in all six languages, and
// only the words around it are adapted.
const QString& Msg::raise_operator_consoles_main_window()
{
    static const Tr m { { Tr::German, QStringLiteral("Hauptfenster von Operator Console in den Vordergrund holen") },
        { Tr::English, QStringLiteral("Raise Operator Console's main window") },
        { Tr::French, QStringLiteral("Mettre au premier plan la fenêtre principale d'Operator Console") },
        { Tr::Russian, QStringLiteral("Выводить главное окно Operator Console на передний план") },
        { Tr::Vietnamese, QStringLiteral("Đưa cửa sổ chính của Operator Console lên trên") },
        { Tr::Chinese, QStringLiteral("将 Operator Console 主窗口置于前台") } };
    return m.text();
}

// The name mentions the Dock, but the texts speak of flashing in the taskbar. The marker stands in
// brackets, so what fills it should be a fragment without brackets of its own. The phrase from
// except_if_main_window_is_active reads well there: "Flash in the taskbar (except if main window
// is active)". Chinese uses full-width brackets.
const QString& Msg::bounce_in_the_dock_number()
{
    static const Tr m { { Tr::German, QStringLiteral("In der Taskleiste blinken (%1)") },
        { Tr::English, QStringLiteral("Flash in the taskbar (%1)") },
        { Tr::French, QStringLiteral("Clignoter dans la barre des tâches (%1)") },
        { Tr::Russian, QStringLiteral("Мигать на панели задач (%1)") },
        { Tr::Vietnamese, QStringLiteral("Nhấp nháy trên thanh tác vụ (%1)") }, { Tr::Chinese, QStringLiteral("在任务栏中闪烁（%1）") } };
    return m.text();
}

// A condition in lower case without a full stop, to be attached to another text. On its own it
// would not form a sentence.
const QString& Msg::except_if_main_window_is_active()
{
    static const Tr m { { Tr::German, QStringLiteral("außer wenn das Hauptfenster aktiv ist") },
        { Tr::English, QStringLiteral("except if main window is active") },
        { Tr::French, QStringLiteral("sauf si la fenêtre principale est active") },
        { Tr::Russian, QStringLiteral("кроме случаев, когда главное окно активно") },
        { Tr::Vietnamese, QStringLiteral("trừ khi cửa sổ chính đang hoạt động") },
        { Tr::Chinese, QStringLiteral("主窗口处于活动状态时除外") } };
    return m.text();
}

// The tray is written out here and not inserted through %1, so a change to menu_bar_term does not
// reach this text. Russian shows why the term cannot simply be inserted: it needs "в системном
// трее" here, while the term itself is "системный трей". Edit both when the tray gets another
// name.
const QString& Msg::display_a_notification_in_the_system_tray()
{
    static const Tr m { { Tr::German, QStringLiteral("Eine Benachrichtigung im Systemtray anzeigen") },
        { Tr::English, QStringLiteral("Display a notification in the system tray") },
        { Tr::French, QStringLiteral("Afficher une notification dans la zone de notification") },
        { Tr::Russian, QStringLiteral("Показывать уведомление в системном трее") },
        { Tr::Vietnamese, QStringLiteral("Hiển thị thông báo ở khay hệ thống") }, { Tr::Chinese, QStringLiteral("在系统托盘中显示通知") } };
    return m.text();
}

// A connecting word in lower case that expects a duration after it, as in "during", 5, "seconds".
// German has "für" at this place, so the translation depends on that order and not on the word
// alone.
const QString& Msg::during()
{
    static const Tr m { { Tr::German, QStringLiteral("für") }, { Tr::English, QStringLiteral("during") },
        { Tr::French, QStringLiteral("pendant") }, { Tr::Russian, QStringLiteral("в течение") },
        { Tr::Vietnamese, QStringLiteral("trong") }, { Tr::Chinese, QStringLiteral("持续") } };
    return m.text();
}

// The unit for such a duration. Unlike the minutes text it has no leading space, so the gap before
// it must come from the layout or the caller. Russian again uses an abbreviation that does not
// change with the number.
const QString& Msg::seconds()
{
    static const Tr m { { Tr::German, QStringLiteral("Sekunden") }, { Tr::English, QStringLiteral("seconds") },
        { Tr::French, QStringLiteral("secondes") }, { Tr::Russian, QStringLiteral("сек.") }, { Tr::Vietnamese, QStringLiteral("giây") },
        { Tr::Chinese, QStringLiteral("秒") } };
    return m.text();
}

// Ends with a colon although the method name does not say so, unlike the names ending in _colon. A
// caller must not add a second one.
const QString& Msg::audio_output_device()
{
    static const Tr m { { Tr::German, QStringLiteral("Audioausgabegerät:") }, { Tr::English, QStringLiteral("Audio output device:") },
        { Tr::French, QStringLiteral("Périphérique de sortie audio :") }, { Tr::Russian, QStringLiteral("Устройство вывода звука:") },
        { Tr::Vietnamese, QStringLiteral("Thiết bị phát âm thanh:") }, { Tr::Chinese, QStringLiteral("音频输出设备：") } };
    return m.text();
}

// The plural without a colon, fit for a heading above several devices. The caption above is the
// singular form for one choice.
const QString& Msg::output_devices()
{
    static const Tr m { { Tr::German, QStringLiteral("Ausgabegeräte") }, { Tr::English, QStringLiteral("Output devices") },
        { Tr::French, QStringLiteral("Périphériques de sortie") }, { Tr::Russian, QStringLiteral("Устройства вывода") },
        { Tr::Vietnamese, QStringLiteral("Thiết bị phát") }, { Tr::Chinese, QStringLiteral("输出设备") } };
    return m.text();
}

// Names the area where messages appear. inputArea below names the one where they are typed, and
// the languages use the same kind of word for both where they can.
const QString& Msg::message_pane()
{
    static const Tr m { { Tr::German, QStringLiteral("Nachrichtenbereich") }, { Tr::English, QStringLiteral("Message Pane") },
        { Tr::French, QStringLiteral("Zone des messages") }, { Tr::Russian, QStringLiteral("Область сообщений") },
        { Tr::Vietnamese, QStringLiteral("Khung tin nhắn") }, { Tr::Chinese, QStringLiteral("消息区") } };
    return m.text();
}

// English is the only entry with an ampersand; the others spell out "and". Where a Qt widget reads
// that sign as a shortcut mark, it has to be doubled to appear as itself.
const QString& Msg::zoom_and_font()
{
    static const Tr m { { Tr::German, QStringLiteral("Zoom und Schrift") }, { Tr::English, QStringLiteral("Zoom & Font") },
        { Tr::French, QStringLiteral("Zoom et police") }, { Tr::Russian, QStringLiteral("Масштаб и шрифт") },
        { Tr::Vietnamese, QStringLiteral("Thu phóng và phông chữ") }, { Tr::Chinese, QStringLiteral("缩放和字体") } };
    return m.text();
}

// Heading for the two alignment choices below. It concerns the placing of messages, while
// text_layout further down concerns the reading direction.
const QString& Msg::chat_layout()
{
    static const Tr m { { Tr::German, QStringLiteral("Chat-Layout") }, { Tr::English, QStringLiteral("Chat Layout") },
        { Tr::French, QStringLiteral("Disposition du chat") }, { Tr::Russian, QStringLiteral("Расположение сообщений") },
        { Tr::Vietnamese, QStringLiteral("Bố cục trò chuyện") }, { Tr::Chinese, QStringLiteral("聊天布局") } };
    return m.text();
}

// First of two alternatives. German and Russian say that all messages are on the left, which makes
// the contrast with the second choice clear without the word "layout".
const QString& Msg::left_aligned_chat_layout()
{
    static const Tr m { { Tr::German, QStringLiteral("Alle Nachrichten links ausrichten") },
        { Tr::English, QStringLiteral("Left-aligned chat layout") }, { Tr::French, QStringLiteral("Messages alignés à gauche") },
        { Tr::Russian, QStringLiteral("Все сообщения слева") }, { Tr::Vietnamese, QStringLiteral("Bố cục căn trái") },
        { Tr::Chinese, QStringLiteral("左对齐聊天布局") } };
    return m.text();
}

// The second alternative, with messages on both sides. The texts do not say whose messages go to
// which side, so nothing here depends on that assignment.
const QString& Msg::left_right_aligned_chat_layout()
{
    static const Tr m { { Tr::German, QStringLiteral("Nachrichten links und rechts ausrichten") },
        { Tr::English, QStringLiteral("Left-right aligned chat layout") },
        { Tr::French, QStringLiteral("Messages alignés à gauche et à droite") },
        { Tr::Russian, QStringLiteral("Сообщения слева и справа") }, { Tr::Vietnamese, QStringLiteral("Bố cục căn trái và phải") },
        { Tr::Chinese, QStringLiteral("左右对齐聊天布局") } };
    return m.text();
}

// Heading for the preview settings. The two choices and the description that follow use the same
// term for previews in each language.
const QString& Msg::image_previews()
{
    static const Tr m { { Tr::German, QStringLiteral("Bildvorschauen") }, { Tr::English, QStringLiteral("Image Previews") },
        { Tr::French, QStringLiteral("Aperçus des images") }, { Tr::Russian, QStringLiteral("Предпросмотр изображений") },
        { Tr::Vietnamese, QStringLiteral("Xem trước hình ảnh") }, { Tr::Chinese, QStringLiteral("图片预览") } };
    return m.text();
}

// One of two opposite choices. "By default" matters in the translation: the text names a starting
// state, and image_previews_description says that it can be changed per room.
const QString& Msg::show_image_previews_by_default()
{
    static const Tr m { { Tr::German, QStringLiteral("Bildvorschauen standardmäßig anzeigen") },
        { Tr::English, QStringLiteral("Show image previews by default") },
        { Tr::French, QStringLiteral("Afficher les aperçus des images par défaut") },
        { Tr::Russian, QStringLiteral("Показывать предпросмотр изображений по умолчанию") },
        { Tr::Vietnamese, QStringLiteral("Mặc định hiện bản xem trước hình ảnh") }, { Tr::Chinese, QStringLiteral("默认显示图片预览") } };
    return m.text();
}

// The opposite of the text above, differing only in the verb. Since one word decides the meaning,
// check both entries together after any edit.
const QString& Msg::hide_image_previews_by_default()
{
    static const Tr m { { Tr::German, QStringLiteral("Bildvorschauen standardmäßig ausblenden") },
        { Tr::English, QStringLiteral("Hide image previews by default") },
        { Tr::French, QStringLiteral("Masquer les aperçus des images par défaut") },
        { Tr::Russian, QStringLiteral("Скрывать предпросмотр изображений по умолчанию") },
        { Tr::Vietnamese, QStringLiteral("Mặc định ẩn bản xem trước hình ảnh") }, { Tr::Chinese, QStringLiteral("默认隐藏图片预览") } };
    return m.text();
}

// Explains that the default can be changed in each chat room. It is written without a full stop in
// all six languages, although it is a full sentence.
const QString& Msg::image_previews_description()
{
    static const Tr m { { Tr::German, QStringLiteral("Sie können Bildvorschauen für jeden Chatraum einzeln ein- und ausblenden") },
        { Tr::English, QStringLiteral("You will be able to hide/show image previews per chat room") },
        { Tr::French, QStringLiteral("Vous pourrez masquer ou afficher les aperçus des images dans chaque salon") },
        { Tr::Russian, QStringLiteral("Предпросмотр изображений можно скрыть или показать в каждой комнате чата") },
        { Tr::Vietnamese, QStringLiteral("Bạn có thể ẩn/hiện bản xem trước hình ảnh cho từng phòng trò chuyện") },
        { Tr::Chinese, QStringLiteral("您可以在每个聊天室中单独隐藏或显示图片预览") } };
    return m.text();
}

// The one method here with a name in camel case; the others with several words use underscores.
// Searching for input_area will not find it.
const QString& Msg::inputArea()
{
    static const Tr m { { Tr::German, QStringLiteral("Eingabebereich") }, { Tr::English, QStringLiteral("Input Area") },
        { Tr::French, QStringLiteral("Zone de saisie") }, { Tr::Russian, QStringLiteral("Область ввода") },
        { Tr::Vietnamese, QStringLiteral("Khung nhập") }, { Tr::Chinese, QStringLiteral("输入区") } };
    return m.text();
}

// German and French use their own names for the key, while Russian, Vietnamese and Chinese keep
// the English word "Enter". A replacement of the key's name must take this into account.
const QString& Msg::the_enter_key_behavior()
{
    static const Tr m { { Tr::German, QStringLiteral("Verhalten der Eingabetaste") },
        { Tr::English, QStringLiteral("The Enter Key Behavior") }, { Tr::French, QStringLiteral("Comportement de la touche Entrée") },
        { Tr::Russian, QStringLiteral("Поведение клавиши Enter") }, { Tr::Vietnamese, QStringLiteral("Cách hoạt động của phím Enter") },
        { Tr::Chinese, QStringLiteral("Enter 键行为") } };
    return m.text();
}

// Heading for the room settings. The room texts that follow shorten the term to "room" in some
// languages, where the context already makes it clear.
const QString& Msg::chat_rooms()
{
    static const Tr m { { Tr::German, QStringLiteral("Chaträume") }, { Tr::English, QStringLiteral("Chat Rooms") },
        { Tr::French, QStringLiteral("Salons de discussion") }, { Tr::Russian, QStringLiteral("Комнаты чата") },
        { Tr::Vietnamese, QStringLiteral("Phòng trò chuyện") }, { Tr::Chinese, QStringLiteral("聊天室") } };
    return m.text();
}

// Caption for taking calls without asking. The word for visitor is the one used across these
// texts, so it should stay the same as in the visitor counter text.
const QString& Msg::accept_visitor_calls_automatically()
{
    static const Tr m { { Tr::German, QStringLiteral("Besucheranrufe automatisch annehmen") },
        { Tr::English, QStringLiteral("Accept visitor calls automatically") },
        { Tr::French, QStringLiteral("Accepter automatiquement les appels des visiteurs") },
        { Tr::Russian, QStringLiteral("Автоматически принимать вызовы посетителей") },
        { Tr::Vietnamese, QStringLiteral("Tự động nhận cuộc gọi của khách") }, { Tr::Chinese, QStringLiteral("自动接受访客呼叫") } };
    return m.text();
}

// A note about an option that the user cannot change at present. It names the account
// administrator as the one who can enable it, so it fits only options that are controlled in that
// way.
const QString& Msg::this_option_is_currently_disabled_for_you()
{
    static const Tr m {
        { Tr::German, QStringLiteral("Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert werden") },
        { Tr::English, QStringLiteral("This option is currently disabled for you and can be enabled by the account admin") },
        { Tr::French,
            QStringLiteral("Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte") },
        { Tr::Russian, QStringLiteral("Эта функция сейчас отключена для вас; включить её может администратор учётной записи") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn này hiện đang bị tắt với bạn và có thể được quản trị viên tài khoản bật") },
        { Tr::Chinese, QStringLiteral("此选项目前对您不可用，可由账户管理员启用") }
    };
    return m.text();
}

// Names the moment of the question, before closing. The text does not say what happens to the room
// if the user declines.
const QString& Msg::ask_before_closing_a_room()
{
    static const Tr m { { Tr::German, QStringLiteral("Vor dem Schließen eines Raums nachfragen") },
        { Tr::English, QStringLiteral("Ask before closing a room") }, { Tr::French, QStringLiteral("Demander avant de fermer un salon") },
        { Tr::Russian, QStringLiteral("Спрашивать перед закрытием комнаты") },
        { Tr::Vietnamese, QStringLiteral("Hỏi trước khi đóng phòng") }, { Tr::Chinese, QStringLiteral("关闭聊天室前询问") } };
    return m.text();
}

// English says "new incoming messages", while the other languages say just "new messages". The
// shorter form is enough there and is not a lost word.
const QString& Msg::show_chat_rooms_with_new_incoming_messages_at_the_top()
{
    static const Tr m { { Tr::German, QStringLiteral("Chaträume mit neuen Nachrichten oben anzeigen") },
        { Tr::English, QStringLiteral("Show chat rooms with new incoming messages at the top") },
        { Tr::French, QStringLiteral("Afficher en haut les salons ayant de nouveaux messages") },
        { Tr::Russian, QStringLiteral("Показывать комнаты с новыми сообщениями вверху") },
        { Tr::Vietnamese, QStringLiteral("Hiển thị phòng có tin nhắn mới ở trên cùng") },
        { Tr::Chinese, QStringLiteral("将有新消息的聊天室显示在顶部") } };
    return m.text();
}

// The method name is singular but the texts are plural, since the heading covers more than one
// sign on a tab. French speaks of indicators and Russian of icons, in line with the two captions
// below.
const QString& Msg::room_tab_notification()
{
    static const Tr m { { Tr::German, QStringLiteral("Hinweise auf Raum-Tabs") }, { Tr::English, QStringLiteral("Room Tab Notifications") },
        { Tr::French, QStringLiteral("Indicateurs des onglets de salon") }, { Tr::Russian, QStringLiteral("Значки на вкладках комнат") },
        { Tr::Vietnamese, QStringLiteral("Thông báo trên thẻ phòng") }, { Tr::Chinese, QStringLiteral("聊天室标签通知") } };
    return m.text();
}

// Contains the name of an icon in quotation marks. English and Vietnamese need escaped plain
// quotes here, while the other languages use their own pairs.
const QString& Msg::show_has_new_message_icon()
{
    static const Tr m { { Tr::German, QStringLiteral("Symbol „Neue Nachricht“ anzeigen") },
        { Tr::English, QStringLiteral("Show \"Has New Message\" icon") },
        { Tr::French, QStringLiteral("Afficher l'icône « Nouveau message »") },
        { Tr::Russian, QStringLiteral("Показывать значок «Новое сообщение»") },
        { Tr::Vietnamese, QStringLiteral("Hiện biểu tượng \"Có tin nhắn mới\"") }, { Tr::Chinese, QStringLiteral("显示“有新消息”图标") } };
    return m.text();
}

// Built like the caption above, with the same verb and quoting. "Party" is the other person in the
// chat; German, French and Russian translate it in that sense and not as an event.
const QString& Msg::show_party_is_typing_icon()
{
    static const Tr m { { Tr::German, QStringLiteral("Symbol „Gegenüber tippt“ anzeigen") },
        { Tr::English, QStringLiteral("Show \"Party is Typing\" icon") },
        { Tr::French, QStringLiteral("Afficher l'icône « L'interlocuteur écrit »") },
        { Tr::Russian, QStringLiteral("Показывать значок «Собеседник печатает»") },
        { Tr::Vietnamese, QStringLiteral("Hiện biểu tượng \"Bên kia đang gõ\"") },
        { Tr::Chinese, QStringLiteral("显示“对方正在输入”图标") } };
    return m.text();
}

// An adjective in English but a noun in the other languages, because the word stands alone as a
// heading.
const QString& Msg::regional()
{
    static const Tr m { { Tr::German, QStringLiteral("Region") }, { Tr::English, QStringLiteral("Regional") },
        { Tr::French, QStringLiteral("Région") }, { Tr::Russian, QStringLiteral("Регион") }, { Tr::Vietnamese, QStringLiteral("Khu vực") },
        { Tr::Chinese, QStringLiteral("区域") } };
    return m.text();
}

// "Console" here is this program and not a command line. It is about the language of the user
// interface, as opposed to the direction of text below.
const QString& Msg::console_language()
{
    static const Tr m { { Tr::German, QStringLiteral("Sprache der Konsole") }, { Tr::English, QStringLiteral("Console Language") },
        { Tr::French, QStringLiteral("Langue de la console") }, { Tr::Russian, QStringLiteral("Язык консоли") },
        { Tr::Vietnamese, QStringLiteral("Ngôn ngữ của bảng điều khiển") }, { Tr::Chinese, QStringLiteral("控制台语言") } };
    return m.text();
}

// English says "layout", but the other five languages say "direction", which is what the two
// choices below are about. Go by that meaning when adding a language.
const QString& Msg::text_layout()
{
    static const Tr m { { Tr::German, QStringLiteral("Textrichtung") }, { Tr::English, QStringLiteral("Text Layout") },
        { Tr::French, QStringLiteral("Sens du texte") }, { Tr::Russian, QStringLiteral("Направление текста") },
        { Tr::Vietnamese, QStringLiteral("Hướng văn bản") }, { Tr::Chinese, QStringLiteral("文本方向") } };
    return m.text();
}

// The bracketed example helps a user who does not know the term. It is part of the text, although
// the method name leaves it out.
const QString& Msg::left_to_right()
{
    static const Tr m { { Tr::German, QStringLiteral("Von links nach rechts (europäische Sprachen)") },
        { Tr::English, QStringLiteral("Left-to-Right layout (European languages)") },
        { Tr::French, QStringLiteral("De gauche à droite (langues européennes)") },
        { Tr::Russian, QStringLiteral("Слева направо (европейские языки)") },
        { Tr::Vietnamese, QStringLiteral("Từ trái sang phải (các ngôn ngữ châu Âu)") },
        { Tr::Chinese, QStringLiteral("从左到右（欧洲语言）") } };
    return m.text();
}

// The mirror of the text above. The directions and the examples in brackets both change, so a
// copied entry needs two corrections and not one.
const QString& Msg::right_to_left()
{
    static const Tr m { { Tr::German, QStringLiteral("Von rechts nach links (Sprachen des Nahen Ostens)") },
        { Tr::English, QStringLiteral("Right-to-Left layout (Middle Eastern languages)") },
        { Tr::French, QStringLiteral("De droite à gauche (langues du Moyen-Orient)") },
        { Tr::Russian, QStringLiteral("Справа налево (языки Ближнего Востока)") },
        { Tr::Vietnamese, QStringLiteral("Từ phải sang trái (các ngôn ngữ Trung Đông)") },
        { Tr::Chinese, QStringLiteral("从右到左（中东语言）") } };
    return m.text();
}

// A short heading. The captions for the tools below use the same root word in each language, which
// links them to it.
const QString& Msg::diagnostics()
{
    static const Tr m { { Tr::German, QStringLiteral("Diagnose") }, { Tr::English, QStringLiteral("Diagnostics") },
        { Tr::French, QStringLiteral("Diagnostic") }, { Tr::Russian, QStringLiteral("Диагностика") },
        { Tr::Vietnamese, QStringLiteral("Chẩn đoán") }, { Tr::Chinese, QStringLiteral("诊断") } };
    return m.text();
}

// Similar to the proxy text about all profiles, but this one ends with a full stop and speaks of
// the page as a whole. It can be used on any page whose settings are shared.
const QString& Msg::settings_on_this_option_page_are_common()
{
    static const Tr m { { Tr::German, QStringLiteral("Die Einstellungen auf dieser Seite gelten für alle Profile.") },
        { Tr::English, QStringLiteral("The settings on this options page are common to all profiles.") },
        { Tr::French, QStringLiteral("Les paramètres de cette page d'options sont communs à tous les profils.") },
        { Tr::Russian, QStringLiteral("Настройки на этой странице общие для всех профилей.") },
        { Tr::Vietnamese, QStringLiteral("Các cài đặt trên trang tùy chọn này dùng chung cho mọi hồ sơ.") },
        { Tr::Chinese, QStringLiteral("此选项页上的设置适用于所有配置文件。") } };
    return m.text();
}

// The brackets tell the user where the tools appear once enabled: in the main menu and on the
// toolbar. If either place changes, all six texts need the same edit.
const QString& Msg::enable_diagnostics_tools()
{
    static const Tr m { { Tr::German, QStringLiteral("Diagnosewerkzeuge einschalten (im Hauptmenü und in der Werkzeugleiste)") },
        { Tr::English, QStringLiteral("Enable diagnostic tools (in main menu and toolbar)") },
        { Tr::French, QStringLiteral("Activer les outils de diagnostic (dans le menu principal et la barre d'outils)") },
        { Tr::Russian, QStringLiteral("Включить средства диагностики (в главном меню и на панели инструментов)") },
        { Tr::Vietnamese, QStringLiteral("Bật công cụ chẩn đoán (trong menu chính và thanh công cụ)") },
        { Tr::Chinese, QStringLiteral("启用诊断工具（在主菜单和工具栏中）") } };
    return m.text();
}

// Explains that the tools are on because of the command line and not because of the option. The
// texts contain HTML code tags, so the widget that displays them must interpret rich text; as
// plain text the tags would be visible.
const QString& Msg::diagnostics_tools_enabled_by()
{
    // The argument --diagnostics is the same in all six entries. It is what the user types, so it
    // must stay untranslated and match the name the program accepts.
    static const Tr m {
        { Tr::German, QStringLiteral("Diagnosewerkzeuge sind durch das Befehlszeilenargument <code>--diagnostics</code> eingeschaltet") },
        { Tr::English, QStringLiteral("Diagnostic tools enabled by the <code>--diagnostics</code> command line arg") },
        { Tr::French, QStringLiteral("Outils de diagnostic activés par l'argument de ligne de commande <code>--diagnostics</code>") },
        { Tr::Russian, QStringLiteral("Средства диагностики включены аргументом командной строки <code>--diagnostics</code>") },
        { Tr::Vietnamese, QStringLiteral("Công cụ chẩn đoán được bật bởi tham số dòng lệnh <code>--diagnostics</code>") },
        { Tr::Chinese, QStringLiteral("诊断工具已由命令行参数 <code>--diagnostics</code> 启用") }
    };
    return m.text();
}

} // namespace options_dialog_impl
