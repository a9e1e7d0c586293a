#pragma once

#include <QtGlobal>

namespace audio_kit_impl {

/// The waits of the sound output. Every interval is given in milliseconds of
/// the production schedule and reaches a timer through toTimerMillis(); tests
/// run the same schedule faster by setting a time scale below 1, production
/// leaves it at 1. Sound durations themselves are never scaled.
class SoundIntervals
{
public:
    /// From a failure or a device change to the rebuilt device context.
    static constexpr int ReconfigurationMillis = 500;
    /// A sound's output is deleted this long after its duration has passed.
    static constexpr int AfterSoundMillis = 500;
    /// How long a player waits for its thread to end after telling it to quit.
    static constexpr int ThreadQuitWaitMillis = 2000;

    /// Real milliseconds for an interval of the schedule (at least 1).
    static int toTimerMillis(qint64 scheduleMillis);

    /// Real milliseconds per millisecond of the schedule (1 in production).
    static void setTimeScale(double timeScale);
    static double timeScale();
};

} // namespace audio_kit_impl
