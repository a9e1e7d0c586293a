/*
 * Holds the texts that the room actions and their boxes show, worded in English, Russian, Chinese,
 * German, French and Vietnamese. An accessor builds its Tr table on the first call, keeps it for
 * the rest of the run and returns the text that Tr picks from it. Callers get a reference, and
 * InviteOperatorToRoomAction::adjust holds the address of one while it builds a tooltip, so the
 * tables are static and outlive the call. Four texts carry a %1 marker for an operator's nickname,
 * which the caller must fill in; the others have no marker.
 */
#include "room_actions/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace room_actions_impl {

// CopyNicknameAction hands this label to its base class once, when the action is constructed.
const QString& Msg::copy_nickname()
{
    // A function-local static is built on the first call, not at program start, and C++ guarantees
    // that concurrent first calls build it only once. The accessors below follow the same pattern.
    static const Tr m {
        { Tr::English, QStringLiteral("Copy Nickname") },
        { Tr::Russian, QStringLiteral("Копировать имя") },
        { Tr::Chinese, QStringLiteral("复制昵称") },
        { Tr::German, QStringLiteral("Spitznamen kopieren") },
        { Tr::French, QStringLiteral("Copier le pseudo") },
        { Tr::Vietnamese, QStringLiteral("Sao chép biệt danh") },
    };
    // No language is passed in here: the choice among the six entries is left to Tr.
    return m.text();
}

// Label of CopyLastMessageAction. The wording is shorter than the rule: the action takes the
// newest message written by a human, which need not be the last line of the room.
const QString& Msg::copy_last_message()
{
    // The non-ASCII letters depend on the compiler reading this source in the encoding it is saved
    // in; read in another code page, they would end up garbled in the table.
    static const Tr m {
        { Tr::English, QStringLiteral("Copy Last Message") },
        { Tr::Russian, QStringLiteral("Копировать последнее сообщение") },
        { Tr::Chinese, QStringLiteral("复制最后一条消息") },
        { Tr::German, QStringLiteral("Letzte Nachricht kopieren") },
        { Tr::French, QStringLiteral("Copier le dernier message") },
        { Tr::Vietnamese, QStringLiteral("Sao chép tin nhắn cuối") },
    };
    return m.text();
}

// Label of LeaveRoomAction. It speaks of leaving, while the question that may follow,
// are_you_sure_you_want_to_close_this_room(), speaks of closing; both lead to the same call,
// leaveRoom().
const QString& Msg::leave_this_room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Leave this room") },
        { Tr::Russian, QStringLiteral("Покинуть эту комнату") },
        { Tr::Chinese, QStringLiteral("离开此聊天室") },
        { Tr::German, QStringLiteral("Diesen Raum verlassen") },
        { Tr::French, QStringLiteral("Quitter ce salon") },
        { Tr::Vietnamese, QStringLiteral("Rời phòng này") },
    };
    return m.text();
}

// Names the command itself. The prompt for picking the file is a separate text,
// choose_file_to_send(), so a new word for "file" concerns both.
const QString& Msg::send_file()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Send file") },
        { Tr::Russian, QStringLiteral("Отправить файл") },
        { Tr::Chinese, QStringLiteral("发送文件") },
        { Tr::German, QStringLiteral("Datei senden") },
        { Tr::French, QStringLiteral("Envoyer un fichier") },
        { Tr::Vietnamese, QStringLiteral("Gửi tệp") },
    };
    return m.text();
}

const QString& Msg::send_image_from_clipboard()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Send image from Clipboard") },
        { Tr::Russian, QStringLiteral("Отправить изображение из буфера обмена") },
        { Tr::Chinese, QStringLiteral("发送剪贴板中的图片") },
        { Tr::German, QStringLiteral("Bild aus der Zwischenablage senden") },
        { Tr::French, QStringLiteral("Envoyer l'image du presse-papiers") },
        { Tr::Vietnamese, QStringLiteral("Gửi ảnh từ bộ nhớ tạm") },
    };
    return m.text();
}

// The variant without a name: InviteOperatorToRoomAction shows it for the verdict NotOffered,
// where the operator may be unknown and there is no nickname to put in. It has no %1, so calling
// arg() on it would only make Qt log a warning and leave the text unchanged.
const QString& Msg::invite_operator_to_current_room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Invite operator to current room") },
        { Tr::Russian, QStringLiteral("Пригласить оператора в текущую комнату") },
        { Tr::Chinese, QStringLiteral("邀请客服加入当前聊天室") },
        { Tr::German, QStringLiteral("Operator in den aktuellen Raum einladen") },
        { Tr::French, QStringLiteral("Inviter un opérateur dans ce salon") },
        { Tr::Vietnamese, QStringLiteral("Mời nhân viên vào phòng hiện tại") },
    };
    return m.text();
}

