#include "chat_server_event_handler/impl/startvisitorpoolloadingevent.h"

#include "model_core/model.h"
#include "model_core/visitorpool.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void StartVisitorPoolLoadingEvent::execute()
{
    int visitorsCount = 0;
    if (!m_args.getInt32(0, &visitorsCount)) {
        qCritical().noquote() << "Invalid args:" << m_args.toString();
        return;
    }
    m_model->visitorPool->onStartLoading(visitorsCount);
}

} // namespace chat_server_event_handler_impl
