#include "chat_server_event_handler/impl/caughtvisitorschangedevent.h"

#include "model_core/model.h"
#include "model_core/visitortoroomrelations.h"
#include "network_core/unitlog.h"

#include <QDebug>
#include <QHash>

namespace chat_server_event_handler_impl {

void CaughtVisitorsChangedEvent::execute()
{
    int count = 0;
    if (!m_args.getInt32(0, &count)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    QHash<qint64, qint64> visitorIdToRoomId;
    // A count larger than the list stops at the first missing pair, long before the index could overflow.
    for (int i = 0; i < count; ++i) {
        qint64 visitorId = 0;
        qint64 roomId = 0;
        if (!m_args.getInt64(1 + 2 * i, &visitorId) || !m_args.getInt64(2 + 2 * i, &roomId)) {
            LOG_INVALID_ARGS(m_args);
            return;
        }
        visitorIdToRoomId.insert(visitorId, roomId);
    }
    m_model->visitorToRoomRelations->update(visitorIdToRoomId);
}

} // namespace chat_server_event_handler_impl
