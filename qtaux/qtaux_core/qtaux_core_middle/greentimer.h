#pragma once

#include <QObject>

namespace green_timer_impl {
class GreenTimerContext;
} // namespace green_timer_impl

/// A light-weight timer: all timers of a thread share one 50 ms tick instead of
/// holding a system timer each, so code can create many short-lived ones.
class GreenTimer : public QObject
{
    Q_OBJECT

public:
    explicit GreenTimer(QObject* parent = nullptr);
    ~GreenTimer() override;

    void setInterval(qint64 ms);
    void setSingleShot(bool singleShot);
    // Schedules the timer on the calling thread; a second call re-schedules
    // from the current time.
    void start();

    // The timer is a child of the receiver, so it goes away with it.
    template <typename Receiver, typename Member> static void singleShot(int intervalMs, Receiver* receiver, Member member)
    {
        auto* timer = new GreenTimer(receiver);
        connect(timer, &GreenTimer::timeout, receiver, member);
        connect(timer, &GreenTimer::timeout, timer, &QObject::deleteLater);
        timer->setInterval(intervalMs);
        timer->setSingleShot(true);
        timer->start();
    }

Q_SIGNALS:
    void timeout();

private:
    friend class green_timer_impl::GreenTimerContext;
    void onKickByMasterTimer();

    qint64 m_interval = 0;
    bool m_singleShot = false;
};
