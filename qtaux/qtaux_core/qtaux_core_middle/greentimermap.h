#pragma once

#include <QHash>
#include <QList>

#include <map>

class GreenTimer;

namespace green_timer_impl {

/// The schedule of one thread's GreenTimers, ordered by due time, with at most
/// one entry per timer.
class GreenTimerMap
{
public:
    // Drops any earlier entry of the timer; among equal due times the newest
    // entry comes first.
    void reinsert(qint64 due, GreenTimer* timer);
    void remove(GreenTimer const* timer);
    // Timers due strictly before now, in ascending due order, taken out of the schedule.
    QList<GreenTimer*> takeByKeyLessThan(qint64 now);

    bool contains(GreenTimer const* timer) const { return m_dueByTimer.contains(timer); }
    qsizetype size() const { return m_dueByTimer.size(); }

private:
    std::multimap<qint64, GreenTimer*> m_timersByDue;
    QHash<GreenTimer const*, qint64> m_dueByTimer;
};

} // namespace green_timer_impl
