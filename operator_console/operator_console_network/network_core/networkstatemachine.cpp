/*
 * Records the connection's states and leaves a state by itself when it lasts too long. A change
 * goes through setState(), which logs it, appends it to the history, sets the single timer for the
 * new state and then emits the signal. When the timer ends, onStateTimeout() picks the follow-up
 * state and calls setState() again. Without calls from outside, a failing connection thus
 * alternates between 15 seconds of GettingChatWebConfig and 60 seconds of TemporaryFailureOffline.
 */
#include "network_core/networkstatemachine.h"

#include "network_core/networkintervals.h"

#include <QDebug>

namespace network_core_impl {

namespace {

const NetworkState FallbackState(NetworkState::SteadyOffline);

} // namespace

NetworkStateMachine::NetworkStateMachine(QObject* parent)
    : QObject(parent)
{
    // Appended directly, so the initial state emits no signal and starts no timer. From here on
    // the history is never empty, which state() relies on.
    m_history.append(NetworkState::SteadyOffline);
    m_timeoutTimer.setSingleShot(true);
    // Coarse timers may fire 5 % early, which would cut a state short.
    m_timeoutTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &NetworkStateMachine::onStateTimeout);
}

const NetworkState& NetworkStateMachine::state() const
{
    return stateAt(0);
}

const NetworkState& NetworkStateMachine::stateAt(int historyPos) const
{
    // previousState() also ends here right after construction, when the history holds a single
    // entry: it logs and yields SteadyOffline.
    if (historyPos < 0 || historyPos >= m_history.size()) {
        qCritical() << "Wrong historyPos:" << historyPos;
        return FallbackState;
    }
    // The newest entry is the last one: of three entries, position 0 reads index 2 and position 2
    // reads index 0. The reference points into the list, so use it before the next setState() or
    // copy it.
    return m_history.at(m_history.size() - 1 - historyPos);
}

const NetworkState& NetworkStateMachine::previousState() const
{
    return stateAt(1);
}

int NetworkStateMachine::remainingTime() const
{
    return NetworkIntervals::remainingMillis(m_timeoutTimer);
}

void NetworkStateMachine::setState(const NetworkState& state)
{
    const NetworkState from = this->state();
    // The controller's own steps that the table leaves out (a loss while
    // signed in, for one) are routine: worth a line, not an alarm.
    if (isValidTransition(from, state))
        qDebug() << "Network state transition from" << from.name() << "to" << state.name();
    else if (isControllerTransition(from, state))
        qInfo() << "Network state transition from" << from.name() << "to" << state.name();
    else
        qCritical() << "Invalid network state transition from" << from.name() << "to" << state.name();
    // A state that follows itself gets its own entry too, so previousState() can equal state().
    m_history.append(state);
    if (m_history.size() > MaxHistorySize)
        m_history.remove(0, m_history.size() - MaxHistorySize);
    // Stopped first, because a state without a time-out would otherwise be ended by the timer of
    // the state before it.
    m_timeoutTimer.stop();
    const int timeoutSeconds = stateTimeoutInSeconds(state);
    // Seconds become schedule milliseconds, 15 giving 15000, before the time scale is applied.
    if (timeoutSeconds >= 0)
        m_timeoutTimer.start(NetworkIntervals::toTimerMillis(qint64(timeoutSeconds) * 1000));
    // Emitted last, so a slot sees the new state with its timer already set and may itself call
    // setState().
    Q_EMIT stateTransited();
}

bool NetworkStateMachine::isValidTransition(const NetworkState& from, const NetworkState& to)
{
    using S = NetworkState;
    const S::Value t = to.value();
    switch (from.value()) {
    case S::SteadyOffline:
        return t == S::GettingChatWebConfig;
    case S::TemporaryFailureOffline:
        return t == S::SteadyOffline || t == S::GettingChatWebConfig;
    case S::GettingChatWebConfig:
        return t == S::SteadyOffline || t == S::TemporaryFailureOffline || t == S::Connecting;
    // Connecting may follow itself, as its own time-out enters it again.
    case S::Connecting:
        return t == S::SteadyOffline || t == S::TemporaryFailureOffline || t == S::GettingChatWebConfig || t == S::Connecting
            || t == S::Authenticating;
    case S::Authenticating:
        return t == S::SteadyOffline || t == S::TemporaryFailureOffline || t == S::GettingChatWebConfig || t == S::LoggedIn;
    case S::LoggedIn:
        return t == S::SteadyOffline || t == S::GettingChatWebConfig || t == S::Authenticating;
    case S::Reconnecting:
        return t == S::SteadyOffline || t == S::TemporaryFailureOffline || t == S::Authenticating || t == S::LoggedIn;
    }
    qCritical() << "Unhandled case:" << from.name();
    return false;
}

bool NetworkStateMachine::isControllerTransition(const NetworkState& from, const NetworkState& to)
{
    using S = NetworkState;
    const S::Value f = from.value();
    const S::Value t = to.value();
    // Asked only after isValidTransition() has refused, so none of these pairs is in that table. A
    // repeated TemporaryFailureOffline starts its 60 seconds afresh.
    return (f == S::LoggedIn && (t == S::Reconnecting || t == S::TemporaryFailureOffline)) || (f == S::Authenticating && t == S::Connecting)
        || (f == S::Reconnecting && t == S::GettingChatWebConfig) || (f == S::SteadyOffline && t == S::TemporaryFailureOffline)
        || (f == S::TemporaryFailureOffline && t == S::TemporaryFailureOffline);
}

int NetworkStateMachine::stateTimeoutInSeconds(NetworkState state)
{
    switch (state.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        // Any negative result means no time limit; setState() then leaves the timer stopped.
        return -1;
    case NetworkState::TemporaryFailureOffline:
        return 60;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
        return 15;
    }
    qCritical() << "Unhandled case:" << state.name();
    return -1;
}

void NetworkStateMachine::onStateTimeout()
{
    const NetworkState current = state();
    switch (current.value()) {
    case NetworkState::TemporaryFailureOffline:
        setState(NetworkState::GettingChatWebConfig);
        return;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Authenticating:
        setState(NetworkState::TemporaryFailureOffline);
        return;
    case NetworkState::Connecting:
        // Unlike the states above, Connecting does not give up here: entering it again grants
        // another 15 seconds and emits the signal, so listeners learn of each round.
        setState(NetworkState::Connecting);
        return;
    case NetworkState::SteadyOffline:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        // These states start no timer, so only a direct call of this public slot gets here.
        qCritical() << "Must never enter here";
        return;
    }
    qCritical() << "Unhandled case:" << current.name();
}

} // namespace network_core_impl
