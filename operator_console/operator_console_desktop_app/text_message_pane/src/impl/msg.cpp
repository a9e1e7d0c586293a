/*
 * Keeps the pane's wording in six languages, one function for each text. A function builds its
 * table of rows once and leaves the choice between them to Tr::text(). A further language
 * therefore means a new row in each table, and a changed meaning has to be carried through all six
 * rows. Two of the texts end up inside HTML and two carry a place for names, which limits what
 * their rows may contain.
 */
#include "text_message_pane/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace text_message_pane_impl {

const QString& Msg::copy_nickname()
{
    // Initialised once, on the first call, even if two threads arrive together; it then lives
    // until the program ends.
    static const Tr m {
        { Tr::English, QStringLiteral("Copy Nickname") },
        { Tr::Russian, QStringLiteral("Копировать имя") },
        { Tr::Chinese, QStringLiteral("复制昵称") },
        { Tr::German, QStringLiteral("Spitznamen kopieren") },
        { Tr::French, QStringLiteral("Copier le pseudo") },
        { Tr::Vietnamese, QStringLiteral("Sao chép biệt danh") },
    };
    // Asked on each call, outside the static's initialisation, so nothing here ties the result to
    // the language of the first call.
    return m.text();
}

// Names the text of the message, where copy_selection() names the marked part. The two labels have
// to stay easy to tell apart in each language.
const QString& Msg::copy_message_text()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy message text") },
        { Tr::Russian, QStringLiteral("Копировать текст сообщения") },
        { Tr::Chinese, QStringLiteral("复制消息文本") },
        { Tr::German, QStringLiteral("Nachrichtentext kopieren") },
        { Tr::French, QStringLiteral("Copier le texte du message") },
        { Tr::Vietnamese, QStringLiteral("Sao chép nội dung tin nhắn") },
    };
    return m.text();
}

// Speaks of what is selected without saying what it is, so it fits a single word as well as
// several paragraphs.
const QString& Msg::copy_selection()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy selection") },
        { Tr::Russian, QStringLiteral("Копировать выделенное") },
        { Tr::Chinese, QStringLiteral("复制所选内容") },
        { Tr::German, QStringLiteral("Auswahl kopieren") },
        { Tr::French, QStringLiteral("Copier la sélection") },
        { Tr::Vietnamese, QStringLiteral("Sao chép phần đã chọn") },
    };
    return m.text();
}

// The term for a canned response differs in kind between the languages, such as "Textbaustein" in
// German and "réponse prédéfinie" in French. It should match the name the feature has elsewhere in
// that language.
const QString& Msg::save_this_message_as_canned_response()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Save this message as canned response") },
        { Tr::Russian, QStringLiteral("Сохранить сообщение как готовый ответ") },
        { Tr::Chinese, QStringLiteral("将此消息保存为预设回复") },
        { Tr::German, QStringLiteral("Diese Nachricht als Textbaustein speichern") },
        { Tr::French, QStringLiteral("Enregistrer ce message comme réponse prédéfinie") },
        { Tr::Vietnamese, QStringLiteral("Lưu tin nhắn này làm câu trả lời mẫu") },
    };
    return m.text();
}

// Shares its noun for the image with save_image_as() in each row; change them together.
const QString& Msg::copy_image()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy image") },
        { Tr::Russian, QStringLiteral("Копировать изображение") },
        { Tr::Chinese, QStringLiteral("复制图片") },
        { Tr::German, QStringLiteral("Bild kopieren") },
        { Tr::French, QStringLiteral("Copier l'image") },
        { Tr::Vietnamese, QStringLiteral("Sao chép hình ảnh") },
    };
    return m.text();
}

// The three dots follow the desktop custom for a command that asks for something more, here a file
// name, before it acts. They belong in each translation.
const QString& Msg::save_image_as()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Save image as...") },
        { Tr::Russian, QStringLiteral("Сохранить изображение как...") },
        { Tr::Chinese, QStringLiteral("图片另存为...") },
        { Tr::German, QStringLiteral("Bild speichern unter...") },
        { Tr::French, QStringLiteral("Enregistrer l'image sous...") },
        { Tr::Vietnamese, QStringLiteral("Lưu hình ảnh thành...") },
    };
    return m.text();
}

