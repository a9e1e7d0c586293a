#pragma once

#include "model_entities/operator.h"
#include "model_events/modelevent.h"

#include <QList>

/// The operator pool took over a new operator list.
class OperatorPoolUpdatedModelEvent : public ModelEvent
{
public:
    OperatorPoolUpdatedModelEvent(const QList<qint64>& createdOperatorNumbers, const QList<qint64>& deletedOperatorNumbers,
        const QList<Operator>& oldUpdatedOperators)
        : ModelEvent(ModelEventType::OperatorPoolUpdatedModelEvent)
        , m_createdOperatorNumbers(createdOperatorNumbers)
        , m_deletedOperatorNumbers(deletedOperatorNumbers)
        , m_oldUpdatedOperators(oldUpdatedOperators)
    { }

    /// Operator numbers new in the pool.
    const QList<qint64> m_createdOperatorNumbers;
    /// Operator numbers removed from the pool.
    const QList<qint64> m_deletedOperatorNumbers;
    /// The state before the update of every operator that changed.
    const QList<Operator> m_oldUpdatedOperators;
};