// Names only the act of taking the picture and promises no sending, unlike
// send_image_from_clipboard().
const QString& Msg::take_a_screenshot()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Take a screenshot") },
        { Tr::Russian, QStringLiteral("Сделать снимок экрана") },
        { Tr::Chinese, QStringLiteral("截取屏幕") },
        { Tr::German, QStringLiteral("Bildschirmfoto aufnehmen") },
        { Tr::French, QStringLiteral("Faire une capture d'écran") },
        { Tr::Vietnamese, QStringLiteral("Chụp màn hình") },
    };
    return m.text();
}

// Counterpart of show_image_previews(). The pair is kept as two whole texts, since a verb put into
// a shared frame would not fit: English has it first, "Hide image previews", and German last,
// "Bildvorschauen ausblenden".
const QString& Msg::hide_image_previews()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Hide image previews") },
        { Tr::Russian, QStringLiteral("Скрыть миниатюры изображений") },
        { Tr::Chinese, QStringLiteral("隐藏图片预览") },
        { Tr::German, QStringLiteral("Bildvorschauen ausblenden") },
        { Tr::French, QStringLiteral("Masquer les aperçus d'images") },
        { Tr::Vietnamese, QStringLiteral("Ẩn xem trước ảnh") },
    };
    return m.text();
}

// Uses the same noun as hide_image_previews() in each language, for example "Bildvorschauen" in
// German, so that the two read as one switch. Change the noun in both or in neither.
const QString& Msg::show_image_previews()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Show image previews") },
        { Tr::Russian, QStringLiteral("Показать миниатюры изображений") },
        { Tr::Chinese, QStringLiteral("显示图片预览") },
        { Tr::German, QStringLiteral("Bildvorschauen anzeigen") },
        { Tr::French, QStringLiteral("Afficher les aperçus d'images") },
        { Tr::Vietnamese, QStringLiteral("Hiện xem trước ảnh") },
    };
    return m.text();
}

// Worded as a command, without a question mark; the question to the operator is
// block_this_visitors_ip_address().
const QString& Msg::block_this_visitor_by_ip()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Block this visitor by IP") },
        { Tr::Russian, QStringLiteral("Заблокировать этого посетителя по IP") },
        { Tr::Chinese, QStringLiteral("按 IP 屏蔽此访客") },
        { Tr::German, QStringLiteral("Diesen Besucher per IP sperren") },
        { Tr::French, QStringLiteral("Bloquer ce visiteur par IP") },
        { Tr::Vietnamese, QStringLiteral("Chặn khách này theo IP") },
    };
    return m.text();
}

// Short label of InviteOperatorToRoomAction, the same whichever operator the action stands for.
// The name appears only in the tooltip, which comes from one of the texts with a %1 marker.
const QString& Msg::invite()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Invite") },
        { Tr::Russian, QStringLiteral("Пригласить") },
        { Tr::Chinese, QStringLiteral("邀请") },
        { Tr::German, QStringLiteral("Einladen") },
        { Tr::French, QStringLiteral("Inviter") },
        { Tr::Vietnamese, QStringLiteral("Mời") },
    };
    return m.text();
}

// Question of LeaveRoomConfirmationMessageBox, answered with yes() or no(). It has to stay a
// question for which "Yes" means that the room is left: turned round, as in "Keep this room
// open?", it would make the buttons do the opposite of what they say.
const QString& Msg::are_you_sure_you_want_to_close_this_room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Are you sure you want to close this room?") },
        { Tr::Russian, QStringLiteral("Вы уверены, что хотите закрыть эту комнату?") },
        { Tr::Chinese, QStringLiteral("确定要关闭此聊天室吗？") },
        { Tr::German, QStringLiteral("Möchten Sie diesen Raum wirklich schließen?") },
        { Tr::French, QStringLiteral("Voulez-vous vraiment fermer ce salon ?") },
        { Tr::Vietnamese, QStringLiteral("Bạn có chắc muốn đóng phòng này không?") },
    };
    return m.text();
}

// LeaveRoomConfirmationMessageBox passes this text before no(). Both have the same type, so
// swapping them there would still compile and would mislabel the answers.
const QString& Msg::yes()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Yes") },
        { Tr::Russian, QStringLiteral("Да") },
        { Tr::Chinese, QStringLiteral("是") },
        { Tr::German, QStringLiteral("Ja") },
        { Tr::French, QStringLiteral("Oui") },
        { Tr::Vietnamese, QStringLiteral("Có") },
    };
    return m.text();
}

