/*
 * Keeps the responses by value and searches them from the front. Both changes to the list are
 * announced after they are made, and lookups return copies, which stay valid when the list is
 * replaced.
 */
#include "model_core/cannedresponsepool.h"

#include "model_events/cannedresponsepoolupdatedmodelevent.h"

CannedResponsePool::CannedResponsePool(QObject* parent)
    : QObject(parent)
{ }

void CannedResponsePool::setCannedResponses(const QList<CannedResponse>& responses)
{
    cannedResponses = responses;
    Q_EMIT modelEvent(CannedResponsePoolUpdatedModelEvent());
}

void CannedResponsePool::clear()
{
    cannedResponses.clear();
    Q_EMIT modelEvent(CannedResponsePoolUpdatedModelEvent());
}

CannedResponse CannedResponsePool::findCannedResponse(const QString& idHash) const
{
    for (const CannedResponse& response : cannedResponses) {
        if (response.m_idHash == idHash)
            return response;
    }
    return CannedResponse();
}

CannedResponse CannedResponsePool::findCannedResponseByPathAndTitle(const QString& pathAndTitle) const
{
    // Nothing here makes paths and titles unique: of two equal ones, the first in the list is
    // returned.
    for (const CannedResponse& response : cannedResponses) {
        if (response.pathAndTitle() == pathAndTitle)
            return response;
    }
    return CannedResponse();
}
