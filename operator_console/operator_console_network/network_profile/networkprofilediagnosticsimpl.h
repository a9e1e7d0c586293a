/*
 * Implements the diagnostics interface on top of NetworkProfileImpl, reading its selector and
 * poller at the time of each call. The back pointer stays valid because the implementation is also
 * the QObject parent of this object.
 */
#pragma once

#include "network_profile/networkprofilediagnostics.h"

namespace network_profile_impl {

class NetworkProfileImpl;

class NetworkProfileDiagnosticsImpl : public NetworkProfileDiagnostics
{
    Q_OBJECT

public:
    /// Child of the profile's implementation.
    explicit NetworkProfileDiagnosticsImpl(NetworkProfileImpl* networkProfileImpl);

    QStringList goodChatWebIds() const override;
    QStringList badChatWebIds() const override;
    int timeUntilDispatchPollInSeconds() const override;
    int timeUntilBadChatWebsCheckInSeconds() const override;
    int timeUntilSelectChatWebInSeconds() const override;

private:
    NetworkProfileImpl* m_networkProfileImpl; // Not owned (parent).
};

} // namespace network_profile_impl
