#pragma once

#include "network_core/network.h"
#include "network_core/networkcommand.h"
#include "network_core/networkevent.h"

#include <QList>
#include <QStringList>

/// Records the commands handed to it instead of sending them, and counts the
/// connection requests; its state is whatever the test sets, announced as the
/// real connection does.
class FakeNetwork : public Network
{
    Q_OBJECT

public:
    explicit FakeNetwork(QObject* parent = nullptr)
        : Network(QStringLiteral("FAKENETW"), true, parent)
    { }

    LoggedNetworkAccessManager* networkAccessManager() const override { return accessManager; }
    NetworkState networkState() const override { return m_state; }
    HttpChannelState httpChannelState() const override { return m_channelState; }
    NetworkDiagnostics* diagnostics() const override { return nullptr; }
    const QString& connectionId() const override { return m_connectionId; }
    void sendCommandToServer(const NetworkCommand& command) override { commands.append(command); }
    QNetworkRequest fileTransferRequestTemplate() const override { return fileTransferTemplate; }
    int remainingNetworkStateTimeMillis() const override { return -1; }

    void connectToChatServer() override { ++connectCount; }
    void reconnectToChatServer() override { ++reconnectCount; }
    void disconnectFromChatServer() override { ++disconnectCount; }
    void logout() override { ++logoutCount; }
    void forceLogout() override { ++forceLogoutCount; }

    /// Changes the state and announces it, as every state change is.
    void setState(NetworkState::Value state)
    {
        m_state = state;
        Q_EMIT networkEvent(NetworkStateChangedNetworkEvent());
    }
    /// Only for the start of a test: no announcement.
    void setStateSilently(NetworkState::Value state) { m_state = state; }
    /// Changes the HTTP channel's state and announces it.
    void setHttpChannelState(HttpChannelState::Value state)
    {
        m_channelState = state;
        Q_EMIT networkEvent(ChannelStateChangedNetworkEvent());
    }
    void requireAuthentication() { Q_EMIT networkEvent(AuthenticationRequiredEvent()); }

    /// "NAME arg1|arg2|..." for every command handed over, oldest first.
    QStringList sent() const
    {
        QStringList result;
        for (const NetworkCommand& command : commands)
            result.append(describe(command));
        return result;
    }
    QStringList takeSent()
    {
        const QStringList result = sent();
        commands.clear();
        return result;
    }

    static QString describe(const NetworkCommand& command)
    {
        QStringList items;
        for (int i = 0; i < command.args().count(); ++i) {
            QString item;
            command.args().getString(i, &item);
            items.append(item);
        }
        return items.isEmpty() ? command.name() : command.name() + QLatin1Char(' ') + items.join(QLatin1Char('|'));
    }

    QList<NetworkCommand> commands;
    /// Handed out for plain downloads (message images); none by default. Not owned.
    LoggedNetworkAccessManager* accessManager = nullptr;
    /// Where uploads would go; empty until the test names its chat server.
    QNetworkRequest fileTransferTemplate;
    int connectCount = 0;
    int reconnectCount = 0;
    int disconnectCount = 0;
    int logoutCount = 0;
    int forceLogoutCount = 0;

private:
    NetworkState m_state = NetworkState::SteadyOffline;
    HttpChannelState m_channelState = HttpChannelState::Idle;
    QString m_connectionId;
};
