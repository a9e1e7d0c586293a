/*
 * Supplies the window's words in English, Russian, Chinese, German, French and Vietnamese. Each
 * method but ok() keeps its own static table, built on the first call and kept until the program
 * ends, and returns the text that the table selects. Callers get a reference to a shared constant
 * string, so they copy it before changing it. Texts with %1 have to be filled in with arg() before
 * they are shown.
 */
#include "main_window/src/impl/msg.h"

#include "qtaux_core_base/tr.h"
#include "qtaux_core_base/trcommon.h"

namespace main_window_impl {

const QString& Msg::close()
{
    // C++ builds a local static once, even if two threads make the first call together; later
    // calls just read it.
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

// The text leaves out "Live Chat" although the method name has it;
// about_live_chat_operator_console() is the longer one, so choose between them by text and not by
// name.
const QString& Msg::about_live_chat()
{
    static const Tr m {
        { Tr::English, QStringLiteral("About Talvora Operator Console") },
        { Tr::Russian, QStringLiteral("О консоли оператора Talvora") },
        { Tr::Chinese, QStringLiteral("关于 Talvora 操作员控制台") },
        { Tr::German, QStringLiteral("Über Talvora Operator-Konsole") },
        { Tr::French, QStringLiteral("À propos de Talvora App d'Agent") },
        { Tr::Vietnamese, QStringLiteral("Giới thiệu Bảng điều khiển tổng đài viên Talvora") },
    };
    return m.text();
}

// Translated by sense, not word by word: the Russian means ready answers and the Vietnamese sample
// messages. A further language should use its own set phrase too.
const QString& Msg::canned_responses()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Canned responses") },
        { Tr::Russian, QStringLiteral("Готовые ответы") },
        { Tr::Chinese, QStringLiteral("预设回复") },
        { Tr::German, QStringLiteral("Musterantworten") },
        { Tr::French, QStringLiteral("Réponses standardisées") },
        { Tr::Vietnamese, QStringLiteral("Tin nhắn mẫu") },
    };
    return m.text();
}

// The abbreviation stays in Latin letters in all six. The French participle is feminine plural,
// agreeing with the word for addresses, which is left unsaid.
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

// Lengths differ widely: 22 characters in English against 37 in French, so a control showing this
// cannot be sized by the English text.
const QString& Msg::files_transfer_manager()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Files transfer manager") },
        { Tr::Russian, QStringLiteral("Менеджер передачи файлов") },
        { Tr::Chinese, QStringLiteral("文件传输管理器") },
        { Tr::German, QStringLiteral("Dateiübertragungsmanager") },
        { Tr::French, QStringLiteral("Gestionnaire de transfert de fichiers") },
        { Tr::Vietnamese, QStringLiteral("Trình quản lý truyền tệp") },
    };
    return m.text();
}

// The console bears the same name here as in the two about texts and live_chat_version(), so
// renaming it in one language means changing four tables.
const QString& Msg::show_operator_console()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show Operator Console") },
        { Tr::Russian, QStringLiteral("Показать консоль оператора") },
        { Tr::Chinese, QStringLiteral("显示操作员控制台") },
        { Tr::German, QStringLiteral("Operator-Konsole anzeigen") },
        { Tr::French, QStringLiteral("Afficher l'App d'Agent") },
        { Tr::Vietnamese, QStringLiteral("Hiện Bảng điều khiển tổng đài viên") },
    };
    return m.text();
}

// A fragment that needs a place after it, such as tray(): "Hide to" and "Tray" make "Hide to
// Tray". The texts have no space at the end, so the code that joins them must add it where the
// language wants one.
const QString& Msg::hide_to()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Hide to") },
        { Tr::Russian, QStringLiteral("Свернуть в") },
        { Tr::Chinese, QStringLiteral("隐藏到") },
        { Tr::German, QStringLiteral("Einblenden in:") },
        { Tr::French, QStringLiteral("Masquer dans") },
        { Tr::Vietnamese, QStringLiteral("Ẩn vào") },
    };
    return m.text();
}

