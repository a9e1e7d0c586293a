/*
 * Keeps the schedule in two views, a multimap sorted by due time and a hash from timer to due
 * time. Both must change together: the hash tells remove() where in the multimap to look.
 */
#include "qtaux_core_middle/greentimermap.h"

namespace green_timer_impl {

void GreenTimerMap::reinsert(qint64 due, GreenTimer* timer)
{
    // Without this a restarted timer would have two entries and fire twice.
    remove(timer);
    // The hint makes the new entry precede those with the same due time.
    m_timersByDue.emplace_hint(m_timersByDue.lower_bound(due), due, timer);
    m_dueByTimer.insert(timer, due);
}

void GreenTimerMap::remove(GreenTimer const* timer)
{
    const auto dueIt = m_dueByTimer.constFind(timer);
    if (dueIt == m_dueByTimer.constEnd())
        return;
    // Several timers can share a due time, so the range is searched for this one.
    auto [it, end] = m_timersByDue.equal_range(dueIt.value());
    for (; it != end; ++it) {
        if (it->second == timer) {
            m_timersByDue.erase(it);
            break;
        }
    }
    m_dueByTimer.erase(dueIt);
}

QList<GreenTimer*> GreenTimerMap::takeByKeyLessThan(qint64 now)
{
    QList<GreenTimer*> result;
    const auto end = m_timersByDue.lower_bound(now);
    for (auto it = m_timersByDue.begin(); it != end; ++it) {
        result.append(it->second);
        // Once taken, a timer is unknown to both views, and a later remove() does nothing.
        m_dueByTimer.remove(it->second);
    }
    m_timersByDue.erase(m_timersByDue.begin(), end);
    return result;
}

} // namespace green_timer_impl
