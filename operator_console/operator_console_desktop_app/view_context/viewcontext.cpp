/*
 * Wires one profile's model, network and controller together and keeps the shared selection (room,
 * view, edited message) in step with the model. The setters ignore an unchanged value, store a new
 * one and then emit the change. Room and message events from the model arrive in onModelEvent(),
 * which drops cached room actions and repairs a selection whose room or message is gone. Reactions
 * to a new room are deferred to the event loop, while those to deletions run at once.
 */
#include "view_context/viewcontext.h"

#include "application_config_core/profile.h"
#include "chat_server_event_handler/chatservereventhandler.h"
#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/roomdeletedmodelevent.h"
#include "network_core/network.h"
#include "view_context/canmyoperatoreditowntextmessagespermissionchecker.h"
#include "view_context/roomactions.h"
#include "view_context/roomtoimagepreviewrelations.h"
#include "view_context/src/impl/controllerneedsimpl.h"
#include "view_context/src/impl/networkneedsimpl.h"

#include <QDebug>
#include <QTimer>

using view_context_impl::ControllerNeedsImpl;
using view_context_impl::NetworkNeedsImpl;

namespace {

// The needs start without a parent and nothing here deletes them, so whoever builds the network
// must take them over.
Network* createNetwork(Profile* profile, QObject* parent, const ViewContext::NetworkFactory& factory)
{
    auto* needs = new NetworkNeedsImpl(profile, nullptr);
    return factory ? factory(needs, parent) : Network::createInstance(needs, parent);
}

} // namespace

// Members are initialised in the order the class declares them, and the controller needs the model
// and network made before it. The event handler receives this while currentView,
// currentTextMessageEdit and m_currentRoomId are still uninitialised, so its constructor must not
// read them.
ViewContext::ViewContext(Profile* profile, QObject* parent, const NetworkFactory& networkFactory)
    : QObject(parent)
    , profile(profile)
    , model(new Model(this))
    , network(createNetwork(profile, this, networkFactory))
    , controller(Controller::createInstance(new ControllerNeedsImpl(profile, model, network, nullptr), this))
    , chatServerEventHandler(new ChatServerEventHandler(model, this, this, this))
    , roomToImagePreviewRelations(new RoomToImagePreviewRelations(this, this))
{
    qRegisterMetaType<CurrentViewIndex>();
    qRegisterMetaType<CurrentTextMessageEdit>();
    // After the preview flags: a new room has its flag before the context reacts to it.
    model->modelEventDispatcher->subscribe(this,
        { ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent, ModelEventType::TextMessageDeletedModelEvent },
        &ViewContext::onModelEvent);
}

ViewContext::~ViewContext()
{
    // The connection goes first, so that nothing it says on its way out
    // reaches a half-destroyed controller or model.
    disconnect(network, nullptr, nullptr, nullptr);
    // Deleting a child by hand also takes it off its parent's list, so ~QObject does not delete it
    // a second time.
    delete network;
}

Room* ViewContext::currentRoom() const
{
    // Only the id is stored and the room is looked up on each call, so no Room pointer is kept
    // across a deletion.
    return model->roomPool->findRoomByRoomId(m_currentRoomId);
}

bool ViewContext::isRoomCurrent(Room* room) const
{
    return room != nullptr && room->roomId == m_currentRoomId;
}

void ViewContext::setCurrentRoom(qint64 roomId)
{
    if (roomId == m_currentRoomId)
        return;
    const qint64 old = m_currentRoomId;
    // Stored before the signal, so a slot that calls currentRoomId() already sees the new room,
    // and one that sets the same id again returns early instead of recursing.
    m_currentRoomId = roomId;
    Q_EMIT currentRoomChanged(roomId, old);
}

void ViewContext::setCurrentView(const CurrentViewIndex& currentViewIndex)
{
    if (currentViewIndex == currentView)
        return;
    currentView = currentViewIndex;
    Q_EMIT currentViewChanged(currentView);
}

void ViewContext::setCurrentTextMessageEdit(const CurrentTextMessageEdit& edit)
{
    if (edit == currentTextMessageEdit)
        return;
    if (!edit.isNull && !CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(this, edit.roomId, edit.textMessageId).isAllowed)
        return;
    const CurrentTextMessageEdit old = currentTextMessageEdit;
    currentTextMessageEdit = edit;
    Q_EMIT currentTextMessageEditChanged(currentTextMessageEdit, old);
}

