/*
 * Stores the visitor lists of a pool update and sums them up as text by their sizes.
 */
#include "model_events/visitorpoolupdatedmodelevent.h"

// The last two lists share a type, so swapping old and deleted visitors would compile.
VisitorPoolUpdatedModelEvent::VisitorPoolUpdatedModelEvent(
    const QList<qint64>& createdVisitorIds, const QList<Visitor>& oldUpdatedVisitors, const QList<Visitor>& deletedVisitors)
    : ModelEvent(ModelEventType::VisitorPoolUpdatedModelEvent)
    , m_createdVisitorIds(createdVisitorIds)
    , m_oldUpdatedVisitors(oldUpdatedVisitors)
    , m_deletedVisitors(deletedVisitors)
{ }

QString VisitorPoolUpdatedModelEvent::toString() const
{
    // With three created, one updated and none deleted, the sizes read 3, 1 and 0.
    return type().name() + QLatin1String("[m_createdVisitorIds[size=") + QString::number(m_createdVisitorIds.size())
        + QLatin1String("], m_oldUpdatedVisitors[size=") + QString::number(m_oldUpdatedVisitors.size())
        + QLatin1String("], m_deletedVisitors[size=") + QString::number(m_deletedVisitors.size()) + QLatin1String("]]");
}
