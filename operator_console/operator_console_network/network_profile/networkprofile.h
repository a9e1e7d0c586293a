#pragma once

#include "network_profile/chatwebconfig.h"

#include <QObject>

class NetworkProfileDiagnostics;
class NetworkProfileNeeds;

namespace network_profile_impl {
class NetworkProfileImpl;
}

/// Tells one connection which chat server to use: polls the dispatch service,
/// chooses a chat web and reports through the needs when the choice changes
/// or the service cannot serve the account.
class NetworkProfile : public QObject
{
    Q_OBJECT

public:
    /// Nothing runs until restart(). `needs` is not owned and outlives the profile.
    NetworkProfile(NetworkProfileNeeds* needs, QObject* parent);

    /// Starts over: a new selection and a poll cycle at once.
    void restart();
    void stop();
    /// Null when nothing is selected or the profile is stopped.
    ChatWebConfig selectedChatWeb() const;
    void discardSelectedChatWeb();
    /// Owned by the profile.
    NetworkProfileDiagnostics* diagnostics() const;

    network_profile_impl::NetworkProfileImpl* impl() const { return m_impl; }

private:
    network_profile_impl::NetworkProfileImpl* m_impl; // Owned (child).
};
