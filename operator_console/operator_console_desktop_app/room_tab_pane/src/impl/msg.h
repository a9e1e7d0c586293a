#pragma once

#include <QString>

namespace room_tab_pane_impl {

/// The translated texts of the room tabs. The keyboard actions, the close-all
/// question and the title of a section of neither relation are English only.
class Msg
{
public:
    static const QString& my_chats();
    static const QString& monitored_chats();
    static const QString& accept_call();
    static const QString& accept_this_call();
    static const QString& join_chat();
    static const QString& join_this_chat();
    /// Put before the text of the operator's own last message.
    static const QString& you_colon();
};

} // namespace room_tab_pane_impl