// Each row names the address, so that nobody expects the visible text of the link to be copied.
const QString& Msg::copy_link_address()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy link address") },
        { Tr::Russian, QStringLiteral("Копировать адрес ссылки") },
        { Tr::Chinese, QStringLiteral("复制链接地址") },
        { Tr::German, QStringLiteral("Linkadresse kopieren") },
        { Tr::French, QStringLiteral("Copier l'adresse du lien") },
        { Tr::Vietnamese, QStringLiteral("Sao chép địa chỉ liên kết") },
    };
    return m.text();
}

// Uses the same word for a link as copy_link_address() in each language, so the two read as a
// pair.
const QString& Msg::open_link()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Open link") },
        { Tr::Russian, QStringLiteral("Открыть ссылку") },
        { Tr::Chinese, QStringLiteral("打开链接") },
        { Tr::German, QStringLiteral("Link öffnen") },
        { Tr::French, QStringLiteral("Ouvrir le lien") },
        { Tr::Vietnamese, QStringLiteral("Mở liên kết") },
    };
    return m.text();
}

// Has the word for the conversation where copy_message_text() has the word for one message. French
// says "discussion" here, as it does in message_will_be_permanently_deleted().
const QString& Msg::copy_chat_text()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Copy chat text") },
        { Tr::Russian, QStringLiteral("Копировать текст чата") },
        { Tr::Chinese, QStringLiteral("复制聊天文本") },
        { Tr::German, QStringLiteral("Chattext kopieren") },
        { Tr::French, QStringLiteral("Copier le texte de la discussion") },
        { Tr::Vietnamese, QStringLiteral("Sao chép nội dung trò chuyện") },
    };
    return m.text();
}

// Handed to MyOperatorTextMessageEditAction once, in its constructor. A change of permissions
// later alters that action's state and tooltip, not this label.
const QString& Msg::edit_message()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Edit message") },
        { Tr::Russian, QStringLiteral("Редактировать сообщение") },
        { Tr::Chinese, QStringLiteral("编辑消息") },
        { Tr::German, QStringLiteral("Nachricht bearbeiten") },
        { Tr::French, QStringLiteral("Modifier le message") },
        { Tr::Vietnamese, QStringLiteral("Sửa tin nhắn") },
    };
    return m.text();
}

// Label of MyOperatorTextMessageDeleteAction. It says "this" because the action is bound to a
// single message id.
const QString& Msg::delete_this_message()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Delete this message") },
        { Tr::Russian, QStringLiteral("Удалить это сообщение") },
        { Tr::Chinese, QStringLiteral("删除此消息") },
        { Tr::German, QStringLiteral("Diese Nachricht löschen") },
        { Tr::French, QStringLiteral("Supprimer ce message") },
        { Tr::Vietnamese, QStringLiteral("Xóa tin nhắn này") },
    };
    return m.text();
}

// Tooltip of the delete action while the permission is missing; with the permission the tooltip is
// empty. It tells the operator who can change that, so it suits a missing right and no other
// reason for a disabled command.
const QString& Msg::this_option_is_currently_disabled_for_you()
{
    static const Tr m {
        { Tr::English, QStringLiteral("This option is currently disabled for you and can be enabled by the account admin") },
        { Tr::Russian, QStringLiteral("Эта функция сейчас для вас отключена, её может включить администратор аккаунта") },
        { Tr::Chinese, QStringLiteral("此选项目前对您不可用，可由账户管理员启用") },
        { Tr::German, QStringLiteral("Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert werden") },
        { Tr::French,
            QStringLiteral("Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte") },
        { Tr::Vietnamese, QStringLiteral("Tùy chọn này hiện đang bị tắt đối với bạn và có thể được quản trị viên tài khoản bật") },
    };
    return m.text();
}

// Title of the confirmation box. It is set as a window title and not as part of the box's HTML,
// unlike the two texts that follow.
const QString& Msg::message_deletion_confirmation()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Message deletion confirmation") },
        { Tr::Russian, QStringLiteral("Подтверждение удаления сообщения") },
        { Tr::Chinese, QStringLiteral("确认删除消息") },
        { Tr::German, QStringLiteral("Löschen der Nachricht bestätigen") },
        { Tr::French, QStringLiteral("Confirmation de la suppression du message") },
        { Tr::Vietnamese, QStringLiteral("Xác nhận xóa tin nhắn") },
    };
    return m.text();
}

