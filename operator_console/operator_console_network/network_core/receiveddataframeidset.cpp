/*
 * Remembers recent frame ids in a ring that add() overwrites in turn and contains() searches from
 * end to end.
 */
#include "network_core/receiveddataframeidset.h"

#include <algorithm>

namespace network_core_impl {

void ReceivedDataFrameIdSet::add(qint64 dataFrameId)
{
    m_ids[m_writePosition] = dataFrameId;
    // After slot 8191 the position returns to 0, where the oldest id stands.
    m_writePosition = (m_writePosition + 1) % Capacity;
}

bool ReceivedDataFrameIdSet::contains(qint64 dataFrameId) const
{
    return std::find(m_ids.cbegin(), m_ids.cend(), dataFrameId) != m_ids.cend();
}

void ReceivedDataFrameIdSet::clear()
{
    m_ids.fill(0);
    m_writePosition = 0;
}

} // namespace network_core_impl
