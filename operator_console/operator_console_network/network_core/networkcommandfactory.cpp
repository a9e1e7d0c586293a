/*
 * Each operation fills an Args list and pairs it with a fixed command name. The arguments are told
 * apart by position alone, so the order of the add() calls is part of the protocol and must not
 * change. No transaction id is drawn here: that happens when the command is first serialised, so
 * ids follow the order of serialising, not of building, and a command that is never serialised
 * uses none.
 */
#include "network_core/networkcommandfactory.h"

namespace {

// Widens to qint64 so that a switch is added as the same type as the ids: true travels as 1, false
// as 0.
qint64 flag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

NetworkCommand NetworkCommandFactory::sendMessageCommand(qint64 roomId, qint64 timeMillis, const QString& text)
{
    Args args;
    args.add(roomId);
    args.add(timeMillis);
    args.add(text);
    return NetworkCommand(QStringLiteral("MESSAGE"), args);
}

// Same parameter types as sendMessageCommand, but the second number is the message's id and not a
// time; the compiler does not notice a mix-up.
NetworkCommand NetworkCommandFactory::editMessageCommand(qint64 roomId, qint64 textMessageId, const QString& text)
{
    Args args;
    args.add(roomId);
    args.add(textMessageId);
    args.add(text);
    return NetworkCommand(QStringLiteral("EDIT_MESSAGE"), args);
}

NetworkCommand NetworkCommandFactory::deleteMessageCommand(qint64 roomId, qint64 textMessageId)
{
    Args args;
    args.add(roomId);
    args.add(textMessageId);
    return NetworkCommand(QStringLiteral("DELETE_MESSAGE"), args);
}

// Shaped like MESSAGE, except that the first number is a visitor id, not a room id.
NetworkCommand NetworkCommandFactory::popupCommand(qint64 visitorId, qint64 timeMillis, const QString& text)
{
    Args args;
    args.add(visitorId);
    args.add(timeMillis);
    args.add(text);
    return NetworkCommand(QStringLiteral("POPUP"), args);
}

NetworkCommand NetworkCommandFactory::leaveRoomCommand(qint64 roomId)
{
    Args args;
    args.add(roomId);
    return NetworkCommand(QStringLiteral("LEAVEROOM"), args);
}

NetworkCommand NetworkCommandFactory::joinChatCommand(qint64 roomId)
{
    Args args;
    args.add(roomId);
    return NetworkCommand(QStringLiteral("JOIN_CHAT"), args);
}

// Differs from JOIN_CHAT and LEAVEROOM in its name only; all three carry just the room id.
NetworkCommand NetworkCommandFactory::acceptVisitorCallCommand(qint64 roomId)
{
    Args args;
    args.add(roomId);
    return NetworkCommand(QStringLiteral("ACCEPTVISCALL"), args);
}

NetworkCommand NetworkCommandFactory::setRoomTypingStateCommand(qint64 roomId, bool typing)
{
    Args args;
    args.add(roomId);
    args.add(flag(typing));
    return NetworkCommand(QStringLiteral("TYPING"), args);
}

// The operator session comes before the room here, unlike the commands that start with the room
// id. Both are qint64, so swapped arguments would still compile.
NetworkCommand NetworkCommandFactory::inviteOperatorCommand(qint64 operatorSessionId, qint64 roomId)
{
    Args args;
    args.add(operatorSessionId);
    args.add(roomId);
    return NetworkCommand(QStringLiteral("INVOP"), args);
}

NetworkCommand NetworkCommandFactory::changeRoomTranslationSettingsCommand(qint64 roomId, const QString& language, bool enabled)
{
    Args args;
    args.add(roomId);
    args.add(language);
    // The language is sent even when translation is switched off, so the command keeps three
    // arguments either way.
    args.add(flag(enabled));
    return NetworkCommand(QStringLiteral("CHANGE_ROOM_TRANSLATION_SETTINGS"), args);
}

// Three strings in a row: company, operator and password must be passed in this order, as a swap
// compiles silently.
NetworkCommand NetworkCommandFactory::operatorLoginCommand(
    const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, qint64 presenceStatus)
{
    Args args;
    args.add(companyLogin);
    args.add(operatorLogin);
    args.add(operatorPassword);
    args.add(presenceStatus);
    return NetworkCommand(QStringLiteral("OPLOGIN"), args);
}

NetworkCommand NetworkCommandFactory::setOperatorPresenceCommand(qint64 presenceStatus)
{
    Args args;
    args.add(presenceStatus);
    return NetworkCommand(QStringLiteral("PRESENCE"), args);
}

NetworkCommand NetworkCommandFactory::setVisitorMonitoringStateCommand(bool on)
{
    Args args;
    args.add(flag(on));
    return NetworkCommand(QStringLiteral("VISMON"), args);
}

NetworkCommand NetworkCommandFactory::operatorLogoutCommand()
{
    // With empty Args the serialised text ends after the id, for example "OPLOGOUT 7" for id 7,
    // without a trailing space.
    return NetworkCommand(QStringLiteral("OPLOGOUT"), Args());
}

NetworkCommand NetworkCommandFactory::forceOperatorLogoutCommand()
{
    return NetworkCommand(QStringLiteral("FORCE_OPLOGOUT"), Args());
}

NetworkCommand NetworkCommandFactory::callOperatorCommand(qint64 operatorSessionId)
{
    Args args;
    args.add(operatorSessionId);
    return NetworkCommand(QStringLiteral("CALLOP"), args);
}

NetworkCommand NetworkCommandFactory::askSyncCommand(const QString& text)
{
    Args args;
    args.add(text);
    return NetworkCommand(QStringLiteral("ASK_SYNC"), args);
}

NetworkCommand NetworkCommandFactory::syncCommand(const QString& argsString)
{
    Args args;
    // Added whole as one string, so the items inside it do not become arguments of SYNC itself.
    args.add(argsString);
    return NetworkCommand(QStringLiteral("SYNC"), args);
}
