/*
 * Tells the visitor pool that loading begins and how many visitors to expect; an unreadable count
 * is logged and the pool is not told.
 */
#include "chat_server_event_handler/impl/startvisitorpoolloadingevent.h"

#include "model_core/model.h"
#include "model_core/visitorpool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void StartVisitorPoolLoadingEvent::execute()
{
    int visitorsCount = 0;
    if (!m_args.getInt32(0, &visitorsCount)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    m_model->visitorPool->onStartLoading(visitorsCount);
}

} // namespace chat_server_event_handler_impl