// The answer that keeps the room. LeaveRoomConfirmationMessageBox gives its base class a callback
// for "Yes" only, so no code of its own runs for this one.
const QString& Msg::no()
{
    static const Tr m {
        { Tr::English, QStringLiteral("No") },
        { Tr::Russian, QStringLiteral("Нет") },
        { Tr::Chinese, QStringLiteral("否") },
        { Tr::German, QStringLiteral("Nein") },
        { Tr::French, QStringLiteral("Non") },
        { Tr::Vietnamese, QStringLiteral("Không") },
    };
    return m.text();
}

// Tells why blocking is unavailable and who can change that. It is a whole sentence, much longer
// than the labels here, so the place that shows it needs room for it or has to wrap it.
const QString& Msg::block_option_disabled_by_admin()
{
    static const Tr m {
        { Tr::English, QStringLiteral("This option is currently disabled for you and can be enabled by the account admin") },
        { Tr::Russian, QStringLiteral("Эта функция сейчас отключена для вас; её может включить администратор учётной записи") },
        { Tr::Chinese, QStringLiteral("此选项目前对您不可用，可由账户管理员启用") },
        { Tr::German, QStringLiteral("Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert werden") },
        { Tr::French, QStringLiteral("Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn này hiện đang bị tắt với bạn và có thể được quản trị viên tài khoản bật") },
    };
    return m.text();
}

// Asks without quoting the address: there is no marker to fill in, and the address has a caption
// of its own in ip_address().
const QString& Msg::block_this_visitors_ip_address()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Block this visitor's IP address?") },
        { Tr::Russian, QStringLiteral("Заблокировать IP-адрес этого посетителя?") },
        { Tr::Chinese, QStringLiteral("屏蔽此访客的 IP 地址吗？") },
        { Tr::German, QStringLiteral("Die IP-Adresse dieses Besuchers sperren?") },
        { Tr::French, QStringLiteral("Bloquer l'adresse IP de ce visiteur ?") },
        { Tr::Vietnamese, QStringLiteral("Chặn địa chỉ IP của khách này?") },
    };
    return m.text();
}

// The colon belongs to the text, so a caller must not add one. Its form depends on the language:
// Chinese uses the full-width colon, and French puts a space before it.
const QString& Msg::ip_address()
{
    static const Tr m {
        { Tr::English, QStringLiteral("IP address:") },
        { Tr::Russian, QStringLiteral("IP-адрес:") },
        { Tr::Chinese, QStringLiteral("IP 地址：") },
        { Tr::German, QStringLiteral("IP-Adresse:") },
        { Tr::French, QStringLiteral("Adresse IP :") },
        { Tr::Vietnamese, QStringLiteral("Địa chỉ IP:") },
    };
    return m.text();
}

// Caption for the comment that goes with a block. As in ip_address(), the colon is part of the
// text, so a place that wants the bare word needs a text of its own.
const QString& Msg::comment()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Comment:") },
        { Tr::Russian, QStringLiteral("Комментарий:") },
        { Tr::Chinese, QStringLiteral("备注：") },
        { Tr::German, QStringLiteral("Kommentar:") },
        { Tr::French, QStringLiteral("Commentaire :") },
        { Tr::Vietnamese, QStringLiteral("Ghi chú:") },
    };
    return m.text();
}

// The bare verb, the same one that block_this_visitor_by_ip() uses in each language, for example
// "Bloquer" in French, so that the button matches the command that led to it.
const QString& Msg::block()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Block") },
        { Tr::Russian, QStringLiteral("Заблокировать") },
        { Tr::Chinese, QStringLiteral("屏蔽") },
        { Tr::German, QStringLiteral("Sperren") },
        { Tr::French, QStringLiteral("Bloquer") },
        { Tr::Vietnamese, QStringLiteral("Chặn") },
    };
    return m.text();
}

// BlockVisitorByIPProcessWidget gives this to followJob() as the text to show while the request
// runs. The three dots are part of the text.
const QString& Msg::blocking_visitor_by_ip()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Blocking visitor by IP...") },
        { Tr::Russian, QStringLiteral("Блокировка посетителя по IP...") },
        { Tr::Chinese, QStringLiteral("正在按 IP 屏蔽访客...") },
        { Tr::German, QStringLiteral("Besucher wird per IP gesperrt...") },
        { Tr::French, QStringLiteral("Blocage du visiteur par IP...") },
        { Tr::Vietnamese, QStringLiteral("Đang chặn khách theo IP...") },
    };
    return m.text();
}

