/*
 * Declares the diagnostics object that lives as a Qt child of its connection. It stores no states
 * or counts of its own; the getters ask the connection's parts, and a timer tells receivers when
 * to ask again.
 */
#pragma once

#include "network_core/networkdiagnostics.h"

#include <QTimer>

namespace network_core_impl {

class NetworkImpl;

/// Forwards to the parts of one connection and composes its summary line.
class NetworkDiagnosticsImpl : public NetworkDiagnostics
{
    Q_OBJECT

public:
    // Matches the whole seconds of the getters: a longer period would make the countdowns skip
    // values.
    static constexpr int RefreshMillis = 1000;

    /// `network` is the parent.
    explicit NetworkDiagnosticsImpl(NetworkImpl* network);

    QString toDisplayString() const override;
    QList<NetworkState> networkStateHistory() const override;
    void setNetworkState(const NetworkState& state) override;
    QList<HttpChannelState> httpChannelStateHistory() const override;
    void setHttpChannelState(const HttpChannelState& state) override;
    // Rounded down from milliseconds, so 0 means less than a second is left.
    int networkStateRemainingTimeInSeconds() const override;
    int httpChannelStateRemainingTimeInSeconds() const override;
    QString selectedChatWebId() const override;
    QStringList goodChatWebIds() const override;
    QStringList badChatWebIds() const override;
    int timeUntilDispatchPollInSeconds() const override;
    QStringList inProgressNetworkReplies() const override;
    int timeUntilBadChatWebsCheckInSeconds() const override;
    int timeUntilSelectChatWebInSeconds() const override;

    /// The summary line of the given parts.
    static QString composeDisplayString(const NetworkState& networkState, int networkStateRemainingSeconds,
        const HttpChannelState& channelState, int channelStateRemainingSeconds, const QString& selectedChatWebId, qsizetype goodCount,
        qsizetype badCount, int timeUntilDispatchPollSeconds, qsizetype inProgressCount);

private:
    // Must not be null, as the constructor already connects to its parts.
    NetworkImpl* m_network; // Not owned (parent).
    // Repeats from construction on and is never stopped by this class.
    QTimer m_refreshTimer;
};

} // namespace network_core_impl
