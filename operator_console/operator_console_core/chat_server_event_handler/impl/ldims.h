#pragma once

#include "chat_server_event_handler/impl/chatserverevent.h"

namespace chat_server_event_handler_impl {

/// Accepted and ignored.
class ldims : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
