#pragma once

#include <QtGlobal>

class QTimer;

namespace network_profile_impl {

/// The waits of dispatch polling and chat web choice. Every interval is given
/// in milliseconds of the production schedule and goes to a timer through
/// toTimerMillis(); tests run the same schedule faster by setting a time scale
/// below 1, production leaves it at 1.
class NetworkProfileIntervals
{
public:
    static constexpr int DispatchPollBeforeFirstAnswerMillis = 10000;
    /// Poll intervals below this many seconds are not accepted from the document.
    static constexpr int MinDispatchPollSec = 60;
    static constexpr int DefaultDispatchPollSec = 180;
    static constexpr int FlushAfterFirstAnswerMillis = 5000;
    static constexpr int FlushAfterThirdAnswerMillis = 2000;
    static constexpr int BadChatWebsCheckMillis = 300000;
    static constexpr int SelectChatWebMinDelayMillis = 10000;
    static constexpr int SelectChatWebDelaySpreadMillis = 20000;
    /// Inactivity time-out of one dispatch request or probe; not scaled, as it
    /// waits on real network round trips.
    static constexpr int RequestTimeoutMillis = 15000;

    /// Real milliseconds for an interval of the schedule.
    static int toTimerMillis(qint64 scheduleMillis);
    /// Whole seconds of the schedule left on a running timer, -1 for a stopped one.
    static int remainingSeconds(const QTimer& timer);

    /// Real milliseconds per millisecond of the schedule (1 in production).
    static void setTimeScale(double timeScale);
    static double timeScale();
};

} // namespace network_profile_impl
