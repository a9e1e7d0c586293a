/*
 * Reads a room id and a flag only to log arguments that cannot be read; the values go no further.
 */
#include "chat_server_event_handler/impl/parentbrowserpresenceevent.h"

#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void ParentBrowserPresenceEvent::execute()
{
    qint64 roomId = 0;
    bool isPresent = false;
    if (!m_args.getInt64(0, &roomId) || !m_args.getBool(1, &isPresent))
        LOG_INVALID_ARGS(m_args);
}

} // namespace chat_server_event_handler_impl
