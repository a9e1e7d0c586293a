#pragma once

#include "chat_server_event_handler/impl/chatserverevent.h"

namespace chat_server_event_handler_impl {

/// The operator left a room.
class RoomLeftEvent : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
