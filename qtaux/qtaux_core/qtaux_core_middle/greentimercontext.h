#pragma once

#include "qtaux_core_middle/greentimermap.h"

#include <QObject>

class QTimer;

namespace green_timer_impl {

/// The per-thread tick that drives every GreenTimer of its thread.
class GreenTimerContext : public QObject
{
    Q_OBJECT

public:
    static constexpr int ServiceIntervalMs = 50;
    // Timers are scheduled this much early so that, with a 50 ms tick, they
    // fire within half a tick either side of their interval.
    static constexpr qint64 EarlinessMs = 25;

    // Created on first use and deleted when the thread ends.
    static GreenTimerContext* instanceForCurrentThread();
    // Null when the calling thread has not scheduled any timer yet.
    static GreenTimerContext* existingInstanceForCurrentThread();

    void scheduleKick(GreenTimer* timer, qint64 intervalMs);
    void onGreenTimerIsAboutToBeDestroyed(GreenTimer const* timer);

    const GreenTimerMap& timerMap() const { return m_timerMap; }

public Q_SLOTS:
    void onService();

private:
    GreenTimerContext();

    QTimer* m_serviceTimer = nullptr; // Owned (child).
    GreenTimerMap m_timerMap;
};

} // namespace green_timer_impl
