/*
 * Turns the integer sent by the server into a presence status and stores it in the model; if it
 * cannot be read, that is logged and the earlier status stays.
 */
#include "chat_server_event_handler/impl/presencestatuschangedevent.h"

#include "model_core/model.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void PresenceStatusChangedEvent::execute()
{
    int status = 0;
    if (!m_args.getInt32(0, &status)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    m_model->setMyOperatorPresenceStatus(OperatorPresenceStatus::fromInt(status));
}

} // namespace chat_server_event_handler_impl