// Joined into the HTML of TextMessageDeleteConfirmDialog without escaping, so a row must not
// contain a bare "<" or "&". It is a full sentence with its own full stop, because the question
// follows in a separate block.
const QString& Msg::message_will_be_permanently_deleted()
{
    static const Tr m {
        { Tr::English, QStringLiteral("The message will be permanently deleted for all chat participants.") },
        { Tr::Russian, QStringLiteral("Сообщение будет безвозвратно удалено у всех участников чата.") },
        { Tr::Chinese, QStringLiteral("该消息将为所有聊天参与者永久删除。") },
        { Tr::German, QStringLiteral("Die Nachricht wird für alle Chatteilnehmer endgültig gelöscht.") },
        { Tr::French, QStringLiteral("Le message sera définitivement supprimé pour tous les participants de la discussion.") },
        { Tr::Vietnamese, QStringLiteral("Tin nhắn sẽ bị xóa vĩnh viễn đối với tất cả người tham gia trò chuyện.") },
    };
    return m.text();
}

// Second block of the same HTML, under the same limit on characters. The punctuation follows each
// language: French puts a space before the question mark and Chinese uses the full-width one.
const QString& Msg::proceed()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Proceed?") },
        { Tr::Russian, QStringLiteral("Продолжить?") },
        { Tr::Chinese, QStringLiteral("是否继续？") },
        { Tr::German, QStringLiteral("Fortfahren?") },
        { Tr::French, QStringLiteral("Continuer ?") },
        { Tr::Vietnamese, QStringLiteral("Tiếp tục?") },
    };
    return m.text();
}

// Answers the question in proceed() and is the label of the button that deletes. If that question
// were turned round, for instance into whether to keep the message, this word would come to mean
// the opposite of what the button does.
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

// Label of the button that closes the confirmation box and sends nothing.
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

// %1 is a place for the caller to fill with QString::arg(): "Guest" gives "Guest is typing...".
// Each row needs exactly this marker, or the name would be lost in that language.
const QString& Msg::is_typing()
{
    static const Tr m {
        { Tr::English, QStringLiteral("%1 is typing...") },
        { Tr::Russian, QStringLiteral("%1 печатает...") },
        { Tr::Chinese, QStringLiteral("%1 正在输入...") },
        { Tr::German, QStringLiteral("%1 tippt...") },
        { Tr::French, QStringLiteral("%1 est en train d'écrire...") },
        { Tr::Vietnamese, QStringLiteral("%1 đang nhập...") },
    };
    return m.text();
}

// Has a single %1, so several names must be joined before they are put in: "A, B" gives "A, B are
// typing...". The Chinese row equals the one in is_typing(), since the verb has no plural form
// there.
const QString& Msg::are_typing()
{
    static const Tr m {
        { Tr::English, QStringLiteral("%1 are typing...") },
        { Tr::Russian, QStringLiteral("%1 печатают...") },
        { Tr::Chinese, QStringLiteral("%1 正在输入...") },
        { Tr::German, QStringLiteral("%1 tippen...") },
        { Tr::French, QStringLiteral("%1 sont en train d'écrire...") },
        { Tr::Vietnamese, QStringLiteral("%1 đang cùng nhập...") },
    };
    return m.text();
}

// States a condition, unlike send_again() and discard(), which are worded as commands. It gives no
// cause.
const QString& Msg::not_delivered()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Not delivered") },
        { Tr::Russian, QStringLiteral("Не доставлено") },
        { Tr::Chinese, QStringLiteral("未送达") },
        { Tr::German, QStringLiteral("Nicht zugestellt") },
        { Tr::French, QStringLiteral("Non remis") },
        { Tr::Vietnamese, QStringLiteral("Chưa gửi được") },
    };
    return m.text();
}

// The repetition must be heard in each row; French needs no extra word, as "Renvoyer" already
// means to send once more.
const QString& Msg::send_again()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Send again") },
        { Tr::Russian, QStringLiteral("Отправить снова") },
        { Tr::Chinese, QStringLiteral("重新发送") },
        { Tr::German, QStringLiteral("Erneut senden") },
        { Tr::French, QStringLiteral("Renvoyer") },
        { Tr::Vietnamese, QStringLiteral("Gửi lại") },
    };
    return m.text();
}

// Russian and French use the verb of delete_this_message() here, while English, German and Chinese
// have a separate word for dropping something.
const QString& Msg::discard()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Discard") },
        { Tr::Russian, QStringLiteral("Удалить") },
        { Tr::Chinese, QStringLiteral("丢弃") },
        { Tr::German, QStringLiteral("Verwerfen") },
        { Tr::French, QStringLiteral("Supprimer") },
        { Tr::Vietnamese, QStringLiteral("Bỏ qua") },
    };
    return m.text();
}

} // namespace text_message_pane_impl
