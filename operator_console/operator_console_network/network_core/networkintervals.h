#pragma once

#include <QtGlobal>

class QTimer;

namespace network_core_impl {

/// The waits of one connection's state machines and channel. Every interval
/// is given in milliseconds of the production schedule and reaches a timer
/// through toTimerMillis(); tests run the same schedule faster by setting a
/// time scale below 1, production leaves it at 1.
class NetworkIntervals
{
public:
    static constexpr int ServiceTickMillis = 200;
    static constexpr int PollMillis = 2000;
    static constexpr int ChannelFailureMillis = 10000;
    static constexpr int FirstPingMillis = 10000;
    static constexpr int NextPingMillis = 75000;
    /// Inactivity time-out of one poll or command post; not scaled, as it
    /// waits on real network round trips.
    static constexpr int RequestTimeoutMillis = 15000;
    /// Longest stretch of handling received units before the event loop gets
    /// a turn; the rest follow at once after it. Real time, not scaled.
    static constexpr int UnitHandlingSliceMillis = 8;

    /// Real milliseconds for an interval of the schedule (at least 1).
    static int toTimerMillis(qint64 scheduleMillis);
    /// Milliseconds of the schedule left on a running timer, -1 for a stopped one.
    static int remainingMillis(const QTimer& timer);
    /// Milliseconds since the epoch on the schedule's time: the system clock
    /// at scale 1, otherwise a clock that runs 1/scale times as fast.
    static qint64 scheduleNowMillis();

    /// Real milliseconds per millisecond of the schedule (1 in production).
    static void setTimeScale(double timeScale);
    static double timeScale();
};

} // namespace network_core_impl
