#include "room_tab_pane/src/impl/msg.h"

#include "qtaux_core_base/tr.h"

namespace room_tab_pane_impl {

const QString& Msg::my_chats()
{
    static const Tr m {
        { Tr::English, QStringLiteral("My Chats") },
        { Tr::Russian, QStringLiteral("Мои чаты") },
        { Tr::Chinese, QStringLiteral("我的聊天") },
        { Tr::German, QStringLiteral("Meine Chats") },
        { Tr::French, QStringLiteral("Mes discussions") },
        { Tr::Vietnamese, QStringLiteral("Cuộc trò chuyện của tôi") },
    };
    return m.text();
}

const QString& Msg::monitored_chats()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Monitored Chats") },
        { Tr::Russian, QStringLiteral("Наблюдаемые чаты") },
        { Tr::Chinese, QStringLiteral("监控的聊天") },
        { Tr::German, QStringLiteral("Beobachtete Chats") },
        { Tr::French, QStringLiteral("Discussions surveillées") },
        { Tr::Vietnamese, QStringLiteral("Cuộc trò chuyện đang giám sát") },
    };
    return m.text();
}

const QString& Msg::accept_call()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Accept Call") },
        { Tr::Russian, QStringLiteral("Принять вызов") },
        { Tr::Chinese, QStringLiteral("接受呼叫") },
        { Tr::German, QStringLiteral("Anruf annehmen") },
        { Tr::French, QStringLiteral("Accepter l'appel") },
        { Tr::Vietnamese, QStringLiteral("Nhận cuộc gọi") },
    };
    return m.text();
}

const QString& Msg::accept_this_call()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Accept this call") },
        { Tr::Russian, QStringLiteral("Принять этот вызов") },
        { Tr::Chinese, QStringLiteral("接受此呼叫") },
        { Tr::German, QStringLiteral("Diesen Anruf annehmen") },
        { Tr::French, QStringLiteral("Accepter cet appel") },
        { Tr::Vietnamese, QStringLiteral("Nhận cuộc gọi này") },
    };
    return m.text();
}

const QString& Msg::join_chat()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Join Chat") },
        { Tr::Russian, QStringLiteral("Присоединиться") },
        { Tr::Chinese, QStringLiteral("加入聊天") },
        { Tr::German, QStringLiteral("Chat beitreten") },
        { Tr::French, QStringLiteral("Rejoindre") },
        { Tr::Vietnamese, QStringLiteral("Tham gia") },
    };
    return m.text();
}

const QString& Msg::join_this_chat()
{
    static const Tr m {
        { Tr::English, QStringLiteral("Join this Chat") },
        { Tr::Russian, QStringLiteral("Присоединиться к этому чату") },
        { Tr::Chinese, QStringLiteral("加入此聊天") },
        { Tr::German, QStringLiteral("Diesem Chat beitreten") },
        { Tr::French, QStringLiteral("Rejoindre cette discussion") },
        { Tr::Vietnamese, QStringLiteral("Tham gia cuộc trò chuyện này") },
    };
    return m.text();
}

const QString& Msg::you_colon()
{
    static const Tr m {
        { Tr::English, QStringLiteral("You: ") },
        { Tr::Russian, QStringLiteral("Вы: ") },
        { Tr::Chinese, QStringLiteral("你：") },
        { Tr::German, QStringLiteral("Sie: ") },
        { Tr::French, QStringLiteral("Vous : ") },
        { Tr::Vietnamese, QStringLiteral("Bạn: ") },
    };
    return m.text();
}

} // namespace room_tab_pane_impl
