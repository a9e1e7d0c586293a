/*
 * Does nothing, but keeps the factory from logging the name as unexpected.
 */
#include "chat_server_event_handler/impl/ldims.h"

namespace chat_server_event_handler_impl {

void ldims::execute() { }

} // namespace chat_server_event_handler_impl
