#pragma once

#include <QString>

namespace chat_server_event_handler_impl {

class Msg
{
public:
    /// %1 is the visitor's nickname.
    static QString visitorCalling();
    static QString callAccepted();
    static QString visitorNickname();
};

} // namespace chat_server_event_handler_impl