RoomActions* ViewContext::roomActions(qint64 roomId)
{
    if (RoomActions* cached = m_roomActions.value(roomId))
        return cached;
    RoomActions* created = nullptr;
    // The slot writes through the address of a local variable, so it must run inside this emit; a
    // queued connection would write too late.
    Q_EMIT createRoomActionsRequested(roomId, &created);
    // A failed request is not cached, so the next call asks again.
    if (created == nullptr)
        return nullptr;
    created->setParent(this);
    m_roomActions.insert(roomId, created);
    return created;
}

void ViewContext::leaveAllRooms()
{
    for (const Room* room : model->roomPool->roomsByRoomRelationType(RoomRelationType::Talker))
        controller->leaveRoom(room->roomId);
}

void ViewContext::onSyncEvent(const QList<qint64>& roomIds)
{
    controller->onSyncEvent(roomIds);
}

void ViewContext::logout()
{
    network->logout();
}

void ViewContext::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::RoomDeletedModelEvent:
        // take() yields null for a room whose actions were never requested, and deleting null does
        // nothing.
        delete m_roomActions.take(static_cast<const RoomDeletedModelEvent&>(event).m_roomId);
        ensureCurrentRoomIsCorrect();
        ensureCurrentTextMessageEditIsCorrect();
        break;
    case ModelEventType::RoomCreatedModelEvent:
        onRoomCreated(static_cast<const RoomCreatedModelEvent&>(event).m_roomId);
        break;
    case ModelEventType::TextMessageDeletedModelEvent:
        ensureCurrentTextMessageEditIsCorrect();
        break;
    default:
        break;
    }
}

void ViewContext::onRoomCreated(qint64 roomId)
{
    const Room* createdRoom = model->roomPool->findRoomByRoomId(roomId);
    if (createdRoom == nullptr) {
        qCritical() << "createdRoom == nullptr";
        return;
    }
    // The deferred choices are dropped with the context.
    const Room* proactiveRoom = model->roomPool->findRoomByRoomId(Room::ProactiveRoomId);
    // When the placeholder itself has just been created, both lookups give the same room; the
    // inequality keeps it from being deleted here and lets the next branch select it.
    if (proactiveRoom != nullptr && proactiveRoom != createdRoom && proactiveRoom->isProactivePending()) {
        // The server's room of an invitation replaces its local placeholder.
        model->roomPool->deleteRoom(Room::ProactiveRoomId);
        // Captures the id, not the Room pointer, because the room could be deleted before the
        // event loop runs this.
        QTimer::singleShot(0, this, [this, roomId] { setCurrentRoom(roomId); });
    } else if (createdRoom->isProactive()) {
        QTimer::singleShot(0, this, [this, roomId] { setCurrentRoom(roomId); });
    } else {
        // An ordinary new room does not take over a valid selection; it matters only when no
        // existing room is current.
        QTimer::singleShot(0, this, &ViewContext::ensureCurrentRoomIsCorrect);
    }
}

// Keeps the current room while the pool has it, else falls back to the pool's first room, or to -1
// when the pool is empty. With rooms 3, 5, 9 in that order and 5 current, nothing changes; once 5
// is deleted, 3 becomes current.
void ViewContext::ensureCurrentRoomIsCorrect()
{
    const RoomPool* pool = model->roomPool;
    qint64 roomId = -1;
    if (!pool->rooms().isEmpty())
        roomId = m_currentRoomId != -1 && pool->contains(m_currentRoomId) ? m_currentRoomId : pool->rooms().first()->roomId;
    setCurrentRoom(roomId);
}

void ViewContext::ensureCurrentTextMessageEditIsCorrect()
{
    if (currentTextMessageEdit.isNull)
        return;
    const Room* room = model->roomPool->findRoomByRoomId(currentTextMessageEdit.roomId);
    // A missing message comes back as a null message object, not a pointer, hence the m_isNull
    // test; a deleted room ends the edit as well.
    if (room != nullptr && !room->textMessagePool->findTextMessageByTextMessageId(currentTextMessageEdit.textMessageId).m_isNull)
        return;
    const CurrentTextMessageEdit old = currentTextMessageEdit;
    currentTextMessageEdit = CurrentTextMessageEdit();
    Q_EMIT currentTextMessageEditChanged(currentTextMessageEdit, old);
}
