/*
 * Hands the room ids sent by the server to the controller in one list; an unreadable list is
 * logged and not passed on.
 */
#include "chat_server_event_handler/impl/syncevent.h"

#include "chat_server_event_handler/chatservereventcontroller.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void SyncEvent::execute()
{
    QList<qint64> roomIds;
    if (!m_args.getInt64Array(0, &roomIds)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    m_controller->onSyncEvent(roomIds);
}

} // namespace chat_server_event_handler_impl
