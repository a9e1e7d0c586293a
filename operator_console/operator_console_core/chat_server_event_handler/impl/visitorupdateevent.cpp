/*
 * Turns the event's arguments into a visitor snapshot, adds what the User-Agent and referrer
 * reveal, and stores it in the visitor pool. Unreadable arguments are logged and the pool is left
 * alone.
 */
#include "chat_server_event_handler/impl/visitorupdateevent.h"

#include "chat_server_event_handler/impl/argsiterator.h"
#include "chat_server_event_handler/visitorheaderanalyser.h"
#include "model_core/model.h"
#include "model_core/visitorpool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void VisitorUpdateEvent::execute()
{
    ArgsIterator it(m_args, 0);
    VisitorSnapshot snapshot;
    if (!it.next(&snapshot)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    VisitorHeaderAnalyser* analyser = m_visitorHeaderAnalyser ? m_visitorHeaderAnalyser : VisitorHeaderAnalyser::defaultAnalyser();
    // The rule tables are consulted once per new text and visitor, not once per update.
    const Visitor* visitor = m_model->visitorPool->findVisitorByVisitorId(snapshot.m_visitorId);
    // The texts must match exactly, so "UA" and "ua" differ. The lookup has to come before
    // addOrUpdateVisitor, after which the stored text would equal the new one.
    if (visitor != nullptr && visitor->m_userAgent == snapshot.m_userAgent)
        snapshot.m_userAgentInfo = visitor->m_userAgentInfo;
    else
        snapshot.m_userAgentInfo = analyser->analyseUserAgent(snapshot.m_userAgent);
    if (visitor != nullptr && visitor->m_referrer == snapshot.m_referrer)
        snapshot.m_referrerInfo = visitor->m_referrerInfo;
    else
        snapshot.m_referrerInfo = analyser->analyseReferrer(snapshot.m_referrer);
    m_model->visitorPool->addOrUpdateVisitor(snapshot);
}

} // namespace chat_server_event_handler_impl
