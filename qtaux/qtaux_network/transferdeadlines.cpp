#include "qtaux_network/transferdeadlines.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace {

// Transfers run on any thread's exchange.
std::atomic<double> g_timeScale { 1.0 };

} // namespace

int TransferDeadlines::toTimerMillis(qint64 scheduleMillis)
{
    const double real = std::ceil(double(scheduleMillis) * g_timeScale.load(std::memory_order_relaxed));
    return int(qBound(1.0, real, double(std::numeric_limits<int>::max())));
}

void TransferDeadlines::setTimeScale(double timeScale)
{
    if (timeScale > 0)
        g_timeScale.store(timeScale, std::memory_order_relaxed);
}

double TransferDeadlines::timeScale()
{
    return g_timeScale.load(std::memory_order_relaxed);
}
