#pragma once

#include "chat_server_event_handler/impl/chatserverevent.h"

namespace chat_server_event_handler_impl {

/// A message was edited.
class MessageUpdatedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
