/*
 * Drives the GreenTimers of a thread from one repeating QTimer. GreenTimer::start() stores the
 * timer in the map under a due time; a tick takes out the due entries and kicks them, and a
 * repeating timer then schedules itself again. The map has no lock and the context is found by the
 * calling thread, so a timer must be started and destroyed on the same thread, or its entry would
 * outlive it.
 */
#include "qtaux_core_middle/greentimercontext.h"

#include "qtaux_core_middle/greentimer.h"

#include <QDateTime>
#include <QPointer>
#include <QThreadStorage>
#include <QTimer>

namespace green_timer_impl {

namespace {

// Deletes the context when its thread ends; for the main thread, when the
// application object is destroyed.
QThreadStorage<GreenTimerContext*>& contextStorage()
{
    static QThreadStorage<GreenTimerContext*> storage;
    return storage;
}

} // namespace

GreenTimerContext* GreenTimerContext::instanceForCurrentThread()
{
    auto& storage = contextStorage();
    if (!storage.hasLocalData())
        storage.setLocalData(new GreenTimerContext);
    return storage.localData();
}

GreenTimerContext* GreenTimerContext::existingInstanceForCurrentThread()
{
    auto& storage = contextStorage();
    return storage.hasLocalData() ? storage.localData() : nullptr;
}

GreenTimerContext::GreenTimerContext()
    : m_serviceTimer(new QTimer(this))
{
    m_serviceTimer->setInterval(ServiceIntervalMs);
    connect(m_serviceTimer, &QTimer::timeout, this, &GreenTimerContext::onService);
    m_serviceTimer->start();
}

void GreenTimerContext::scheduleKick(GreenTimer* timer, qint64 intervalMs)
{
    // With an interval of 100 at time 1000 the key is 1075, so ticks at 1050 and 1100 fire it at
    // 1100.
    m_timerMap.reinsert(QDateTime::currentMSecsSinceEpoch() + intervalMs - EarlinessMs, timer);
}

void GreenTimerContext::onGreenTimerIsAboutToBeDestroyed(GreenTimer const* timer)
{
    m_timerMap.remove(timer);
}

void GreenTimerContext::onService()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The due entries leave the map before any slot runs, so a timer restarted by its kick waits
    // for a later tick, even with interval 0.
    const QList<GreenTimer*> dueTimers = m_timerMap.takeByKeyLessThan(now);
    if (dueTimers.isEmpty())
        return;

    // A timeout() slot may delete timers that are kicked later in this pass.
    QList<QPointer<GreenTimer>> guarded;
    guarded.reserve(dueTimers.size());
    for (GreenTimer* timer : dueTimers)
        guarded.append(timer);
    for (const QPointer<GreenTimer>& timer : guarded) {
        // The guard is null if an earlier slot of this pass has deleted the timer.
        if (timer)
            timer->onKickByMasterTimer();
    }
}

} // namespace green_timer_impl
