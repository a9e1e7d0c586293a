#include "network_core/networkintervals.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <cmath>
#include <limits>

namespace network_core_impl {

namespace {

double g_timeScale = 1.0;

// The scaled clock continues from where the previous scale left it, so that
// frame ages read by the pools never run backwards when a test changes the scale.
struct ScaledClock
{
    qint64 baseScheduleMillis = QDateTime::currentMSecsSinceEpoch();
    QElapsedTimer sinceBase;
};

ScaledClock& scaledClock()
{
    static ScaledClock clock;
    if (!clock.sinceBase.isValid())
        clock.sinceBase.start();
    return clock;
}

} // namespace

int NetworkIntervals::toTimerMillis(qint64 scheduleMillis)
{
    const double real = std::ceil(double(scheduleMillis) * g_timeScale);
    return int(qBound(1.0, real, double(std::numeric_limits<int>::max())));
}

int NetworkIntervals::remainingMillis(const QTimer& timer)
{
    if (!timer.isActive())
        return -1;
    return int(std::floor(qMax(0, timer.remainingTime()) / g_timeScale));
}

qint64 NetworkIntervals::scheduleNowMillis()
{
    if (g_timeScale == 1.0)
        return QDateTime::currentMSecsSinceEpoch();
    ScaledClock& clock = scaledClock();
    return clock.baseScheduleMillis + qint64(double(clock.sinceBase.elapsed()) / g_timeScale);
}

void NetworkIntervals::setTimeScale(double timeScale)
{
    if (timeScale <= 0)
        return;
    ScaledClock& clock = scaledClock();
    clock.baseScheduleMillis = scheduleNowMillis();
    clock.sinceBase.restart();
    g_timeScale = timeScale;
}

double NetworkIntervals::timeScale()
{
    return g_timeScale;
}

} // namespace network_core_impl
