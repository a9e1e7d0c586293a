/*
 * Records the channel's state and moves it on when a state has lasted too long. setState logs the
 * change, appends it to the bounded history, rearms the one timer for the new state and then
 * signals. When the timer fires, onStateTimeout picks the successor and goes through setState
 * again, so timed and requested changes take the same path. The last history entry is the current
 * state.
 */
#include "network_core/httpchannelstatemachine.h"

#include "network_core/networkintervals.h"

#include <QDebug>

namespace network_core_impl {

HttpChannelStateMachine::HttpChannelStateMachine(QObject* parent)
    : QObject(parent)
{
    // The history must never be empty, as state() returns its last entry.
    m_history.append(HttpChannelState::Idle);
    m_timeoutTimer.setSingleShot(true);
    // Coarse timers may fire 5 % early, which would cut a state short.
    m_timeoutTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &HttpChannelStateMachine::onStateTimeout);
}

int HttpChannelStateMachine::remainingTime() const
{
    return NetworkIntervals::remainingMillis(m_timeoutTimer);
}

void HttpChannelStateMachine::setState(const HttpChannelState& state)
{
    const HttpChannelState from = this->state();
    // A restart, a stop, a reopened stream or the failure timer are the
    // channel's own steps that the table leaves out: worth a line, not an alarm.
    if (isValidTransition(from, state))
        qDebug() << "HTTP channel transition from" << from.name() << "to" << state.name();
    else if (isChannelTransition(from, state))
        qInfo() << "HTTP channel transition from" << from.name() << "to" << state.name();
    else
        qCritical() << "Invalid HTTP channel transition from" << from.name() << "to" << state.name();
    m_history.append(state);
    // The oldest entries go first: at 257 entries one is removed, and the current state at the end
    // stays.
    if (m_history.size() > MaxHistorySize)
        m_history.remove(0, m_history.size() - MaxHistorySize);
    // The timer is set for the new state before the signal, because a receiver may call setState
    // again, as HttpChannel does to enter Fail. The nested call then has the last word on the
    // timer.
    deleteStateTimeoutTimerIfAny();
    setStateTimeoutIfNeeded();
    Q_EMIT stateTransited();
}

void HttpChannelStateMachine::deleteStateTimeoutTimerIfAny()
{
    m_timeoutTimer.stop();
}

void HttpChannelStateMachine::setStateTimeoutIfNeeded()
{
    const qint64 ttl = stateTtlMillis(state());
    // A negative time means no timer, so Idle and Fail last until someone calls setState.
    if (ttl >= 0)
        m_timeoutTimer.start(NetworkIntervals::toTimerMillis(ttl));
}

bool HttpChannelStateMachine::isValidTransition(const HttpChannelState& from, const HttpChannelState& to)
{
    using S = HttpChannelState;
    const S::Value t = to.value();
    switch (from.value()) {
    case S::Idle:
        return t == S::StreamStart;
    case S::StreamStart:
        return t == S::Stream || t == S::StreamAndPoll || t == S::Poll;
    case S::Stream:
        return t == S::Idle || t == S::StreamStart || t == S::Poll;
    case S::StreamAndPoll:
        return t == S::Stream || t == S::Poll;
    case S::Poll:
        return t == S::StreamStart || t == S::Fail;
    case S::Fail:
        return t == S::Idle || t == S::StreamStart;
    }
    qCritical() << "Unhandled case:" << qint32(from.value());
    return false;
}

bool HttpChannelStateMachine::isChannelTransition(const HttpChannelState& from, const HttpChannelState& to)
{
    using S = HttpChannelState;
    const S::Value f = from.value();
    const S::Value t = to.value();
    const bool polling = f == S::StreamAndPoll || f == S::Poll;
    // StreamStart to itself is listed because a command reply can ask for a reconnect while the
    // stream is still starting.
    return (t == S::Idle && (f == S::StreamStart || polling)) || (f == S::StreamAndPoll && t == S::Fail)
        || (t == S::StreamStart && (f == S::StreamStart || f == S::StreamAndPoll));
}

// With a silent stream, polling joins after 2000 ms and the stream is given up 8000 ms later, so
// Poll begins 10 seconds after the start. After another 120000 ms the stream is tried again,
// unless the failure timer has ended the channel's attempts before.
qint64 HttpChannelStateMachine::stateTtlMillis(const HttpChannelState& state)
{
    switch (state.value()) {
    case HttpChannelState::Idle:
    case HttpChannelState::Fail:
        return -1;
    case HttpChannelState::StreamStart:
        return 2000;
    case HttpChannelState::Stream:
        return 300000;
    case HttpChannelState::StreamAndPoll:
        return 8000;
    case HttpChannelState::Poll:
        return 120000;
    }
    qCritical() << "Unhandled case:" << qint32(state.value());
    return -1;
}

void HttpChannelStateMachine::onStateTimeout()
{
    deleteStateTimeoutTimerIfAny();
    switch (state().value()) {
    case HttpChannelState::StreamStart:
        setState(HttpChannelState::StreamAndPoll);
        return;
    case HttpChannelState::Stream:
    case HttpChannelState::Poll:
        // A long-lived stream is renewed and a polling channel gets another try at streaming, both
        // by the same fresh start.
        setState(HttpChannelState::StreamStart);
        return;
    case HttpChannelState::StreamAndPoll:
        setState(HttpChannelState::Poll);
        return;
    case HttpChannelState::Idle:
    case HttpChannelState::Fail:
        return;
    }
}

} // namespace network_core_impl
