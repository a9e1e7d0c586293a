/*
 * Reconciles the pool's own list of operators with each newly reported list. Comparisons by
 * operator number sort the operators into created, deleted and common ones; update() then copies,
 * removes or overwrites them and finally emits one event with the outcome. Presence changes of
 * operators already in the pool are written to the model's display event list on the way. Look-ups
 * go through two lazily rebuilt hashes, so a method that alters the list or an operator in it has
 * to mark them stale.
 */
#include "model_core/operatorpool.h"

#include "model_core/displayeventlist.h"
#include "model_core/model.h"
#include "model_core/msg.h"
#include "model_events/operatorpoolupdatedmodelevent.h"
#include "qtaux_core_base/outsidetext.h"

#include <QSet>

using model_core_impl::Msg;

namespace {

QSet<qint64> operatorNumbers(const QList<Operator*>& operators)
{
    QSet<qint64> numbers;
    numbers.reserve(operators.size());
    for (const Operator* anOperator : operators)
        numbers.insert(anOperator->m_operatorNumber);
    return numbers;
}

// Walks a and keeps its order; b serves only as a set for quick membership tests. With a = 1, 2, 3
// and b = 2, 3, 4, presentInB false gives 1 and true gives 2, 3.
QList<qint64> numbersOf(const QList<Operator*>& a, const QList<Operator*>& b, bool presentInB)
{
    const QSet<qint64> numbersOfB = operatorNumbers(b);
    QList<qint64> result;
    for (const Operator* anOperator : a) {
        if (numbersOfB.contains(anOperator->m_operatorNumber) == presentInB)
            result.append(anOperator->m_operatorNumber);
    }
    return result;
}

} // namespace

OperatorPool::OperatorPool(Model* model)
    : QObject(model)
    , m_model(model)
{ }

OperatorPool::~OperatorPool()
{
    qDeleteAll(operators);
}

void OperatorPool::update(const QList<Operator*>& newOperators)
{
    // All three lists are worked out before the pool is touched, because each compares against its
    // old content: pool 1, 2 and report 2, 3 give created 3, deleted 1, common 2.
    const QList<qint64> created = subtract(newOperators, operators);
    const QList<qint64> deleted = subtract(operators, newOperators);
    const QList<qint64> common = intersect(operators, newOperators);

    QHash<qint64, const Operator*> newByNumber;
    newByNumber.reserve(newOperators.size());
    for (const Operator* anOperator : newOperators) {
        // When the report repeats a number, its first entry counts.
        if (!newByNumber.contains(anOperator->m_operatorNumber))
            newByNumber.insert(anOperator->m_operatorNumber, anOperator);
    }

    for (qint64 number : created)
        operators.append(new Operator(*newByNumber.value(number)));
    m_isIndexStale = true;

    for (qint64 number : deleted)
        deleteOperator(number);

    QList<Operator> oldUpdatedOperators;
    for (qint64 number : common) {
        const Operator* newOperator = newByNumber.value(number);
        const Operator* poolOperator = findOperatorByOperatorNumber(number);
        if (poolOperator == nullptr || *newOperator == *poolOperator)
            continue;
        // Copied before update() overwrites the operator in place, since the event carries the
        // former values.
        oldUpdatedOperators.append(*poolOperator);
        update(newOperator);
    }

    // Emitted even when nothing changed; the three lists are then empty.
    Q_EMIT modelEvent(OperatorPoolUpdatedModelEvent(created, deleted, oldUpdatedOperators));
}

void OperatorPool::update(const Operator* anOperator)
{
    Operator* poolOperator = findOperatorByOperatorNumber(anOperator->m_operatorNumber);
    if (poolOperator == nullptr)
        return;
    // Announced with the given operator, so the line names the new nickname.
    if (!(poolOperator->m_presenceStatus == anOperator->m_presenceStatus))
        handleOperatorPresenceStatusChange(anOperator, anOperator->m_presenceStatus);
    *poolOperator = *anOperator;
    // The assignment may have brought a new session id, which is a key of the second index.
    m_isIndexStale = true;
}

void OperatorPool::deleteOperator(qint64 operatorNumber)
{
    Operator* poolOperator = findOperatorByOperatorNumber(operatorNumber);
    if (poolOperator == nullptr)
        return;
    if (!(poolOperator->m_presenceStatus == OperatorPresenceStatus::Offline))
        handleOperatorPresenceStatusChange(poolOperator, OperatorPresenceStatus::Offline);
    operators.removeOne(poolOperator);
    // The indexes may still hold the pointer about to be freed, so the next look-up has to rebuild
    // them.
    m_isIndexStale = true;
    delete poolOperator;
}

void OperatorPool::handleOperatorPresenceStatusChange(const Operator* anOperator, const OperatorPresenceStatus& status) const
{
    // The status is joined by concatenation, not by a second arg(), so a marker such as %1 inside
    // a nickname is left alone.
    m_model->displayEventList->appendInfo(
        Msg::operatorIsNow().arg(OutsideText::isolated(anOperator->m_nickName)) + QLatin1Char(' ') + status.displayName());
}

Operator* OperatorPool::findOperatorByOperatorNumber(qint64 operatorNumber) const
{
    ensureIndex();
    return m_byOperatorNumber.value(operatorNumber, nullptr);
}

Operator* OperatorPool::findOperatorByOperatorSessionId(qint64 operatorSessionId) const
{
    ensureIndex();
    return m_byOperatorSessionId.value(operatorSessionId, nullptr);
}

int OperatorPool::countOperatorsBy(const OperatorPresenceStatus& status) const
{
    int count = 0;
    for (const Operator* anOperator : operators) {
        if (anOperator->m_presenceStatus == status)
            ++count;
    }
    return count;
}

void OperatorPool::clear()
{
    // An empty report makes every operator a deleted one, so each who was not Offline gets a
    // presence line and the update event still goes out.
    update(QList<Operator*>());
}

QList<qint64> OperatorPool::subtract(const QList<Operator*>& a, const QList<Operator*>& b)
{
    return numbersOf(a, b, false);
}

QList<qint64> OperatorPool::intersect(const QList<Operator*>& a, const QList<Operator*>& b)
{
    return numbersOf(a, b, true);
}

void OperatorPool::ensureIndex() const
{
    if (!m_isIndexStale)
        return;
    m_byOperatorNumber.clear();
    m_byOperatorSessionId.clear();
    for (Operator* anOperator : operators) {
        if (!m_byOperatorNumber.contains(anOperator->m_operatorNumber))
            m_byOperatorNumber.insert(anOperator->m_operatorNumber, anOperator);
        if (!m_byOperatorSessionId.contains(anOperator->m_operatorSessionId))
            m_byOperatorSessionId.insert(anOperator->m_operatorSessionId, anOperator);
    }
    m_isIndexStale = false;
}
