/*
 * Joins the pools into one session state and funnels their events into a single signal. Loading a
 * session starts by clearing the old one and storing the operator's identity; the pools are then
 * filled, and the end of loading announces the state and takes over the operator's own presence.
 * The chat queries at the end combine the visitor pool, the room pool and the relations between
 * them.
 */
#include "model_core/model.h"

#include "model_core/accessrestrictionspool.h"
#include "model_core/cannedresponsepool.h"
#include "model_core/displayeventlist.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/visitorpool.h"
#include "model_core/visitortoroomrelations.h"
#include "model_events/billingmessageschangedmodelevent.h"
#include "model_events/isoperatorconsolestateloadedupdatedmodelevent.h"
#include "model_events/myoperatorpresencestatuschangedmodelevent.h"

#include <QDebug>

Model::Model(QObject* parent)
    : QObject(parent)
{
    modelEventDispatcher = new ModelEventDispatcher(this);
    // Qt calls slots in the order of connection, so connecting here, before anyone else can, puts
    // the dispatcher's subscribers ahead of direct receivers of the signal.
    connect(this, &Model::modelEvent, modelEventDispatcher, &ModelEventDispatcher::dispatch);
    roomPool = new RoomPool(this);
    visitorPool = new VisitorPool(this);
    operatorPool = new OperatorPool(this);
    cannedResponsePool = new CannedResponsePool(this);
    accessRestrictionsPool = new AccessRestrictionsPool(this);
    displayEventList = new DisplayEventList(this);
    visitorToRoomRelations = new VisitorToRoomRelations(this);
    myOperatorPermissions = new MyOperatorPermissions(this);

    // These four have a signal of their own, which is passed on. AccessRestrictionsPool has none
    // and calls emitModelEvent() instead.
    connect(roomPool, &RoomPool::modelEvent, this, &Model::modelEvent);
    connect(operatorPool, &OperatorPool::modelEvent, this, &Model::modelEvent);
    connect(cannedResponsePool, &CannedResponsePool::modelEvent, this, &Model::modelEvent);
    connect(displayEventList, &DisplayEventList::modelEvent, this, &Model::modelEvent);

    // Must stay last: it uses the pools created above.
    clear();
}

Model::~Model()
{
    // The rooms' message pools are children of the model but owned by their
    // rooms: the rooms go first, while every pool they reach still exists.
    delete roomPool;
    // The deletion took the pool off the model's list of children, so the QObject destructor,
    // which deletes the remaining ones, does not delete it again.
    roomPool = nullptr;
}

void Model::emitModelEvent(const ModelEvent& event)
{
    Q_EMIT modelEvent(event);
}

void Model::clear()
{
    isOperatorConsoleStateLoaded = false;
    m_myOperatorNumber = 0;
    m_myOperatorSessionId = 0;
    m_myOperatorNickname.clear();
    m_myUploadPathSegment.clear();
    // Assigned directly, so clearing sends no presence event.
    myOperatorPresenceStatus = OperatorPresenceStatus::Offline;

    // Emits an event, as do some of the calls below; the session fields are reset by now, so
    // receivers see a console that is not loaded.
    setBillingMessages(BillingMessageList());
    roomPool->clear();
    visitorPool->clear();
    operatorPool->clear();
    cannedResponsePool->clear();
    visitorToRoomRelations->clearWithoutEvent();
    accessRestrictionsPool->clear();
    myOperatorPermissions->clear();
}

void Model::onStartOperatorConsoleStateLoading(
    qint64 myOperatorNumber, qint64 myOperatorSessionId, const QString& myOperatorNickname, const QString& myUploadPathSegment, bool flag)
{
    Q_UNUSED(flag)
    clear();
    // Stored only after the clearing, which would wipe them.
    m_myOperatorNumber = myOperatorNumber;
    m_myOperatorSessionId = myOperatorSessionId;
    m_myOperatorNickname = myOperatorNickname;
    m_myUploadPathSegment = myUploadPathSegment;
}

void Model::onEndOperatorConsoleStateLoading()
{
    // A second end without a new start is logged and ignored, so the loaded event goes out once
    // per loading.
    if (isOperatorConsoleStateLoaded) {
        qCritical().noquote() << "Operator console state is already loaded";
        return;
    }
    isOperatorConsoleStateLoaded = true;
    // Receivers of this event still see the presence status from before the lookup below; a
    // different one follows in an event of its own.
    emitModelEvent(IsOperatorConsoleStateLoadedUpdatedModelEvent());

    // Needs the operator pool to be filled already. Without a match the state still counts as
    // loaded and the presence stays as it was.
    const Operator* myOperator = operatorPool->findOperatorByOperatorSessionId(m_myOperatorSessionId);
    if (myOperator == nullptr) {
        qCritical().noquote() << "Operator not found by m_myOperatorSessionId=" + QString::number(m_myOperatorSessionId);
        return;
    }
    setMyOperatorPresenceStatus(myOperator->m_presenceStatus);
}

void Model::setBillingMessages(const BillingMessageList& messages)
{
    billingMessages = messages;
    emitModelEvent(BillingMessagesChangedModelEvent());
}

void Model::setMyOperatorPresenceStatus(const OperatorPresenceStatus& status)
{
    // An unchanged status is not announced: an operator found Offline after a fresh start causes
    // no presence event.
    if (status == myOperatorPresenceStatus)
        return;
    myOperatorPresenceStatus = status;
    emitModelEvent(MyOperatorPresenceStatusChangedModelEvent());
}

bool Model::isInviteVisitorToProactiveChatEnabled(qint64 visitorId)
{
    // For an unknown visitor the first test fails and the room lookups are not made.
    return visitorPool->contains(visitorId) && roomPool->proactiveRoomByVisitorId(visitorId) == nullptr
        && visitorToRoomRelations->findRoomByVisitorId(visitorId) == nullptr;
}

VisitorChatStatus Model::visitorChatStatus(qint64 visitorId) const
{
    if (!visitorPool->contains(visitorId)) {
        qCritical().noquote() << ModelError::msgVisitorNotFoundByVisitorId(visitorId);
        return VisitorChatStatus::NoChat;
    }
    // The id is meaningful only when the call returns true; false means the visitor is in no room.
    qint64 roomId = 0;
    if (!visitorToRoomRelations->roomIdByVisitorId(visitorId, &roomId))
        return VisitorChatStatus::NoChat;
    // Say the relations put visitor 7 in room 12: if room 12 is not held, or held as Monitor, the
    // answer is InOtherChat; with another relation it is InMyChat.
    const Room* room = roomPool->findRoomByRoomId(roomId);
    // A room the model does not hold is someone else's chat.
    if (room == nullptr || room->roomRelationType == RoomRelationType::Monitor)
        return VisitorChatStatus::InOtherChat;
    return VisitorChatStatus::InMyChat;
}
