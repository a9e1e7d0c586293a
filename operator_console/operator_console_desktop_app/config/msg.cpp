/*
 * Supplies the texts of the console's configuration in English, Russian, Chinese, German, French
 * and Vietnamese, one method for each text. Each method owns a static Tr table that is built on
 * its first call and reused afterwards; if several threads arrive first together, the language
 * lets one build it while the others wait. The methods share no state and need no order of calls.
 * The literals contain Cyrillic, Chinese and accented letters directly, so the file must keep its
 * encoding when it is edited.
 */
#include "config/msg.h"

#include "qtaux_core_base/tr.h"

namespace config_impl {

const QString& Msg::cannot_create_temp_directory()
{
    // The table is static because a reference is returned: a plain local would be destroyed on
    // return, and a reference into it would dangle. The same holds for the tables below.
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot create temp directory") },
        { Tr::Russian, QStringLiteral("Невозможно создать временную папку") },
        { Tr::Chinese, QStringLiteral("无法创建临时目录") },
        { Tr::German, QStringLiteral("Kein temporäres Verzeichnis erstellt werden können") },
        { Tr::French, QStringLiteral("Impossible de créer le répertoire temporaire") },
        { Tr::Vietnamese, QStringLiteral("Không thể tạo thư mục tạm thời") },
    };
    return m.text();
}

// The German entry names the operator console where the others speak of the application, so a
// change of the program's name touches this text too.
const QString& Msg::this_is_critical_problem_application_will_be_terminated()
{
    static const Tr m {
        { Tr::English, QStringLiteral("This is critical problem. Application will be terminated.") },
        { Tr::Russian, QStringLiteral("Это критическая проблема. Работа приложения будет прервана.") },
        { Tr::Chinese, QStringLiteral("是关键问题。应用程序将被终止。") },
        { Tr::German, QStringLiteral("Dies ist ein kritisches Problem. Die Operator-Konsole wird beendet.") },
        { Tr::French, QStringLiteral("C'est un problème critique. L'application sera fermée.") },
        { Tr::Vietnamese, QStringLiteral("Đây là lỗi nghiêm trọng. Ứng dụng sẽ bị đóng.") },
    };
    return m.text();
}

// This text has no placeholder and can be shown as it is, unlike
// the_sound_directory_placeholder_not_found, which has to be given the path first.
const QString& Msg::sound_directory_not_found()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Sound directory not found") },
        { Tr::Russian, QStringLiteral("Папка со звуковыми файлами не найдена") },
        { Tr::Chinese, QStringLiteral("没有找到声音目录") },
        { Tr::German, QStringLiteral("Sound-Verzeichnis nicht gefunden") },
        { Tr::French, QStringLiteral("Répertoire avec les fichies de son non trouvé") },
        { Tr::Vietnamese, QStringLiteral("Không tìm thấy thư mục âm thanh") },
    };
    return m.text();
}

// EventsConfig uses this as the title of m_opToOpCall. The Russian entry says only that an
// operator is calling, so it differs from visitor_call by the caller alone; keep the two
// distinguishable.
const QString& Msg::operator_to_operator_call()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator To Operator call") },
        { Tr::Russian, QStringLiteral("Звонок оператора") },
        { Tr::Chinese, QStringLiteral("操作员对操作员呼叫") },
        { Tr::German, QStringLiteral("Operator zum Operator Anruf") },
        { Tr::French, QStringLiteral("Appel agent à agent") },
        { Tr::Vietnamese, QStringLiteral("Cuộc gọi giữa các tổng đài viên") },
    };
    return m.text();
}

// Title of m_userMessage. The Russian entry speaks of a chat participant rather than a user, so it
// is not a word-for-word counterpart of the English one.
const QString& Msg::user_message()
{
    static const Tr m {
        { Tr::English, QStringLiteral("User message") },
        { Tr::Russian, QStringLiteral("Сообщение участника чата") },
        { Tr::Chinese, QStringLiteral("用户消息") },
        { Tr::German, QStringLiteral("Benutzer Nachricht") },
        { Tr::French, QStringLiteral("Message utilisateur") },
        { Tr::Vietnamese, QStringLiteral("Tin nhắn của người dùng") },
    };
    return m.text();
}

// Title of m_systemMessage. EventsConfig passes the name "systemMessage" separately, so the
// wording here is free to differ by language.
const QString& Msg::system_message()
{
    static const Tr m {
        { Tr::English, QStringLiteral("System message") },
        { Tr::Russian, QStringLiteral("Системное сообщение") },
        { Tr::Chinese, QStringLiteral("系统消息") },
        { Tr::German, QStringLiteral("Systemnachricht") },
        { Tr::French, QStringLiteral("Message système") },
        { Tr::Vietnamese, QStringLiteral("Tin nhắn hệ thống") },
    };
    return m.text();
}

