#pragma once

#include "network_profile/chatwebconfig.h"
#include "network_profile/dispatchresponse.h"

#include <QObject>
#include <QPointer>

class NetworkProfileDiagnostics;
class NetworkProfileNeeds;

namespace network_profile_impl {

class ChatWebSelector;
class DispatchPoller;
class NetworkProfileDiagnosticsImpl;

/// Runs the dispatch polling and the chat web choice of one connection and
/// reports to the connection through its needs.
class NetworkProfileImpl : public QObject
{
    Q_OBJECT

public:
    /// `needs` is not owned and outlives the profile.
    NetworkProfileImpl(NetworkProfileNeeds* needs, QObject* parent);

    void restart();
    void stop();
    ChatWebConfig selectedChatWeb() const;
    void discardSelectedChatWeb();
    void discardChatWeb(const QString& chatWebId);
    NetworkProfileDiagnostics* diagnostics() const;

    NetworkProfileNeeds* needs() const { return m_needs; }
    /// Null while stopped.
    DispatchPoller* dispatchPoller() const;
    ChatWebSelector* chatWebSelector() const;

public Q_SLOTS:
    void onNetworkProfileConfigUpdated(const NetworkProfileConfig* networkProfileConfig);
    void onServerUnavailableError(const ServerUnavailableErrorConfig* serverUnavailableErrorConfig);

private:
    NetworkProfileNeeds* m_needs; // Not owned.
    // Children; forgotten (and deleted later) on stop and restart.
    QPointer<DispatchPoller> m_dispatchPoller;
    QPointer<ChatWebSelector> m_chatWebSelector;
    NetworkProfileDiagnosticsImpl* m_diagnostics; // Owned (child).
};

} // namespace network_profile_impl
