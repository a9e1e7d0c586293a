#pragma once

#include "model_entities/operator.h"
#include "model_events/modelevent.h"

#include <QHash>
#include <QList>
#include <QObject>

class Model;

/// The company's operators, the signed-in one among them. Each report of the
/// server replaces the whole set; the pool works out what was added, removed
/// and changed, and logs presence changes to the display event list.
class OperatorPool : public QObject
{
    Q_OBJECT

public:
    explicit OperatorPool(Model* model);
    ~OperatorPool() override;

    /// Copies what it keeps; the caller keeps the given operators.
    void update(const QList<Operator*>& newOperators);
    /// Takes the given operator's fields over into the pool's operator of the same number.
    void update(const Operator* anOperator);
    void deleteOperator(qint64 operatorNumber);
    void handleOperatorPresenceStatusChange(const Operator* anOperator, const OperatorPresenceStatus& status) const;
    Operator* findOperatorByOperatorNumber(qint64 operatorNumber) const;
    Operator* findOperatorByOperatorSessionId(qint64 operatorSessionId) const;
    int countOperatorsBy(const OperatorPresenceStatus& status) const;
    void clear();

    /// The operator numbers of a that b lacks, in the order of a.
    static QList<qint64> subtract(const QList<Operator*>& a, const QList<Operator*>& b);
    /// The operator numbers of a that b has, in the order of a.
    static QList<qint64> intersect(const QList<Operator*>& a, const QList<Operator*>& b);

    QList<Operator*> operators; // Owned.

Q_SIGNALS:
    void modelEvent(const ModelEvent& event);

private:
    void ensureIndex() const;

    Model* m_model; // Not owned.
    // Rooms ask for operators by session id for every talker; the indexes keep
    // that from scanning the list. Rebuilt on the first look-up after a change,
    // each keeping the first operator of the list for its key.
    mutable QHash<qint64, Operator*> m_byOperatorNumber;
    mutable QHash<qint64, Operator*> m_byOperatorSessionId;
    mutable bool m_isIndexStale = false;
};
