/*
 * Turns scheduled waits into timer milliseconds with one process-wide scale, atomic because
 * different threads may read and set it.
 */
#include "audio_kit/soundintervals.h"

#include <atomic>
#include <cmath>

namespace audio_kit_impl {

namespace {

std::atomic<double> currentTimeScale { 1.0 };

} // namespace

int SoundIntervals::toTimerMillis(qint64 scheduleMillis)
{
    // At scale 0.1, 500 gives 50, while 3 rounds to 0 and is raised to 1.
    return int(qMax<qint64>(1, std::llround(double(scheduleMillis) * currentTimeScale.load())));
}

void SoundIntervals::setTimeScale(double timeScale)
{
    currentTimeScale.store(timeScale);
}

double SoundIntervals::timeScale()
{
    return currentTimeScale.load();
}

} // namespace audio_kit_impl