// Russian, French and Vietnamese start with a small letter, and French brings its article, because
// the word reads on from hide_to(). Capitals there would break the joined phrase.
const QString& Msg::tray()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Tray") },
        { Tr::Russian, QStringLiteral("трей") },
        { Tr::Chinese, QStringLiteral("系统托盘") },
        { Tr::German, QStringLiteral("Infobereich") },
        { Tr::French, QStringLiteral("la zone de notification") },
        { Tr::Vietnamese, QStringLiteral("khay hệ thống") },
    };
    return m.text();
}

// Names the strip that holds the menus; main_menu() is a separate text for the menu itself, and
// the languages use different words for the two.
const QString& Msg::menu_bar()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Menu Bar") },
        { Tr::Russian, QStringLiteral("Строка меню") },
        { Tr::Chinese, QStringLiteral("菜单栏") },
        { Tr::German, QStringLiteral("Menüleiste") },
        { Tr::French, QStringLiteral("Barre de menus") },
        { Tr::Vietnamese, QStringLiteral("Thanh menu") },
    };
    return m.text();
}

// In Russian, French and Vietnamese this starts with the same word as menu_bar(), so a label cut
// off on the right could no longer tell the two apart.
const QString& Msg::status_bar()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Status Bar") },
        { Tr::Russian, QStringLiteral("Строка состояния") },
        { Tr::Chinese, QStringLiteral("状态栏") },
        { Tr::German, QStringLiteral("Statusleiste") },
        { Tr::French, QStringLiteral("Barre d'état") },
        { Tr::Vietnamese, QStringLiteral("Thanh trạng thái") },
    };
    return m.text();
}

// English writes this as one word, unlike "Menu Bar" and "Status Bar"; the method name keeps the
// two-word pattern of its neighbours.
const QString& Msg::side_bar()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Sidebar") },
        { Tr::Russian, QStringLiteral("Боковая панель") },
        { Tr::Chinese, QStringLiteral("侧边栏") },
        { Tr::German, QStringLiteral("Seitenleiste") },
        { Tr::French, QStringLiteral("Barre latérale") },
        { Tr::Vietnamese, QStringLiteral("Thanh bên") },
    };
    return m.text();
}

const QString& Msg::split_mode()
{
    // QStringLiteral turns these into UTF-16 data at compile time, so the file must stay in UTF-8
    // for the accents, the Cyrillic and the Chinese to come through.
    static const Tr m {
        { Tr::English, QStringLiteral("Split Mode") },
        { Tr::Russian, QStringLiteral("Разделённый режим") },
        { Tr::Chinese, QStringLiteral("分屏模式") },
        { Tr::German, QStringLiteral("Geteilte Ansicht") },
        { Tr::French, QStringLiteral("Mode partagé") },
        { Tr::Vietnamese, QStringLiteral("Chế độ chia đôi") },
    };
    return m.text();
}

// English capitalises both words, as in the other names of window parts, while Russian, French and
// Vietnamese capitalise just the first. That follows each language's habit and needs no evening
// out.
const QString& Msg::main_menu()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Main Menu") },
        { Tr::Russian, QStringLiteral("Главное меню") },
        { Tr::Chinese, QStringLiteral("主菜单") },
        { Tr::German, QStringLiteral("Hauptmenü") },
        { Tr::French, QStringLiteral("Menu principal") },
        { Tr::Vietnamese, QStringLiteral("Menu chính") },
    };
    return m.text();
}

// Serves as the title of both refusals in MainWindowImpl::sendFilesToRoom(), so it gives no reason
// and has no full stop; the reason belongs in the box's text.
const QString& Msg::cannot_transfer_file()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot transfer file") },
        { Tr::Russian, QStringLiteral("Невозможно передать файл") },
        { Tr::Chinese, QStringLiteral("无法传输文件") },
        { Tr::German, QStringLiteral("Datei kann nicht übertragen werden") },
        { Tr::French, QStringLiteral("Impossible de transférer le fichier") },
        { Tr::Vietnamese, QStringLiteral("Không thể truyền tệp") },
    };
    return m.text();
}

