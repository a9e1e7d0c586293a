/*
 * Holds the pane's texts in six languages and returns one of them per call. Every method follows
 * the same pattern: a function-local static Tr is built from language and text pairs on the first
 * call, and later calls reuse it and return what text() gives. Callers get a reference, so what
 * lies behind it has to outlive the call, which is why the tables are static. A new text needs a
 * declaration in the class, a method here and an entry for each language.
 */
#include "input_pane/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace input_pane_impl {

const QString& Msg::send()
{
    // Built once, on the first call, and C++ guards that initialisation against concurrent
    // callers. The source has to be compiled as UTF-8, or the Cyrillic, Chinese and Vietnamese
    // literals come out garbled.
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

const QString& Msg::send_the_message()
{
    // A table of its own, not derived from send(), so rewording one of the two leaves the other as
    // it was.
    static const Tr m {
        { Tr::English, QStringLiteral("Send the message") },
        { Tr::Russian, QStringLiteral("Отправить сообщение") },
        { Tr::Chinese, QStringLiteral("发送消息") },
        { Tr::German, QStringLiteral("Nachricht senden") },
        { Tr::French, QStringLiteral("Envoyer le message") },
        { Tr::Vietnamese, QStringLiteral("Gửi tin nhắn") },
    };
    return m.text();
}

const QString& Msg::invite()
{
    // The Russian, German and French entries are infinitives where English has an imperative; a
    // new command text should keep to that form.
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

const QString& Msg::waiting_for_server()
{
    // A state, not a command, and without closing punctuation in any of the languages.
    static const Tr m {
        { Tr::English, QStringLiteral("Waiting for server") },
        { Tr::Russian, QStringLiteral("Ожидание сервера") },
        { Tr::Chinese, QStringLiteral("正在等待服务器") },
        { Tr::German, QStringLiteral("Warten auf den Server") },
        { Tr::French, QStringLiteral("En attente du serveur") },
        { Tr::Vietnamese, QStringLiteral("Đang chờ máy chủ") },
    };
    return m.text();
}

const QString& Msg::select_smiley()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Select smiley") },
        { Tr::Russian, QStringLiteral("Выбрать смайлик") },
        { Tr::Chinese, QStringLiteral("选择表情") },
        { Tr::German, QStringLiteral("Smiley auswählen") },
        { Tr::French, QStringLiteral("Choisir une émoticône") },
        { Tr::Vietnamese, QStringLiteral("Chọn biểu tượng cảm xúc") },
    };
    return m.text();
}

const QString& Msg::more_actions()
{
    static const Tr m {
        { Tr::English, QStringLiteral("More actions") },
        { Tr::Russian, QStringLiteral("Другие действия") },
        { Tr::Chinese, QStringLiteral("更多操作") },
        { Tr::German, QStringLiteral("Weitere Aktionen") },
        { Tr::French, QStringLiteral("Plus d'actions") },
        { Tr::Vietnamese, QStringLiteral("Thao tác khác") },
    };
    return m.text();
}

const QString& Msg::cancel_edit()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Cancel edit") },
        { Tr::Russian, QStringLiteral("Отменить правку") },
        { Tr::Chinese, QStringLiteral("取消编辑") },
        { Tr::German, QStringLiteral("Bearbeitung abbrechen") },
        { Tr::French, QStringLiteral("Annuler la modification") },
        { Tr::Vietnamese, QStringLiteral("Hủy chỉnh sửa") },
    };
    return m.text();
}

const QString& Msg::you_are_monitoring_this_chat()
{
    // Unlike the short labels these are full sentences with punctuation.
    // TextMessageEditorStateWatcher shows them as the placeholder of the disabled editor while the
    // room relation is Monitor.
    static const Tr m {
        { Tr::English, QStringLiteral("You are monitoring this chat. Join it to write to the visitor.") },
        { Tr::Russian, QStringLiteral("Вы наблюдаете за этим чатом. Присоединитесь к нему, чтобы писать посетителю.") },
        { Tr::Chinese, QStringLiteral("您正在监视此对话。加入对话后才能给访客发消息。") },
        { Tr::German, QStringLiteral("Sie beobachten diesen Chat. Treten Sie ihm bei, um dem Besucher zu schreiben.") },
        { Tr::French, QStringLiteral("Vous surveillez ce chat. Rejoignez-le pour écrire au visiteur.") },
        { Tr::Vietnamese, QStringLiteral("Bạn đang theo dõi cuộc chat này. Hãy tham gia để nhắn tin cho khách.") },
    };
    return m.text();
}

} // namespace input_pane_impl
