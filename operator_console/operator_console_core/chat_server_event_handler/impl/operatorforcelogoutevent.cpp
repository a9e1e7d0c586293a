/*
 * Carries out a logout ordered by the server through the network object; no arguments are read.
 */
#include "chat_server_event_handler/impl/operatorforcelogoutevent.h"

#include "chat_server_event_handler/chatservereventnetwork.h"

namespace chat_server_event_handler_impl {

void OperatorForceLogoutEvent::execute()
{
    m_network->logout();
}

} // namespace chat_server_event_handler_impl
