#pragma once

#include "chat_server_event_handler/impl/chatserverevent.h"

namespace chat_server_event_handler_impl {

/// A message was posted in a room.
class MessageCreatedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
