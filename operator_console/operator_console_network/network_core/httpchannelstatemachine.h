#pragma once

#include "network_core/httpchannelstate.h"

#include <QList>
#include <QObject>
#include <QTimer>

namespace network_core_impl {

/// The HTTP channel's mode with its history; the times to live move the
/// channel between streaming and polling on their own. Every requested
/// transition is applied; the validity table only decides what is logged.
class HttpChannelStateMachine : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxHistorySize = 256;

    explicit HttpChannelStateMachine(QObject* parent = nullptr);

    const HttpChannelState& state() const { return m_history.last(); }
    QList<HttpChannelState> history() const { return m_history; }
    /// Milliseconds of the schedule left, -1 without timer.
    int remainingTime() const;
    void setState(const HttpChannelState& state);

    static bool isValidTransition(const HttpChannelState& from, const HttpChannelState& to);
    /// Transitions outside the table that the channel makes on purpose (stop
    /// and restart, the failure timer, a reopened stream): logged at the info
    /// level instead of as invalid.
    static bool isChannelTransition(const HttpChannelState& from, const HttpChannelState& to);
    static qint64 stateTtlMillis(const HttpChannelState& state);

Q_SIGNALS:
    void stateTransited();

public Q_SLOTS:
    void onStateTimeout();
    void deleteStateTimeoutTimerIfAny();
    void setStateTimeoutIfNeeded();

private:
    QList<HttpChannelState> m_history;
    QTimer m_timeoutTimer;
};

} // namespace network_core_impl