// The box's text for a proactive room. It opens with the words of cannot_transfer_file() in each
// language and then says what to do, so a rewording of one should reach the other.
const QString& Msg::cannot_transfer_file_invite_a_visitor_first()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot transfer file. Invite a visitor first.") },
        { Tr::Russian, QStringLiteral("Невозможно передать файл. Сначала пригласите посетителя.") },
        { Tr::Chinese, QStringLiteral("无法传输文件。请先邀请访客。") },
        { Tr::German, QStringLiteral("Datei kann nicht übertragen werden. Laden Sie zuerst einen Besucher ein.") },
        { Tr::French, QStringLiteral("Impossible de transférer le fichier. Invitez d'abord un visiteur.") },
        { Tr::Vietnamese, QStringLiteral("Không thể truyền tệp. Hãy mời khách truy cập trước.") },
    };
    return m.text();
}

// Carries the words "Live Chat", which about_live_chat() leaves out. Chinese translates them,
// while the other languages keep them in English.
const QString& Msg::about_live_chat_operator_console()
{
    static const Tr m {
        { Tr::English, QStringLiteral("About Talvora Live Chat Operator Console") },
        { Tr::Russian, QStringLiteral("О консоли оператора Talvora Live Chat") },
        { Tr::Chinese, QStringLiteral("关于 Talvora 实时聊天操作员控制台") },
        { Tr::German, QStringLiteral("Über Talvora Live Chat Operator-Konsole") },
        { Tr::French, QStringLiteral("À propos de Talvora Live Chat App d'Agent") },
        { Tr::Vietnamese, QStringLiteral("Giới thiệu Bảng điều khiển tổng đài viên Talvora Live Chat") },
    };
    return m.text();
}

// The console's one word for it in every window of a language.
const QString& Msg::ok()
{
    // Has no table of its own: a different word for this window alone would need one here, since a
    // change in TrCommon reaches its other users too.
    return TrCommon::ok();
}

// A label with the version to follow. It ends in the colon without a space, so the code that
// appends the number has to set the gap.
const QString& Msg::live_chat_version()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Talvora Live Chat Operator Console, Version:") },
        { Tr::Russian, QStringLiteral("Консоль оператора Talvora Live Chat, версия:") },
        { Tr::Chinese, QStringLiteral("Talvora 实时聊天操作员控制台，版本：") },
        { Tr::German, QStringLiteral("Talvora Live Chat Operator-Konsole, Version:") },
        { Tr::French, QStringLiteral("Talvora Live Chat App d'Agent, version :") },
        { Tr::Vietnamese, QStringLiteral("Bảng điều khiển tổng đài viên Talvora Live Chat, phiên bản:") },
    };
    return m.text();
}

// Belongs with live_chat_version(), platform() and distribution_channel(): each ends in a colon
// and expects a value, so dropping the colon from one would make the set uneven.
const QString& Msg::build_number()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Build:") },
        { Tr::Russian, QStringLiteral("Сборка:") },
        { Tr::Chinese, QStringLiteral("内部版本：") },
        { Tr::German, QStringLiteral("Build-Nummer:") },
        { Tr::French, QStringLiteral("Build :") },
        { Tr::Vietnamese, QStringLiteral("Bản dựng:") },
    };
    return m.text();
}

// French sets a space before the colon and Chinese uses the full-width one. Both are right for
// their language and should not be changed to match the English.
const QString& Msg::platform()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Platform:") },
        { Tr::Russian, QStringLiteral("Платформа:") },
        { Tr::Chinese, QStringLiteral("平台：") },
        { Tr::German, QStringLiteral("Plattform:") },
        { Tr::French, QStringLiteral("Plateforme :") },
        { Tr::Vietnamese, QStringLiteral("Nền tảng:") },
    };
    return m.text();
}

// Just the label is translated; the channel itself comes from the caller, and there is no %1 to
// put it in.
const QString& Msg::distribution_channel()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Distribution channel:") },
        { Tr::Russian, QStringLiteral("Канал распространения:") },
        { Tr::Chinese, QStringLiteral("分发渠道：") },
        { Tr::German, QStringLiteral("Vertriebskanal:") },
        { Tr::French, QStringLiteral("Canal de distribution :") },
        { Tr::Vietnamese, QStringLiteral("Kênh phân phối:") },
    };
    return m.text();
}