// Title of m_newVisitor, the one event whose default duration is 10 seconds.
const QString& Msg::new_visitor_entered_the_site()
{
    static const Tr m {
        { Tr::English, QStringLiteral("New Visitor entered the site") },
        { Tr::Russian, QStringLiteral("Новый посетитель на сайте") },
        { Tr::Chinese, QStringLiteral("新访客进入网站") },
        { Tr::German, QStringLiteral("Neuer Besucher betrat die Site") },
        { Tr::French, QStringLiteral("Nouveau visiteur sur le site Web") },
        { Tr::Vietnamese, QStringLiteral("Khách truy cập mới vừa vào trang web") },
    };
    return m.text();
}

// The Russian entries of the three operator status titles follow one pattern, a status change and
// then the status in quotes, so they are best edited together. Those quotes belong to the text,
// which is why they are escaped.
const QString& Msg::operator_comes_online()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator comes Online") },
        { Tr::Russian, QStringLiteral("Смена статуса оператора: \"В сети\"") },
        { Tr::Chinese, QStringLiteral("操作员上线") },
        { Tr::German, QStringLiteral("Der Operator kommt online") },
        { Tr::French, QStringLiteral("Agent est en ligne") },
        { Tr::Vietnamese, QStringLiteral("Tổng đài viên chuyển sang Trực tuyến") },
    };
    return m.text();
}

// Title of m_operatorOffline. It has to stay clearly apart from operator_goes_away, since the two
// events are set up separately.
const QString& Msg::operator_goes_offline()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator goes Offline") },
        { Tr::Russian, QStringLiteral("Смена статуса оператора: \"Не в сети\"") },
        { Tr::Chinese, QStringLiteral("操作员离线") },
        { Tr::German, QStringLiteral("Der Operator geht offline") },
        { Tr::French, QStringLiteral("Agent est hors ligne") },
        { Tr::Vietnamese, QStringLiteral("Tổng đài viên chuyển sang Ngoại tuyến") },
    };
    return m.text();
}

const QString& Msg::operator_goes_away()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator goes Away") },
        { Tr::Russian, QStringLiteral("Смена статуса оператора: \"Нет на месте\"") },
        { Tr::Chinese, QStringLiteral("操作员离开") },
        { Tr::German, QStringLiteral("Der Operator geht weg") },
        { Tr::French, QStringLiteral("Agent passe en mode absent") },
        { Tr::Vietnamese, QStringLiteral("Tổng đài viên chuyển sang Vắng mặt") },
    };
    return m.text();
}

// The caller must replace %1 with the folder's path, for example through QString::arg. That
// returns a new string, so the shared text keeps its placeholder for the next call. A translation
// without %1 would lose the path.
const QString& Msg::the_sound_directory_placeholder_not_found()
{
    static const Tr m {
        { Tr::English, QStringLiteral("The sound directory \"%1\" not found. Sounds will not be available.") },
        { Tr::Russian, QStringLiteral("Папка \"%1\" со звуковыми файлами не найдена. Звуки будут недоступны.") },
        { Tr::Chinese, QStringLiteral("没有找到声音目录“%1”。声音将不可用。") },
        { Tr::German, QStringLiteral("Sound-Verzeichnis \"%1 nicht gefunden. Sounds sind nicht verfügbar.") },
        { Tr::French, QStringLiteral("Répertoire avec les fichies de son \"%1\" n'est pas trouvé. Les sons ne seront pas disponibles.") },
        { Tr::Vietnamese, QStringLiteral("Không tìm thấy thư mục âm thanh \"%1\". Sẽ không có âm thanh báo hiệu.") },
    };
    return m.text();
}

// Each translation is a whole sentence with its own full stop, so it can follow another message
// without added punctuation.
const QString& Msg::reinstalling_this_application_may_fix_this_problem()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Reinstalling this application may fix this problem.") },
        { Tr::Russian, QStringLiteral("Возможно, требуется переустановка приложения.") },
        { Tr::Chinese, QStringLiteral("重新安装此应用程序可能会修正此问题。") },
        { Tr::German, QStringLiteral("Neuinstallation dieser Anwendung kann dieses Problem beheben.") },
        { Tr::French, QStringLiteral("La réinstallation de cette application peut résoudre ce problème.") },
        { Tr::Vietnamese, QStringLiteral("Cài đặt lại ứng dụng này có thể khắc phục được sự cố.") },
    };
    return m.text();
}

// Title of m_visitorCall, which comes first in eventConfigs although its text stands last here:
// the order of these methods has no bearing on the order of the events.
const QString& Msg::visitor_call()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Visitor call") },
        { Tr::Russian, QStringLiteral("Звонок посетителя") },
        { Tr::Chinese, QStringLiteral("访客呼叫") },
        { Tr::German, QStringLiteral("Besucheranruf") },
        { Tr::French, QStringLiteral("Appel visiteur") },
        { Tr::Vietnamese, QStringLiteral("Cuộc gọi từ khách truy cập") },
    };
    return m.text();
}

} // namespace config_impl
