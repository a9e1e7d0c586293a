/*
 * Logs the event's arguments as a critical message and leaves the model as it is.
 */
#include "chat_server_event_handler/impl/controllererror.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void ControllerError::execute()
{
    qCritical().noquote().nospace() << "Controller error. Args=" << m_args.toString();
}

} // namespace chat_server_event_handler_impl