// Grammatically fits the %1 of use_of_the_service_is_subject_to_placeholder(): the German "den"
// and the French "aux" before the marker both call for a plural, which these are.
const QString& Msg::terms_of_service()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Terms of Service") },
        { Tr::Russian, QStringLiteral("Условия обслуживания") },
        { Tr::Chinese, QStringLiteral("服务条款") },
        { Tr::German, QStringLiteral("Nutzungsbedingungen") },
        { Tr::French, QStringLiteral("Conditions d'utilisation") },
        { Tr::Vietnamese, QStringLiteral("Điều khoản dịch vụ") },
    };
    return m.text();
}

// A full sentence with its own full stop, the Chinese one included, so nothing should be added
// after it.
const QString& Msg::all_rights_reserved()
{
    static const Tr m {
        { Tr::English, QStringLiteral("All rights reserved.") },
        { Tr::Russian, QStringLiteral("Все права защищены.") },
        { Tr::Chinese, QStringLiteral("保留所有权利。") },
        { Tr::German, QStringLiteral("Alle Rechte vorbehalten.") },
        { Tr::French, QStringLiteral("Tous droits réservés.") },
        { Tr::Vietnamese, QStringLiteral("Bảo lưu mọi quyền.") },
    };
    return m.text();
}

// With terms_of_service() for %1 the English reads "Use of the service is subject to the Terms of
// Service." The Russian puts the name in quotation marks, so that it can stay in its basic form.
const QString& Msg::use_of_the_service_is_subject_to_placeholder()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Use of the service is subject to the %1.") },
        { Tr::Russian, QStringLiteral("Использование сервиса регулируется документом «%1».") },
        { Tr::Chinese, QStringLiteral("使用本服务须遵守%1。") },
        { Tr::German, QStringLiteral("Die Nutzung des Dienstes unterliegt den %1.") },
        { Tr::French, QStringLiteral("L'utilisation du service est soumise aux %1.") },
        { Tr::Vietnamese, QStringLiteral("Việc sử dụng dịch vụ phải tuân theo %1.") },
    };
    return m.text();
}

// The quotation marks belong to the text, so the caller passes the bare name: shop1 gives No such
// account: "shop1". arg() returns a new string and leaves the shared one with its marker.
const QString& Msg::no_such_account_colon_placeholder()
{
    static const Tr m {
        { Tr::English, QStringLiteral("No such account: \"%1\"") },
        { Tr::Russian, QStringLiteral("Учетная запись \"%1\" не найдена") },
        { Tr::Chinese, QStringLiteral("没有这样的账户：\"%1\"") },
        { Tr::German, QStringLiteral("Kein solches Konto: \"%1\"") },
        { Tr::French, QStringLiteral("Compte inexistant : \"%1\"") },
        { Tr::Vietnamese, QStringLiteral("Không có tài khoản: \"%1\"") },
    };
    return m.text();
}

// The name stands before the last words in English but closes the sentence in Chinese and
// Vietnamese. A marker allows for that; two halves joined around the name would not.
const QString& Msg::talvora_account_placeholder_not_found()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Talvora account %1 not found.") },
        { Tr::Russian, QStringLiteral("Учетная запись Talvora %1 не найдена.") },
        { Tr::Chinese, QStringLiteral("未找到 Talvora 账户%1。") },
        { Tr::German, QStringLiteral("Talvora Konto %1 wird nicht gefunden") },
        { Tr::French, QStringLiteral("Compte Talvora %1 introuvable.") },
        { Tr::Vietnamese, QStringLiteral("Không tìm thấy tài khoản Talvora %1.") },
    };
    return m.text();
}

// Has no marker and is shown as it stands; calling arg() on it would change nothing and make Qt
// print a warning.
const QString& Msg::please_make_sure_that_you_spelled_the_account_name_correctly()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Please make sure that you spelled the account name correctly.") },
        { Tr::Russian, QStringLiteral("Пожалуйста, убедитесь, что имя учетной записи написано правильно.") },
        { Tr::Chinese, QStringLiteral("请确认账户名拼写正确。") },
        { Tr::German, QStringLiteral("Bitte stellen Sie sicher, dass Sie den Kontonamen richtig geschrieben haben.") },
        { Tr::French, QStringLiteral("Veuillez vérifier que le nom du compte est correctement orthographié.") },
        { Tr::Vietnamese, QStringLiteral("Vui lòng kiểm tra lại chính tả tên tài khoản.") },
    };
    return m.text();
}

