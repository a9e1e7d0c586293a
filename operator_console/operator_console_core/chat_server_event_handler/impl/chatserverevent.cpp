/*
 * Gives a new event its arguments and the model, controller and network that its execute() works
 * with.
 */
#include "chat_server_event_handler/impl/chatserverevent.h"

namespace chat_server_event_handler_impl {

void ChatServerEvent::create(const Args& args, Model* model, ChatServerEventController* controller, ChatServerEventNetwork* network)
{
    m_args = args;
    m_model = model;
    m_controller = controller;
    m_network = network;
}

} // namespace chat_server_event_handler_impl
