#pragma once

#include "network_core/httpchannelstate.h"
#include "network_core/networkstate.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

/// A read-only window into one connection's internals for the diagnostics
/// window and the status bar; it can also force either state machine into a
/// state for testing.
class NetworkDiagnostics : public QObject
{
    Q_OBJECT

public:
    virtual QString toDisplayString() const = 0;
    /// Oldest first.
    virtual QList<NetworkState> networkStateHistory() const = 0;
    virtual void setNetworkState(const NetworkState& state) = 0;
    virtual QList<HttpChannelState> httpChannelStateHistory() const = 0;
    virtual void setHttpChannelState(const HttpChannelState& state) = 0;
    /// -1 while no time-out runs.
    virtual int networkStateRemainingTimeInSeconds() const = 0;
    virtual int httpChannelStateRemainingTimeInSeconds() const = 0;
    /// Empty when none is selected.
    virtual QString selectedChatWebId() const = 0;
    virtual QStringList goodChatWebIds() const = 0;
    virtual QStringList badChatWebIds() const = 0;
    virtual int timeUntilDispatchPollInSeconds() const = 0;
    /// The URLs of the requests in flight, without password and query.
    virtual QStringList inProgressNetworkReplies() const = 0;
    virtual int timeUntilBadChatWebsCheckInSeconds() const = 0;
    virtual int timeUntilSelectChatWebInSeconds() const = 0;

Q_SIGNALS:
    /// Receivers re-read whatever they show.
    void changed();

protected:
    explicit NetworkDiagnostics(QObject* parent)
        : QObject(parent)
    { }
};
