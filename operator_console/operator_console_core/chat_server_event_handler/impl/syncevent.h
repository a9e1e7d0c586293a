#pragma once

#include "chat_server_event_handler/impl/chatserverevent.h"

namespace chat_server_event_handler_impl {

/// The server asks to synchronise the listed rooms.
class SyncEvent : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
