/*
 * Supplies the interface texts that several views share, each in six languages. Each method keeps
 * its own table as a function-local static, built on the first call, and returns what the table's
 * text() gives. The tables are static because callers receive a reference, which must not point
 * into an object that ends with the call. The connection and presence texts at the end are the
 * ones MyDisplayPresenceStatus::displayName() hands to the views.
 */
#include "view_commons/msg.h"

#include "qtaux_core_base/tr.h"

// The English, German and Vietnamese texts hold a bare ampersand. Qt controls that read mnemonics,
// such as buttons and menu entries, take it as a shortcut marker, so it has to be doubled there.
// Text painted plainly needs no change.
const QString& Msg::dateTime()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Date & Time") },
        { Tr::Russian, QStringLiteral("Дата и время") },
        { Tr::Chinese, QStringLiteral("日期和时间") },
        { Tr::German, QStringLiteral("Datum & Uhrzeit") },
        { Tr::French, QStringLiteral("Date et heure") },
        { Tr::Vietnamese, QStringLiteral("Ngày & Giờ") },
    };
    return m.text();
}

// English and German are spelled alike, yet both are listed, so that the table names all six
// languages.
const QString& Msg::details()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Details") },
        { Tr::Russian, QStringLiteral("Подробности") },
        { Tr::Chinese, QStringLiteral("详细信息") },
        { Tr::German, QStringLiteral("Details") },
        { Tr::French, QStringLiteral("Détails") },
        { Tr::Vietnamese, QStringLiteral("Chi tiết") },
    };
    return m.text();
}

// A caption, not a word to put behind a count: the Russian noun changes its form with the number
// before it.
const QString& Msg::visitors()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitors") },
        { Tr::Russian, QStringLiteral("Посетители") },
        { Tr::Chinese, QStringLiteral("访客") },
        { Tr::German, QStringLiteral("Besucher") },
        { Tr::French, QStringLiteral("Visiteurs") },
        { Tr::Vietnamese, QStringLiteral("Khách truy cập") },
    };
    return m.text();
}

// A plural caption like visitors(), with the same limit on use behind a number.
const QString& Msg::events()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Events") },
        { Tr::Russian, QStringLiteral("События") },
        { Tr::Chinese, QStringLiteral("事件") },
        { Tr::German, QStringLiteral("Ereignisse") },
        { Tr::French, QStringLiteral("Événements") },
        { Tr::Vietnamese, QStringLiteral("Sự kiện") },
    };
    return m.text();
}

// The general caption. Where the login is what gets cancelled, cancel_login() names it in full.
const QString& Msg::cancel()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cancel") },
        { Tr::Russian, QStringLiteral("Отмена") },
        { Tr::Chinese, QStringLiteral("取消") },
        { Tr::German, QStringLiteral("Abbrechen") },
        { Tr::French, QStringLiteral("Annuler") },
        { Tr::Vietnamese, QStringLiteral("Hủy") },
    };
    return m.text();
}

// Russian, German and French use a verb here, so the text suits a button better than a heading.
const QString& Msg::login()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Login") },
        { Tr::Russian, QStringLiteral("Войти") },
        { Tr::Chinese, QStringLiteral("登录") },
        { Tr::German, QStringLiteral("Anmelden") },
        { Tr::French, QStringLiteral("Se connecter") },
        { Tr::Vietnamese, QStringLiteral("Đăng nhập") },
    };
    return m.text();
}

// The counterpart of login(), with verbs in the same languages; keep the two in the same form.
const QString& Msg::logout()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Logout") },
        { Tr::Russian, QStringLiteral("Выйти") },
        { Tr::Chinese, QStringLiteral("注销") },
        { Tr::German, QStringLiteral("Abmelden") },
        { Tr::French, QStringLiteral("Se déconnecter") },
        { Tr::Vietnamese, QStringLiteral("Đăng xuất") },
    };
    return m.text();
}

// Translated as a whole phrase, because joining cancel() and login() would not give it: German
// needs the noun "Anmeldung" before the verb, and Russian has "Отменить вход", where the single
// captions are "Отмена" and "Войти".
const QString& Msg::cancel_login()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cancel Login") },
        { Tr::Russian, QStringLiteral("Отменить вход") },
        { Tr::Chinese, QStringLiteral("取消登录") },
        { Tr::German, QStringLiteral("Anmeldung abbrechen") },
        { Tr::French, QStringLiteral("Annuler la connexion") },
        { Tr::Vietnamese, QStringLiteral("Hủy đăng nhập") },
    };
    return m.text();
}

const QString& Msg::team()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Team") },
        { Tr::Russian, QStringLiteral("Команда") },
        { Tr::Chinese, QStringLiteral("团队") },
        { Tr::German, QStringLiteral("Team") },
        { Tr::French, QStringLiteral("Équipe") },
        { Tr::Vietnamese, QStringLiteral("Nhóm") },
    };
    return m.text();
}

const QString& Msg::chats()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Chats") },
        { Tr::Russian, QStringLiteral("Чаты") },
        { Tr::Chinese, QStringLiteral("聊天") },
        { Tr::German, QStringLiteral("Chats") },
        { Tr::French, QStringLiteral("Discussions") },
        { Tr::Vietnamese, QStringLiteral("Trò chuyện") },
    };
    return m.text();
}

