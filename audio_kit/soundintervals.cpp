#include "audio_kit/soundintervals.h"

#include <atomic>
#include <cmath>

namespace audio_kit_impl {

namespace {

std::atomic<double> scale { 1.0 };

} // namespace

int SoundIntervals::toTimerMillis(qint64 scheduleMillis)
{
    return int(qMax<qint64>(1, std::llround(double(scheduleMillis) * scale.load())));
}

void SoundIntervals::setTimeScale(double timeScale)
{
    scale.store(timeScale);
}

double SoundIntervals::timeScale()
{
    return scale.load();
}

} // namespace audio_kit_impl
