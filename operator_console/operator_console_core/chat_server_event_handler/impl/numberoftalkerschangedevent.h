#pragma once

#include "chat_server_event_handler/impl/chatserverevent.h"

namespace chat_server_event_handler_impl {

/// The talkers present in a room changed.
class NumberOfTalkersChangedEvent : public ChatServerEvent
{
    Q_OBJECT

public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
