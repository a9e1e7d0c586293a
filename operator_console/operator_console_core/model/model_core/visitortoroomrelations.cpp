/*
 * Stores visitor-to-room pairs together with a reverse index, so look-ups by either id use a hash.
 * An update replaces the whole set, works out the differences and sends them as one event. The
 * pointer look-ups first translate the id here and then ask the model's room or visitor pool.
 */
#include "model_core/visitortoroomrelations.h"

#include "model_core/model.h"
#include "model_core/roompool.h"
#include "model_core/visitorpool.h"
#include "model_events/visitortoroomrelationupdatedmodelevent.h"

namespace {

/// The entries of a whose visitor b does not give the same room (a missing visitor gives 0).
QHash<qint64, qint64> entriesMissingFrom(const QHash<qint64, qint64>& a, const QHash<qint64, qint64>& b)
{
    // For a visitor who moves from room 1 to room 2, comparing new with old yields 5 to 2, and old
    // with new yields 5 to 1.
    QHash<qint64, qint64> result;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (b.value(it.key(), 0) != it.value())
            result.insert(it.key(), it.value());
    }
    return result;
}

} // namespace

VisitorToRoomRelations::VisitorToRoomRelations(Model* model)
    : QObject(model)
    , m_model(model)
{ }

void VisitorToRoomRelations::update(const QHash<qint64, qint64>& visitorIdToRoomId)
{
    // Both differences must be taken before the stored hash is overwritten.
    const QHash<qint64, qint64> added = entriesMissingFrom(visitorIdToRoomId, m_visitorIdToRoomId);
    const QHash<qint64, qint64> removed = entriesMissingFrom(m_visitorIdToRoomId, visitorIdToRoomId);
    m_visitorIdToRoomId = visitorIdToRoomId;
    m_roomIdToVisitorId.clear();
    for (auto it = m_visitorIdToRoomId.cbegin(); it != m_visitorIdToRoomId.cend(); ++it) {
        // The first visitor met keeps the room. QHash has no defined order, so which of several
        // visitors that is cannot be relied on.
        if (!m_roomIdToVisitorId.contains(it.value()))
            m_roomIdToVisitorId.insert(it.value(), it.key());
    }
    // Sent once both hashes agree, so listeners can look up either way.
    m_model->emitModelEvent(VisitorToRoomRelationUpdatedModelEvent(added, removed));
}

bool VisitorToRoomRelations::roomIdByVisitorId(qint64 visitorId, qint64* roomId) const
{
    // When there is no entry, the output keeps the caller's value; only the return value tells.
    const auto it = m_visitorIdToRoomId.constFind(visitorId);
    if (it == m_visitorIdToRoomId.cend())
        return false;
    *roomId = it.value();
    return true;
}

bool VisitorToRoomRelations::visitorIdByRoomId(qint64 roomId, qint64* visitorId) const
{
    const auto it = m_roomIdToVisitorId.constFind(roomId);
    if (it == m_roomIdToVisitorId.cend())
        return false;
    *visitorId = it.value();
    return true;
}

Room* VisitorToRoomRelations::findRoomByVisitorId(qint64 visitorId) const
{
    qint64 roomId = 0;
    // Null means either no relation or a related room that the pool does not hold.
    return roomIdByVisitorId(visitorId, &roomId) ? m_model->roomPool->findRoomByRoomId(roomId) : nullptr;
}

Visitor* VisitorToRoomRelations::findVisitorByRoomId(qint64 roomId) const
{
    qint64 visitorId = 0;
    return visitorIdByRoomId(roomId, &visitorId) ? m_model->visitorPool->findVisitorByVisitorId(visitorId) : nullptr;
}

void VisitorToRoomRelations::clearWithoutEvent()
{
    // Both hashes go together, or reverse look-ups would still name old visitors.
    m_visitorIdToRoomId.clear();
    m_roomIdToVisitorId.clear();
}
