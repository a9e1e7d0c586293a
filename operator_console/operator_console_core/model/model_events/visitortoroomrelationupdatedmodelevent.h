#pragma once

#include "model_events/modelevent.h"

#include <QHash>

/// Visitors entered or left rooms.
class VisitorToRoomRelationUpdatedModelEvent : public ModelEvent
{
public:
    VisitorToRoomRelationUpdatedModelEvent(const QHash<qint64, qint64>& addedRelations, const QHash<qint64, qint64>& removedRelations)
        : ModelEvent(ModelEventType::VisitorToRoomRelationUpdatedModelEvent)
        , m_addedRelations(addedRelations)
        , m_removedRelations(removedRelations)
    { }

    /// Visitor id to room id.
    const QHash<qint64, qint64> m_addedRelations;
    /// Visitor id to room id.
    const QHash<qint64, qint64> m_removedRelations;
};
