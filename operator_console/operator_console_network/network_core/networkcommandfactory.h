#pragma once

#include "network_core/networkcommand.h"

/// The only place where commands to the chat server are built: each operation
/// fixes a command's name and the order and encoding of its arguments. Nothing
/// is checked; ids, texts and flags go out as given.
class NetworkCommandFactory
{
public:
    static NetworkCommand sendMessageCommand(qint64 roomId, qint64 timeMillis, const QString& text);
    static NetworkCommand editMessageCommand(qint64 roomId, qint64 textMessageId, const QString& text);
    static NetworkCommand deleteMessageCommand(qint64 roomId, qint64 textMessageId);
    /// The first message of a proactive chat invitation to a visitor.
    static NetworkCommand popupCommand(qint64 visitorId, qint64 timeMillis, const QString& text);
    static NetworkCommand leaveRoomCommand(qint64 roomId);
    static NetworkCommand joinChatCommand(qint64 roomId);
    static NetworkCommand acceptVisitorCallCommand(qint64 roomId);
    static NetworkCommand setRoomTypingStateCommand(qint64 roomId, bool typing);
    static NetworkCommand inviteOperatorCommand(qint64 operatorSessionId, qint64 roomId);
    static NetworkCommand changeRoomTranslationSettingsCommand(qint64 roomId, const QString& language, bool enabled);
    /// `presenceStatus` is an OperatorPresenceStatus value.
    static NetworkCommand operatorLoginCommand(
        const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, qint64 presenceStatus);
    /// `presenceStatus` is an OperatorPresenceStatus value.
    static NetworkCommand setOperatorPresenceCommand(qint64 presenceStatus);
    static NetworkCommand setVisitorMonitoringStateCommand(bool on);
    static NetworkCommand operatorLogoutCommand();
    static NetworkCommand forceOperatorLogoutCommand();
    /// Opens a private chat with a colleague.
    static NetworkCommand callOperatorCommand(qint64 operatorSessionId);
    static NetworkCommand askSyncCommand(const QString& text);
    /// `argsString` is itself an args string; it travels as one length-prefixed item.
    static NetworkCommand syncCommand(const QString& argsString);
};
