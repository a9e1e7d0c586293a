/*
 * Ignores the event: no arguments are read and nothing changes.
 */
#include "chat_server_event_handler/impl/operatorloginerror.h"

namespace chat_server_event_handler_impl {

void OperatorLoginError::execute() { }

} // namespace chat_server_event_handler_impl