const QString& Msg::location()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Location") },
        { Tr::Russian, QStringLiteral("Местоположение") },
        { Tr::Chinese, QStringLiteral("位置") },
        { Tr::German, QStringLiteral("Standort") },
        { Tr::French, QStringLiteral("Emplacement") },
        { Tr::Vietnamese, QStringLiteral("Vị trí") },
    };
    return m.text();
}

// The same words stand in options_ellipsized(), so a changed translation has to be changed there
// too.
const QString& Msg::options()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Options") },
        { Tr::Russian, QStringLiteral("Настройки") },
        { Tr::Chinese, QStringLiteral("选项") },
        { Tr::German, QStringLiteral("Optionen") },
        { Tr::French, QStringLiteral("Options") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn") },
    };
    return m.text();
}

// The dots are three full stops inside each entry, not the single ellipsis character. Code that
// compares or trims the text must expect three characters.
const QString& Msg::options_ellipsized()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Options...") },
        { Tr::Russian, QStringLiteral("Настройки...") },
        { Tr::Chinese, QStringLiteral("选项...") },
        { Tr::German, QStringLiteral("Optionen...") },
        { Tr::French, QStringLiteral("Options...") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn...") },
    };
    return m.text();
}

const QString& Msg::information()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Information") },
        { Tr::Russian, QStringLiteral("Информация") },
        { Tr::Chinese, QStringLiteral("信息") },
        { Tr::German, QStringLiteral("Information") },
        { Tr::French, QStringLiteral("Information") },
        { Tr::Vietnamese, QStringLiteral("Thông tin") },
    };
    return m.text();
}

// Also the fallback of MyDisplayPresenceStatus::displayName() for a value outside its enumeration.
const QString& Msg::offline()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Offline") },
        { Tr::Russian, QStringLiteral("Не в сети") },
        { Tr::Chinese, QStringLiteral("离线") },
        { Tr::German, QStringLiteral("Offline") },
        { Tr::French, QStringLiteral("Hors ligne") },
        { Tr::Vietnamese, QStringLiteral("Ngoại tuyến") },
    };
    return m.text();
}

// Shown for the ChoosingServer status, which compose() does not return; it appears only for a
// status given that value directly.
const QString& Msg::choosing_server()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Choosing server") },
        { Tr::Russian, QStringLiteral("Выбор сервера") },
        { Tr::Chinese, QStringLiteral("选择服务器") },
        { Tr::German, QStringLiteral("Server auswählen") },
        { Tr::French, QStringLiteral("Choix du serveur") },
        { Tr::Vietnamese, QStringLiteral("Đang chọn máy chủ") },
    };
    return m.text();
}

// Covers two network states, since compose() maps both GettingChatWebConfig and Connecting to it.
// The German text has 27 characters against 10 in English, so a view must not be sized by the
// English one.
const QString& Msg::connecting()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Connecting") },
        { Tr::Russian, QStringLiteral("Подключение") },
        { Tr::Chinese, QStringLiteral("正在连接") },
        { Tr::German, QStringLiteral("Verbindung wird hergestellt") },
        { Tr::French, QStringLiteral("Connexion en cours") },
        { Tr::Vietnamese, QStringLiteral("Đang kết nối") },
    };
    return m.text();
}

// At 33 characters the German text is the longest of the status texts. It differs from
// connecting() only in its last word, so a view that cuts off the end can make the two look the
// same.
const QString& Msg::reconnecting()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Reconnecting") },
        { Tr::Russian, QStringLiteral("Переподключение") },
        { Tr::Chinese, QStringLiteral("正在重新连接") },
        { Tr::German, QStringLiteral("Verbindung wird wiederhergestellt") },
        { Tr::French, QStringLiteral("Reconnexion en cours") },
        { Tr::Vietnamese, QStringLiteral("Đang kết nối lại") },
    };
    return m.text();
}

// Stays in view for a while after the network reports LoggedIn: compose() keeps this status as
// long as the operator's own presence is still offline.
const QString& Msg::authenticating()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Authenticating") },
        { Tr::Russian, QStringLiteral("Авторизация") },
        { Tr::Chinese, QStringLiteral("正在验证") },
        { Tr::German, QStringLiteral("Authentifizierung") },
        { Tr::French, QStringLiteral("Authentification") },
        { Tr::Vietnamese, QStringLiteral("Đang xác thực") },
    };
    return m.text();
}

// Reached only when the network is logged in and the operator's own presence is online; a
// connection alone is not enough.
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

// Like online(), it needs a logged-in network. The Russian and French forms are masculine and do
// not vary with the operator.
const QString& Msg::away()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Away") },
        { Tr::Russian, QStringLiteral("Отошёл") },
        { Tr::Chinese, QStringLiteral("离开") },
        { Tr::German, QStringLiteral("Abwesend") },
        { Tr::French, QStringLiteral("Absent") },
        { Tr::Vietnamese, QStringLiteral("Vắng mặt") },
    };
    return m.text();
}
