/*
 * Turns the numeric kind of a model event into the spelling of its enumerator, for logs and for
 * the text that events give of themselves. A switch answers known kinds with a literal, and a
 * number that matches no case falls out below it, is logged as critical and comes back as decimal
 * text. VisitorPoolClearedModelEvent and VisitorPoolUpdatedModelEvent put this name at the front
 * of their toString() text, so an edited literal changes their output too.
 */
#include "model_events/modeleventtype.h"

#include <QDebug>

// A known kind returns from inside the switch and logs nothing. The lines after the switch run
// only for a value without an enumerator, such as 32 or -1 cast to Value.
QString ModelEventType::name() const
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added to the enum without a name.
    switch (m_value) {
    case OperatorPoolUpdatedModelEvent:
        return QStringLiteral("OperatorPoolUpdatedModelEvent");
    case BillingMessagesChangedModelEvent:
        return QStringLiteral("BillingMessagesChangedModelEvent");
    case MyOperatorPresenceStatusChangedModelEvent:
        return QStringLiteral("MyOperatorPresenceStatusChangedModelEvent");
    case RoomDeletedModelEvent:
        return QStringLiteral("RoomDeletedModelEvent");
    case RoomCreatedModelEvent:
        return QStringLiteral("RoomCreatedModelEvent");
    case RoomLoadedModelEvent:
        return QStringLiteral("RoomLoadedModelEvent");
    case RoomDisplayNameChangedModelEvent:
        return QStringLiteral("RoomDisplayNameChangedModelEvent");
    case RoomRelationTypeChangedModelEvent:
        return QStringLiteral("RoomRelationTypeChangedModelEvent");
    case RoomStatusChangedModelEvent:
        return QStringLiteral("RoomStatusChangedModelEvent");
    case RoomProactivePendingChangedModelEvent:
        return QStringLiteral("RoomProactivePendingChangedModelEvent");
    case VisitorPoolUpdatedModelEvent:
        return QStringLiteral("VisitorPoolUpdatedModelEvent");
    case VisitorPoolLoadingStartedModelEvent:
        return QStringLiteral("VisitorPoolLoadingStartedModelEvent");
    case VisitorPoolLoadingFinishedModelEvent:
        return QStringLiteral("VisitorPoolLoadingFinishedModelEvent");
    case VisitorMonitoringChangedModelEvent:
        return QStringLiteral("VisitorMonitoringChangedModelEvent");
    case CannedResponsePoolUpdatedModelEvent:
        return QStringLiteral("CannedResponsePoolUpdatedModelEvent");
    case DisplayEventListUpdatedModelEvent:
        return QStringLiteral("DisplayEventListUpdatedModelEvent");
    case TextMessageCreatedModelEvent:
        return QStringLiteral("TextMessageCreatedModelEvent");
    case TypingNickNamesUpdatedModelEvent:
        return QStringLiteral("TypingNickNamesUpdatedModelEvent");
    case TalkersUpdatedModelEvent:
        return QStringLiteral("TalkersUpdatedModelEvent");
    case AcceptVisitorCallCommandSentModelEvent:
        return QStringLiteral("AcceptVisitorCallCommandSentModelEvent");
    // Kinds 20 and 21 are named as well, although no event carries them, so a stray 20 or 21 gives
    // a name and no critical message.
    case CurrentCoBrowserVisitorIdChangedModelEvent:
        return QStringLiteral("CurrentCoBrowserVisitorIdChangedModelEvent");
    case CoBrowserStateChangedModelEvent:
        return QStringLiteral("CoBrowserStateChangedModelEvent");
    case VisitorToRoomRelationUpdatedModelEvent:
        return QStringLiteral("VisitorToRoomRelationUpdatedModelEvent");
    case IsOperatorConsoleStateLoadedUpdatedModelEvent:
        return QStringLiteral("IsOperatorConsoleStateLoadedUpdatedModelEvent");
    case AppealToUserModelEvent:
        return QStringLiteral("AppealToUserModelEvent");
    case VisitorPoolClearedModelEvent:
        return QStringLiteral("VisitorPoolClearedModelEvent");
    case AccessRestrictionsPoolUpdatedModelEvent:
        return QStringLiteral("AccessRestrictionsPoolUpdatedModelEvent");
    case MyOperatorPermissionsChangedModelEvent:
        return QStringLiteral("MyOperatorPermissionsChangedModelEvent");
    case TextMessageDeletedModelEvent:
        return QStringLiteral("TextMessageDeletedModelEvent");
    case TextMessageUpdatedModelEvent:
        return QStringLiteral("TextMessageUpdatedModelEvent");
    case RoomTranslationSettingsChangedModelEvent:
        return QStringLiteral("RoomTranslationSettingsChangedModelEvent");
    case UndeliveredTextMessagesChangedModelEvent:
        return QStringLiteral("UndeliveredTextMessagesChangedModelEvent");
    }
    // The stream puts the space between the two parts, so 32 logs as "Unexpected m_value: 32". The
    // test of this class expects that exact text.
    qCritical().noquote() << "Unexpected m_value:" << qint32(m_value);
    // The caller still gets usable text: -1 gives "-1".
    return QString::number(qint32(m_value));
}
