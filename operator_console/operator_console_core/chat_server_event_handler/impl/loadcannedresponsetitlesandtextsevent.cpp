/*
 * Reads the canned responses and hands them to their pool in one call, once all of them have been
 * read.
 */
#include "chat_server_event_handler/impl/loadcannedresponsetitlesandtextsevent.h"

#include "model_core/cannedresponsepool.h"
#include "model_core/model.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void LoadCannedResponseTitlesAndTextsEvent::execute()
{
    int count = 0;
    if (!m_args.getInt32(0, &count)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    QList<CannedResponse> cannedResponses;
    // A count larger than the list stops at the first missing field, long before the index could overflow.
    for (int i = 0; i < count; ++i) {
        // Argument 0 is the count and each response takes four arguments, so the one with i = 2 is
        // read from 9 to 12.
        const int first = 1 + 4 * i;
        QString idHash;
        int ownerType = 0;
        QString pathAndTitle;
        QString text;
        if (!m_args.getString(first, &idHash) || !m_args.getInt32(first + 1, &ownerType) || !m_args.getString(first + 2, &pathAndTitle)
            || !m_args.getString(first + 3, &text)) {
            LOG_INVALID_ARGS(m_args);
            // Drops the responses read so far; the pool is not touched and keeps what it had.
            return;
        }
        cannedResponses.append(CannedResponse(idHash, CannedResponseOwnerType::fromInt(ownerType), pathAndTitle, text));
    }
    // A count of zero or less arrives here as an empty list.
    m_model->cannedResponsePool->setCannedResponses(cannedResponses);
}

} // namespace chat_server_event_handler_impl
