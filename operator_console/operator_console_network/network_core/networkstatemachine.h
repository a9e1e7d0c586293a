#pragma once

#include "network_core/networkstate.h"

#include <QList>
#include <QObject>
#include <QTimer>

namespace network_core_impl {

/// The connection's state with its history and the time-out of the current
/// state. Every requested transition is applied; the validity table only
/// decides what is logged as a fault.
class NetworkStateMachine : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxHistorySize = 256;

    explicit NetworkStateMachine(QObject* parent = nullptr);

    const NetworkState& state() const;
    /// 0 is the current state, 1 the one before.
    const NetworkState& stateAt(int historyPos) const;
    const NetworkState& previousState() const;
    QList<NetworkState> history() const { return m_history; }
    /// Milliseconds of the schedule until the current state times out, -1 without time-out.
    int remainingTime() const;
    void setState(const NetworkState& state);

    static bool isValidTransition(const NetworkState& from, const NetworkState& to);
    /// Transitions outside the table that the connection controller makes on
    /// purpose: logged at the info level instead of as invalid.
    static bool isControllerTransition(const NetworkState& from, const NetworkState& to);
    static int stateTimeoutInSeconds(NetworkState state);

Q_SIGNALS:
    void stateTransited();

public Q_SLOTS:
    void onStateTimeout();

private:
    QList<NetworkState> m_history;
    QTimer m_timeoutTimer;
};

} // namespace network_core_impl