// Stands in front of the service's error text and brings its own separator: "Error: " followed by
// "timeout" reads "Error: timeout". The Chinese text ends in a full-width colon and has no space.
// Trimming the others would glue the two parts together.
const QString& Msg::error_prefix()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Error: ") },
        { Tr::Russian, QStringLiteral("Ошибка: ") },
        { Tr::Chinese, QStringLiteral("错误：") },
        { Tr::German, QStringLiteral("Fehler: ") },
        { Tr::French, QStringLiteral("Erreur : ") },
        { Tr::Vietnamese, QStringLiteral("Lỗi: ") },
    };
    return m.text();
}

// The marker %1 occurs twice, and a single arg() call replaces both: for the nickname Ann the
// English text becomes "Cannot invite operator Ann to current room because Ann is you". A
// translation that wrote %2 in the second place would leave a literal %2 on the screen.
const QString& Msg::cannot_invite_because_is_you()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot invite operator %1 to current room because %1 is you") },
        { Tr::Russian, QStringLiteral("Нельзя пригласить оператора %1 в текущую комнату, потому что %1 — это вы") },
        { Tr::Chinese, QStringLiteral("无法邀请客服 %1 加入当前聊天室，因为 %1 就是您自己") },
        { Tr::German, QStringLiteral("Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 Sie selbst sind") },
        { Tr::French, QStringLiteral("Impossible d'inviter l'opérateur %1 dans ce salon car %1, c'est vous") },
        { Tr::Vietnamese, QStringLiteral("Không thể mời nhân viên %1 vào phòng hiện tại vì %1 là bạn") },
    };
    return m.text();
}

// Tooltip for the verdict IsOffline. invitability() checks for it after IsMe and before
// membership, so an offline colleague gets this text even when still listed among the room's
// talkers.
const QString& Msg::cannot_invite_because_is_offline()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot invite operator %1 to current room because %1 is Offline") },
        { Tr::Russian, QStringLiteral("Нельзя пригласить оператора %1 в текущую комнату, потому что %1 не в сети") },
        { Tr::Chinese, QStringLiteral("无法邀请客服 %1 加入当前聊天室，因为 %1 已离线") },
        { Tr::German, QStringLiteral("Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 offline ist") },
        { Tr::French, QStringLiteral("Impossible d'inviter l'opérateur %1 dans ce salon car %1 est hors ligne") },
        { Tr::Vietnamese, QStringLiteral("Không thể mời nhân viên %1 vào phòng hiện tại vì %1 đang ngoại tuyến") },
    };
    return m.text();
}

// Tooltip for the verdict AlreadyInRoom, which needs a talker who is marked online. One who left
// the room gets invite_operator_n_to_current_room() instead, if not offline.
const QString& Msg::cannot_invite_because_is_already_in_room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cannot invite operator %1 to current room because %1 is already in current room") },
        { Tr::Russian, QStringLiteral("Нельзя пригласить оператора %1 в текущую комнату, потому что %1 уже в этой комнате") },
        { Tr::Chinese, QStringLiteral("无法邀请客服 %1 加入当前聊天室，因为 %1 已在当前聊天室中") },
        { Tr::German, QStringLiteral("Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 bereits im aktuellen Raum ist") },
        { Tr::French, QStringLiteral("Impossible d'inviter l'opérateur %1 dans ce salon car %1 est déjà dans ce salon") },
        { Tr::Vietnamese, QStringLiteral("Không thể mời nhân viên %1 vào phòng hiện tại vì %1 đã ở trong phòng hiện tại") },
    };
    return m.text();
}

// Tooltip of an enabled "Invite" action. InviteOperatorToRoomAction::adjust fills this text and
// the three refusals through one shared arg() call, so a text added to that switch needs a %1 as
// well.
const QString& Msg::invite_operator_n_to_current_room()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Invite operator %1 to current room") },
        { Tr::Russian, QStringLiteral("Пригласить оператора %1 в текущую комнату") },
        { Tr::Chinese, QStringLiteral("邀请客服 %1 加入当前聊天室") },
        { Tr::German, QStringLiteral("Operator %1 in den aktuellen Raum einladen") },
        { Tr::French, QStringLiteral("Inviter l'opérateur %1 dans ce salon") },
        { Tr::Vietnamese, QStringLiteral("Mời nhân viên %1 vào phòng hiện tại") },
    };
    return m.text();
}

// Prompt for picking the file. The English, Russian, German and French wordings speak of a single
// file, so choosing several at once would call for another text.
const QString& Msg::choose_file_to_send()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Choose file to send") },
        { Tr::Russian, QStringLiteral("Выберите файл для отправки") },
        { Tr::Chinese, QStringLiteral("选择要发送的文件") },
        { Tr::German, QStringLiteral("Zu sendende Datei auswählen") },
        { Tr::French, QStringLiteral("Choisir le fichier à envoyer") },
        { Tr::Vietnamese, QStringLiteral("Chọn tệp để gửi") },
    };
    return m.text();
}

} // namespace room_actions_impl
