/*
 * Reads a visitor id, then a page list, and passes both to the visitor pool. Arguments that cannot
 * be read in that order are logged and leave the pool untouched.
 */
#include "chat_server_event_handler/impl/visitornavigationsupdateevent.h"

#include "chat_server_event_handler/impl/argsiterator.h"
#include "model_core/model.h"
#include "model_core/visitorpool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void VisitorNavigationsUpdateEvent::execute()
{
    ArgsIterator it(m_args, 0);
    qint64 visitorId = 0;
    QList<WebPage> pages;
    if (!it.nextInt64(&visitorId) || !it.next(&pages)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    m_model->visitorPool->updateVisitorNavigations(visitorId, pages);
}

} // namespace chat_server_event_handler_impl
