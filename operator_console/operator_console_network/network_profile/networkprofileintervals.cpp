/*
 * Converts between the production schedule and real timer milliseconds through one scale shared by
 * the whole process, multiplying on the way in and dividing on the way back.
 */
#include "network_profile/networkprofileintervals.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace network_profile_impl {

namespace {

double g_timeScale = 1.0;

} // namespace

int NetworkProfileIntervals::toTimerMillis(qint64 scheduleMillis)
{
    const double millis = std::round(double(scheduleMillis) * g_timeScale);
    // With a scale of 0.01, 10000 becomes 100. The clamp keeps negative or oversized products
    // within an int.
    return int(std::clamp(millis, 0.0, double(std::numeric_limits<int>::max())));
}

int NetworkProfileIntervals::remainingSeconds(const QTimer& timer)
{
    if (!timer.isActive())
        return -1;
    const int remaining = std::max(timer.remainingTime(), 0);
    // With a scale of 0.01, 1234 ms left are 123.4 schedule seconds, reported as 123.
    return int(std::floor(double(remaining) / g_timeScale / 1000.0));
}

void NetworkProfileIntervals::setTimeScale(double timeScale)
{
    // Zero or less falls back to 1, as remainingSeconds() divides by the scale.
    g_timeScale = timeScale > 0 ? timeScale : 1.0;
}

double NetworkProfileIntervals::timeScale()
{
    return g_timeScale;
}

} // namespace network_profile_impl