const QString& Msg::if_you_continue_having_problems_with_login_please_contact()
{
    // The German entry is split over two source lines for its length alone; it is still a single
    // literal without a line break in the text.
    static const Tr m {
        { Tr::English, QStringLiteral("If you continue having problems with login please contact Talvora customer service.") },
        { Tr::Russian, QStringLiteral("Если проблемы со входом не исчезнут, обратитесь в службу поддержки Talvora.") },
        { Tr::Chinese, QStringLiteral("如果登录问题仍然存在，请联系 Talvora 客户服务。") },
        { Tr::German,
            QStringLiteral("Wenn weiterhin Probleme bei der Anmeldung auftreten, wenden Sie sich bitte an den Talvora Kundendienst.") },
        { Tr::French, QStringLiteral("Si les problèmes de connexion persistent, veuillez contacter le service client de Talvora.") },
        { Tr::Vietnamese, QStringLiteral("Nếu vẫn gặp sự cố khi đăng nhập, vui lòng liên hệ bộ phận chăm sóc khách hàng của Talvora.") },
    };
    return m.text();
}

// Ends in three plain dots in all six languages, not in the single ellipsis character, so a search
// for that character will not find it.
const QString& Msg::more_info_ellipsis()
{
    static const Tr m {
        { Tr::English, QStringLiteral("More info...") },
        { Tr::Russian, QStringLiteral("Подробнее...") },
        { Tr::Chinese, QStringLiteral("更多信息...") },
        { Tr::German, QStringLiteral("Weitere Informationen...") },
        { Tr::French, QStringLiteral("Plus d'infos...") },
        { Tr::Vietnamese, QStringLiteral("Thêm thông tin...") },
    };
    return m.text();
}

// The role goes by the word used in the console's own name, for example "agent" in French, so a
// new term has to change in both places.
const QString& Msg::operator_login_error()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Operator Login Error") },
        { Tr::Russian, QStringLiteral("Ошибка входа оператора") },
        { Tr::Chinese, QStringLiteral("操作员登录错误") },
        { Tr::German, QStringLiteral("Fehler bei der Operator-Anmeldung") },
        { Tr::French, QStringLiteral("Erreur de connexion de l'agent") },
        { Tr::Vietnamese, QStringLiteral("Lỗi đăng nhập tổng đài viên") },
    };
    return m.text();
}

// Says what is sent and where, so it can stand alone, as in a menu. send() says neither and needs
// a dialog around it to make sense.
const QString& Msg::send_screenshot_to_current_chat_room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Send screenshot to current chat room") },
        { Tr::Russian, QStringLiteral("Отправить снимок экрана в текущую комнату чата") },
        { Tr::Chinese, QStringLiteral("将截图发送到当前聊天室") },
        { Tr::German, QStringLiteral("Bildschirmfoto an den aktuellen Chatraum senden") },
        { Tr::French, QStringLiteral("Envoyer la capture d'écran dans le salon de chat en cours") },
        { Tr::Vietnamese, QStringLiteral("Gửi ảnh chụp màn hình đến phòng chat hiện tại") },
    };
    return m.text();
}

// Russian, German and French use the infinitive, the usual form for a button there, and
// copy_to_clipboard() does the same. New action labels should follow it.
const QString& Msg::send()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Send") },
        { Tr::Russian, QStringLiteral("Отправить") },
        { Tr::Chinese, QStringLiteral("发送") },
        { Tr::German, QStringLiteral("Senden") },
        { Tr::French, QStringLiteral("Envoyer") },
        { Tr::Vietnamese, QStringLiteral("Gửi") },
    };
    return m.text();
}

// German puts the verb last, so a label cut off on the right would lose the very word that says
// what happens.
const QString& Msg::copy_to_clipboard()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy to clipboard") },
        { Tr::Russian, QStringLiteral("Копировать в буфер обмена") },
        { Tr::Chinese, QStringLiteral("复制到剪贴板") },
        { Tr::German, QStringLiteral("In die Zwischenablage kopieren") },
        { Tr::French, QStringLiteral("Copier dans le presse-papiers") },
        { Tr::Vietnamese, QStringLiteral("Sao chép vào bộ nhớ tạm") },
    };
    return m.text();
}

} // namespace main_window_impl
