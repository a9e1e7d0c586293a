#pragma once

#include "controller/controller.h"

class NetworkCommand;
class QObject;
class WebApiResponseJob;

namespace controller_impl {

class OperatorAuthenticationWatcher;
class OperatorPresenceManager;
class SyncManager;
class TextMessageDeliveryManager;

class ControllerImpl : public Controller
{
    Q_OBJECT

public:
    /// The longest text a message may carry, in UTF-16 code units.
    static constexpr int MaxTextMessageLength = 20000;
    /// Proactive invitations are refused for this account; the comparison is case-sensitive.
    static const QString ProactiveChatBlockedCompanyLogin;

    ControllerImpl(ControllerNeeds* controllerNeeds, QObject* parent);

    void setForceAwayStatus(bool forceAwayStatus) override;
    void onSyncEvent(const QList<qint64>& roomIds) override;
    bool sendTextMessageToChatServer(const QString& text, qint64 roomId) override;
    bool sendEditTextMessageCommandToChatServer(const QString& text, qint64 roomId, qint64 textMessageId) override;
    void onTextEditedInMessageInputArea(qint64 roomId) override;
    bool acceptVisitorCall(qint64 roomId) override;
    bool leaveRoom(qint64 roomId) override;
    bool sendInvitation(qint64 operatorSessionId, qint64 roomId) override;
    bool sendDeleteTextMessageCommandToChatServer(qint64 roomId, qint64 textMessageId) override;
    bool sendChangeRoomTranslationSettingsToChatServer(qint64 roomId, bool enabled, const QString& languageCode) override;
    ControllerAsyncJob* sendCreateCannedResponseRequestToChatServer(const QString& title, const QString& text) override;
    ControllerAsyncJob* sendDeleteCannedResponseRequestToChatServer(const QString& idHash) override;
    ControllerAsyncJob* sendUpdateCannedResponseRequestToChatServer(
        const QString& idHash, const QString& title, const QString& text) override;
    ControllerAsyncJob* sendCreateBlockedIPRequestToChatServer(const QString& ipAddress, const QString& comment) override;
    ControllerAsyncJob* sendDeleteBlockedIPRequestToChatServer(const QString& ipAddress) override;
    bool sendUndeliveredTextMessageAgain(qint64 roomId, qint64 undeliveredId) override;
    bool discardUndeliveredTextMessage(qint64 roomId, qint64 undeliveredId) override;

    ControllerNeeds* controllerNeeds() const { return m_pControllerNeeds; }
    OperatorPresenceManager* operatorPresenceManager() const { return m_pOperatorPresenceManager; }
    SyncManager* syncManager() const { return m_pSyncManager; }
    TextMessageDeliveryManager* textMessageDeliveryManager() const { return m_pTextMessageDeliveryManager; }

    /// Trimmed, and cut to MaxTextMessageLength units without splitting a surrogate pair.
    static QString prepareTextMessage(const QString& text);

private:
    /// Hands the command to the network, or logs it as a warning and returns
    /// false while the connection is not signed in: the network would drop it
    /// and the operator would not learn of it.
    bool sendCommand(const NetworkCommand& command);
    bool isSignedIn(const NetworkCommand& command) const;
    ControllerAsyncJob* wrapWebApiJob(QObject* webApi, WebApiResponseJob* job);

    ControllerNeeds* m_pControllerNeeds; // Owned (child).
    OperatorAuthenticationWatcher* m_pOperatorAuthenticationWatcher; // Owned (child).
    OperatorPresenceManager* m_pOperatorPresenceManager; // Owned (child).
    SyncManager* m_pSyncManager; // Owned (child).
    TextMessageDeliveryManager* m_pTextMessageDeliveryManager; // Owned (child).
};

} // namespace controller_impl
