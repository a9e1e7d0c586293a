/*
 * Reports a change of the event log as two lists of ids, one for added and one for removed lines.
 */
#pragma once

#include "model_events/modelevent.h"

#include <QList>

/// Lines were added to or removed from the operator's event log.
class DisplayEventListUpdatedModelEvent : public ModelEvent
{
public:
    DisplayEventListUpdatedModelEvent(const QList<qint64>& addedDisplayEventIds, const QList<qint64>& removedDisplayEventIds)
        : ModelEvent(ModelEventType::DisplayEventListUpdatedModelEvent)
        , m_addedDisplayEventIds(addedDisplayEventIds)
        , m_removedDisplayEventIds(removedDisplayEventIds)
    { }

    // Const copies, so the event stays as sent even if the caller's lists change later.
    const QList<qint64> m_addedDisplayEventIds;
    const QList<qint64> m_removedDisplayEventIds;
};
