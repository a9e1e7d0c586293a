#pragma once

#include "chat_server_event_handler/impl/chatserverevent.h"

namespace chat_server_event_handler_impl {

/// Another operator accepted a visitor's call offered to this operator too.
class VisitorCallAcceptedByOtherOperatorEvent : public ChatServerEvent
{
    Q_OBJECT

public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
