/*
 * Holds the state of one chat and turns its changes into model events. A setter that announces
 * stores the new value first, so a receiver that reads the room finds the new state. Events leave
 * through the room's own modelEvent signal, which also passes on those of its text message pool;
 * only display name changes go straight to the model. Whether a talker is a visitor is not stored
 * but found by looking up the session id in the operator pool, and the display name and call lines
 * rest on that.
 */
#include "model_core/room.h"

#include "model_core/displayeventlist.h"
#include "model_core/model.h"
#include "model_core/msg.h"
#include "model_core/operatorpool.h"
#include "model_core/textmessagepool.h"
#include "model_events/acceptvisitorcallcommandsentmodelevent.h"
#include "model_events/roomdisplaynamechangedmodelevent.h"
#include "model_events/roomproactivependingchangedmodelevent.h"
#include "model_events/roomrelationtypechangedmodelevent.h"
#include "model_events/roomstatuschangedmodelevent.h"
#include "model_events/roomtranslationsettingschangedmodelevent.h"
#include "model_events/talkersupdatedmodelevent.h"
#include "model_events/typingnicknamesupdatedmodelevent.h"
#include "model_events/undeliveredtextmessageschangedmodelevent.h"
#include "qtaux_core_base/outsidetext.h"

#include <QDebug>
#include <QSet>
#include <QStringList>

using model_core_impl::Msg;

Room::Room(qint64 roomId, const RoomRelationType& roomRelationType, const QString& name, const QString& secondText,
    const RoomStatus& roomStatus, const QString& uploadPathSegment, qint64 visitorId, bool isRoomStateLoaded, Model* model)
    : roomId(roomId)
    , roomRelationType(roomRelationType)
    , name(name)
    , displayName(name)
    , secondText(secondText)
    , textMessagePool(new TextMessagePool(model))
    , roomStatus(roomStatus)
    , uploadPathSegment(uploadPathSegment)
    , visitorId(visitorId)
    , m_isRoomStateLoaded(isRoomStateLoaded)
    , model(model)
{
    connect(textMessagePool, &TextMessagePool::modelEvent, this, &Room::modelEvent);
}

Room::~Room()
{
    // The pool was built with the model, not with this room, so the room frees it itself.
    delete textMessagePool;
}

void Room::setRoomRelationType(const RoomRelationType& relationType)
{
    if (relationType == roomRelationType)
        return;
    const RoomRelationType oldRelationType = roomRelationType;
    roomRelationType = relationType;
    Q_EMIT modelEvent(RoomRelationTypeChangedModelEvent(roomId, roomRelationType, oldRelationType));
}

void Room::setName(const QString& newName)
{
    if (newName == name)
        return;
    // A room shown under its colleagues' nicknames keeps its display name here and sends no event.
    name = newName;
    refreshDisplayName();
}

void Room::refreshDisplayName()
{
    const QString newDisplayName = composeDisplayName();
    if (newDisplayName == displayName)
        return;
    displayName = newDisplayName;
    model->emitModelEvent(RoomDisplayNameChangedModelEvent(roomId));
}

// Takes the room's own name as soon as a visitor is or was involved: by status, by a talker, even
// one who has left, or by messages. Otherwise, with me, Ann and Bob online, it gives "Ann, Bob".
// The answer depends on the status, the operator pool and the messages too, so a change there
// shows only after refreshDisplayName().
QString Room::composeDisplayName() const
{
    if (roomStatus == RoomStatus::VisitorCalling || roomStatus == RoomStatus::VisitorMissed)
        return name;
    for (const RoomTalker& talker : onlineTalkers) {
        if (isVisitorTalker(talker))
            return name;
    }
    if (textMessagePool->hasVisitorTextMessages())
        return name;
    // A chat among operators is named after the colleagues in it.
    QStringList nickNames;
    for (const RoomTalker& talker : onlineTalkers) {
        if (talker.m_isOnline && talker.m_sessionId != model->m_myOperatorSessionId)
            nickNames.append(talker.m_nickName);
    }
    // Empty when no colleague is online, as the own session is left out; the room's name then
    // stands in.
    const QString joined = nickNames.join(QStringLiteral(", "));
    return joined.isEmpty() ? name : joined;
}

void Room::setRoomStatus(const RoomStatus& status)
{
    if (status == roomStatus)
        return;
    const RoomStatus oldStatus = roomStatus;
    roomStatus = status;
    // A missed call is logged whatever status came before, an accepted one only on the step from
    // VisitorCalling to Regular; VisitorMissed to Regular logs nothing.
    if (status == RoomStatus::VisitorMissed)
        appendCallDisplayEvent(Msg::callMissed(), true);
    if (oldStatus == RoomStatus::VisitorCalling && status == RoomStatus::Regular)
        appendCallDisplayEvent(Msg::callAccepted(), false);
    Q_EMIT modelEvent(RoomStatusChangedModelEvent(roomId, status, oldStatus));
}

