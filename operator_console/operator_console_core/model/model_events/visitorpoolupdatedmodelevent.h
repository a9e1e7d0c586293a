#pragma once

#include "model_entities/visitor.h"
#include "model_events/modelevent.h"

#include <QList>

/// Visitors were added to, updated in or removed from the visitor pool. The
/// visitors travel as full copies, so a receiver can still show a removed one.
class VisitorPoolUpdatedModelEvent : public ModelEvent
{
public:
    VisitorPoolUpdatedModelEvent(
        const QList<qint64>& createdVisitorIds, const QList<Visitor>& oldUpdatedVisitors, const QList<Visitor>& deletedVisitors);

    /// The three list sizes; the visitors themselves would flood the log.
    QString toString() const override;

    const QList<qint64> m_createdVisitorIds;
    /// Copies taken before the update.
    const QList<Visitor> m_oldUpdatedVisitors;
    /// Copies of the removed visitors.
    const QList<Visitor> m_deletedVisitors;
};
