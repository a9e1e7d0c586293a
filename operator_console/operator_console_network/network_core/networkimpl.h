#pragma once

#include "network_core/dataframeconfirmationpool.h"
#include "network_core/dataframepool.h"
#include "network_core/network.h"
#include "network_core/networkclock.h"
#include "network_core/networkstatemachine.h"
#include "network_core/receiveddataframeidset.h"
#include "network_core/repeatedlogline.h"
#include "network_core/requesttemplates.h"
#include "network_core/undelivereddataframes.h"

#include "network_profile/chatwebconfig.h"
#include "network_profile/chatwebunavailableerror.h"
#include "qtaux_core_base/endofturncall.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

class NetworkProfile;
struct ChatServerNetworkEvent;

namespace network_core_impl {

class HttpChannel;
class HttpCommandSender;
class NetworkDiagnosticsImpl;
class NetworkProfileNeedsImpl;
class NetworkUnit;

/// The connection controller: owns every piece of one connection, reacts to
/// the states of the connection and of its channel, turns the operator's
/// commands into units and the server's units into network events.
class NetworkImpl : public Network
{
    Q_OBJECT

public:
    /// An empty `networkInstanceId` draws a new one. `clock` drives the unit
    /// pools; empty means the schedule's clock (NetworkIntervals).
    NetworkImpl(NetworkNeeds* needs, const QString& networkInstanceId, QObject* parent, NetworkClock clock = NetworkClock());
    ~NetworkImpl() override;

    LoggedNetworkAccessManager* networkAccessManager() const override { return m_networkAccessManager; }
    NetworkState networkState() const override;
    HttpChannelState httpChannelState() const override;
    NetworkDiagnostics* diagnostics() const override;
    const QString& connectionId() const override { return m_connectionId; }
    void sendCommandToServer(const NetworkCommand& command) override;
    QNetworkRequest fileTransferRequestTemplate() const override;
    int remainingNetworkStateTimeMillis() const override;

    void connectToChatServer() override;
    void reconnectToChatServer() override;
    void disconnectFromChatServer() override;
    void logout() override;
    void forceLogout() override;

    /// Built anew at every call: the current chat web and scheme.
    RequestTemplates requestTemplates() const;
    ChatWebConfig selectedChatWeb() const;
    void sendImmediateCommandToServer(const NetworkCommand& command);
    void onJsCommands(const QStringList& commands);
    void discardSelectedChatWeb();

    void onSelectedChatWebChanged();
    void onChatWebUnavailableError(const ChatWebUnavailableError& error);

    NetworkStateMachine* stateMachine() const { return m_stateMachine; }
    HttpChannel* httpChannel() const { return m_httpChannel; }
    NetworkProfile* networkProfile() const { return m_networkProfile; }
    NetworkNeeds* needs() const { return m_needs; }
    const DataFramePool& dataFramePool() const { return m_dataFramePool; }
    const DataFrameConfirmationPool& dataFrameConfirmationPool() const { return m_dataFrameConfirmationPool; }
    const UndeliveredDataFrames& undeliveredDataFrames() const { return m_undeliveredDataFrames; }
    /// A post of the pools waits for its connection; what comes due waits for it.
    bool hasUnwrittenPost() const { return !m_unwrittenPost.isNull(); }

    /// The debug lines of every read of the stream and of every decoded
    /// unit, summed up once a second on a busy connection.
    RepeatedLogLine& receivedCommandsLog() { return m_receivedCommandsLog; }

    void onJsCommand(const QString& jsCommand);
    void handleNetworkUnit(const NetworkUnit* unit);
    void onBeforeHandleEvent(const ChatServerNetworkEvent* event);

public Q_SLOTS:
    void service();

private:
    void onNetworkStateTransited();
    void onChannelStateTransited();
    void onNetworkInterfacesChanged();
    void cleanupForOffline();
    void reportUnconfirmed(const UnconfirmedCommandList& commands);
    void sendCommandsAndConfirmationsToChatServerIfAny();
    /// Runs service() at the next turn of the event loop, once however often asked.
    void scheduleNextSlice();
    void onSessionRequired(const QString& jsCommand);
    void onNetworkUnitCommand(const QString& jsCommand);
    void sendLogoutCommand(const NetworkCommand& command);

    NetworkNeeds* m_needs; // Owned (child).
    NetworkStateMachine* m_stateMachine; // Owned (child).
    LoggedNetworkAccessManager* m_networkAccessManager; // Owned (child).
    NetworkProfileNeedsImpl* m_networkProfileNeeds; // Owned (child).
    NetworkProfile* m_networkProfile; // Owned (child).
    HttpChannel* m_httpChannel; // Owned (child).
    NetworkDiagnosticsImpl* m_diagnostics; // Owned (child).
    QString m_connectionId;
    QStringList m_jsCommandQueue;
    /// Set while service() hands the queued units on, one by one.
    bool m_isDrainingJsCommandQueue = false;
    /// Pending while a call of service() waits for the next turn.
    EndOfTurnCall m_nextSlice { this, [this] { service(); } };
    DataFramePool m_dataFramePool;
    DataFrameConfirmationPool m_dataFrameConfirmationPool;
    /// The post of the pools' frames whose request is not written yet, if any.
    QPointer<HttpCommandSender> m_unwrittenPost;
    ReceivedDataFrameIdSet m_receivedDataFrameIdSet;
    UndeliveredDataFrames m_undeliveredDataFrames;
    RepeatedLogLine m_receivedCommandsLog { QStringLiteral("Received: %1 more reads of jsCommands in the last second") };
    RepeatedLogLine m_decodedUnitsLog { QStringLiteral("Decoded: %1 more units in the last second") };
    QTimer* m_serviceTimer; // Owned (child).
};

} // namespace network_core_impl
