#pragma once

#include "chat_server_event_handler/impl/chatserverevent.h"

namespace chat_server_event_handler_impl {

/// The visitor pool is complete.
class EndVisitorPoolLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