RoomTalker Room::firstOnlineVisitorTalkerIfAny() const
{
    for (const RoomTalker& talker : onlineTalkers) {
        if (talker.m_isOnline && isVisitorTalker(talker))
            return talker;
    }
    return RoomTalker();
}

// Also finds visitors who have left; as setOnlineTalkers() puts the departed last, a visitor in
// the latest report is found before them.
RoomTalker Room::firstVisitorTalkerIfAny() const
{
    for (const RoomTalker& talker : onlineTalkers) {
        if (isVisitorTalker(talker))
            return talker;
    }
    return RoomTalker();
}

void Room::setTypingNickNames(const QString& nickNames)
{
    typingNickNames = nickNames;
    Q_EMIT modelEvent(TypingNickNamesUpdatedModelEvent(roomId));
}

void Room::setOnlineTalkers(const RoomTalkerList& talkers)
{
    // The server lists only those present; an offline entry in its list means
    // the list was built wrong somewhere.
    for (const RoomTalker& talker : talkers) {
        if (!talker.m_isOnline)
            qCritical().noquote() << "Offline talker:" << talker.toString();
    }
    // Session ids decide who has left. Old talkers A, B and a given list B, C result in B, C, A
    // with A offline; when A returns, the given entry replaces the offline one, so A is not listed
    // twice.
    QSet<qint64> givenSessionIds;
    givenSessionIds.reserve(talkers.size());
    for (const RoomTalker& talker : talkers)
        givenSessionIds.insert(talker.m_sessionId);
    RoomTalkerList newTalkers = talkers;
    for (const RoomTalker& talker : std::as_const(onlineTalkers)) {
        if (givenSessionIds.contains(talker.m_sessionId))
            continue;
        RoomTalker departed = talker;
        departed.m_isOnline = false;
        newTalkers.append(departed);
    }
    onlineTalkers = newTalkers;
    Q_EMIT modelEvent(TalkersUpdatedModelEvent(roomId));
    // Must follow the assignment, because the display name is composed from onlineTalkers.
    refreshDisplayName();
}

void Room::setAcceptVisitorCallCommandSent()
{
    m_isAcceptVisitorCallCommandSent = true;
    Q_EMIT modelEvent(AcceptVisitorCallCommandSentModelEvent(roomId));
}

void Room::setRoomStateLoaded()
{
    // A second call is logged and leaves the flag as it is; unlike the other setters, this one
    // announces nothing.
    if (m_isRoomStateLoaded) {
        qCritical().noquote() << "m_isRoomStateLoaded already is true.";
        return;
    }
    m_isRoomStateLoaded = true;
}

void Room::setRoomTranslationSettings(const RoomTranslationSettings& settings)
{
    roomTranslationSettings = settings;
    Q_EMIT modelEvent(RoomTranslationSettingsChangedModelEvent(roomId));
}

void Room::setUndeliveredTextMessages(const UndeliveredTextMessageList& textMessages)
{
    if (textMessages == undeliveredTextMessages)
        return;
    undeliveredTextMessages = textMessages;
    Q_EMIT modelEvent(UndeliveredTextMessagesChangedModelEvent(roomId));
}

bool Room::isProactive() const
{
    return roomId == ProactiveRoomId;
}

// The flag counts only in the proactive room; set in another, it is logged on each query and
// reported as false.
bool Room::isProactivePending() const
{
    if (!m_isProactivePending)
        return false;
    if (isProactive())
        return true;
    qCritical().noquote() << "Only proactive room can be also proactive pending";
    return false;
}

void Room::setProactivePending()
{
    // Only the first call announces; the kind of room is checked not here but on reading, in
    // isProactivePending().
    if (m_isProactivePending)
        return;
    m_isProactivePending = true;
    Q_EMIT modelEvent(RoomProactivePendingChangedModelEvent(roomId));
}

bool Room::isAcceptVisitorCallAvailable() const
{
    // Any status other than Regular qualifies, VisitorMissed included, until the command has been
    // sent.
    return !m_isAcceptVisitorCallCommandSent && !(roomStatus == RoomStatus::Regular);
}

bool Room::isVisitorTalker(const RoomTalker& talker) const
{
    return model->operatorPool->findOperatorByOperatorSessionId(talker.m_sessionId) == nullptr;
}

void Room::appendCallDisplayEvent(const QString& text, bool isWarning) const
{
    QString line = text;
    const RoomTalker visitor = firstOnlineVisitorTalkerIfAny();
    // The null talker means that no visitor is online; the line then stays the bare sentence
    // without a nickname.
    if (!visitor.m_isNull)
        line += QLatin1Char(' ') + Msg::nickname() + QLatin1Char(' ') + OutsideText::isolated(visitor.m_nickName) + QLatin1Char('.');
    if (isWarning)
        model->displayEventList->appendWarn(line);
    else
        model->displayEventList->appendInfo(line);
}
