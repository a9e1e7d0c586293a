/*
 * Reads IP addresses with their comments and hands them to the access restrictions pool, but only
 * if the whole list could be read.
 */
#include "chat_server_event_handler/impl/loadaccessrestrictionsipaddressesevent.h"

#include "chat_server_event_handler/impl/argsiterator.h"
#include "model_core/accessrestrictionspool.h"
#include "model_core/model.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void LoadAccessRestrictionsIpAddressesEvent::execute()
{
    ArgsIterator it(m_args, 0);
    QList<AccessRestrictionsIpAddress*> ipAddresses;
    if (!it.next(&ipAddresses)) {
        LOG_INVALID_ARGS(m_args);
        // The list still holds the entries read before the failure, and no pool owns them yet.
        qDeleteAll(ipAddresses);
        return;
    }
    // The pool takes the entries over.
    m_model->accessRestrictionsPool->update(ipAddresses);
}

} // namespace chat_server_event_handler_impl
