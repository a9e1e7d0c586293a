/*
 * Supplies the views with diagnostics held in public fields, which the getters return unchanged.
 * Writing a field tells nobody: a test either fills the fields before it creates a view or emits
 * changed() afterwards. The two setters do both steps themselves. The network class creates one
 * such object and returns it as its diagnostics, so a window built on that network reads the same
 * fields the test writes.
 */
#pragma once

#include "network_core/networkdiagnostics.h"

#include "test_support/fakenetwork.h"

/// Diagnostics whose every value is what the test sets; forcing a state
/// appends it to the history, as the connection's state machines do.
class FakeNetworkDiagnostics : public NetworkDiagnostics
{
public:
    explicit FakeNetworkDiagnostics(QObject* parent = nullptr)
        : NetworkDiagnostics(parent)
    { }

    QString toDisplayString() const override { return QString(); }
    QList<NetworkState> networkStateHistory() const override { return networkStates; }
    void setNetworkState(const NetworkState& state) override
    {
        // Appended before the signal, because directly connected views read the history while it
        // is being emitted. Forcing Connecting on the initial history makes it current, with
        // SteadyOffline one transition back.
        networkStates.append(state);
        Q_EMIT changed();
    }
    QList<HttpChannelState> httpChannelStateHistory() const override { return channelStates; }
    void setHttpChannelState(const HttpChannelState& state) override
    {
        channelStates.append(state);
        Q_EMIT changed();
    }
    int networkStateRemainingTimeInSeconds() const override { return networkStateSeconds; }
    int httpChannelStateRemainingTimeInSeconds() const override { return channelStateSeconds; }
    QString selectedChatWebId() const override { return selected; }
    QStringList goodChatWebIds() const override { return good; }
    QStringList badChatWebIds() const override { return bad; }
    int timeUntilDispatchPollInSeconds() const override { return dispatchPollSeconds; }
    QStringList inProgressNetworkReplies() const override { return replies; }
    int timeUntilBadChatWebsCheckInSeconds() const override { return badChatWebsCheckSeconds; }
    int timeUntilSelectChatWebInSeconds() const override { return selectChatWebSeconds; }

    // Starts with one entry, so that a state is current from the outset.
    QList<NetworkState> networkStates { NetworkState::SteadyOffline };
    QList<HttpChannelState> channelStates { HttpChannelState::Idle };
    // With -1 the current state's caption has no number.
    int networkStateSeconds = -1;
    int channelStateSeconds = -1;
    QString selected;
    QStringList good;
    QStringList bad;
    int dispatchPollSeconds = -1;
    QStringList replies;
    int badChatWebsCheckSeconds = -1;
    int selectChatWebSeconds = -1;
};

/// A recording network whose diagnostics are the fake above.
class FakeDiagnosedNetwork : public FakeNetwork
{
public:
    using FakeNetwork::FakeNetwork;

    NetworkDiagnostics* diagnostics() const override { return fakeDiagnostics; }

    // The initialiser runs for whichever inherited constructor is used, after the base is built,
    // and makes the network the owner.
    FakeNetworkDiagnostics* fakeDiagnostics = new FakeNetworkDiagnostics(this);
};
