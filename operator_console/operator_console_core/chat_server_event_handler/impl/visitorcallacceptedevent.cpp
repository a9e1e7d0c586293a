/*
 * Does nothing when executed and reads none of its arguments.
 */
#include "chat_server_event_handler/impl/visitorcallacceptedevent.h"

namespace chat_server_event_handler_impl {

void VisitorCallAcceptedEvent::execute() { }

} // namespace chat_server_event_handler_impl
