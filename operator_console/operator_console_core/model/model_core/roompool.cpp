/*
 * Keeps the rooms in two containers that must agree: a list that owns them and gives the creation
 * order, and a hash by room id for lookups. appendRoom fills both, while deleteRoom and clear
 * empty both before they announce anything, so a receiver of an event finds the pool already
 * changed. The pool announces creation, deletion and loading through the model, and passes the
 * rooms' own events on through its own signal. Rooms are handed out as plain pointers that stay
 * valid only until the room is deleted.
 */
#include "model_core/roompool.h"

#include "model_core/model.h"
#include "model_core/msg.h"
#include "model_core/room.h"
#include "model_events/appealtousermodelevent.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/roomdeletedmodelevent.h"
#include "model_events/roomloadedmodelevent.h"

#include <QDebug>

#include <utility>

using model_core_impl::Msg;

RoomPool::RoomPool(Model* model)
    : QObject(model)
    , m_model(model)
{ }

RoomPool::~RoomPool()
{
    // Unlike clear(), destruction announces no deletions.
    qDeleteAll(m_rooms);
}

QList<qint64> RoomPool::roomIds() const
{
    QList<qint64> ids;
    ids.reserve(m_rooms.size());
    for (const Room* room : m_rooms)
        ids.append(room->roomId);
    return ids;
}

bool RoomPool::isEmpty() const
{
    return m_rooms.isEmpty();
}

bool RoomPool::contains(qint64 roomId) const
{
    return m_roomsById.contains(roomId);
}

Room* RoomPool::findRoomByRoomId(qint64 roomId) const
{
    return m_roomsById.value(roomId, nullptr);
}

Room* RoomPool::proactiveRoomByVisitorId(qint64 visitorId) const
{
    // The proactive room has one fixed id, so a single lookup finds it. The visitor is still
    // compared, because the invitation may be meant for somebody else.
    Room* room = findRoomByRoomId(Room::ProactiveRoomId);
    return room != nullptr && room->visitorId == visitorId ? room : nullptr;
}

QList<Room*> RoomPool::roomsByRoomRelationType(const RoomRelationType& relationType) const
{
    QList<Room*> result;
    for (Room* room : m_rooms) {
        if (room->roomRelationType == relationType)
            result.append(room);
    }
    return result;
}

int RoomPool::roomsCountByRoomRelationType(const RoomRelationType& relationType) const
{
    int count = 0;
    for (const Room* room : m_rooms) {
        if (room->roomRelationType == relationType)
            ++count;
    }
    return count;
}

Room* RoomPool::findPrivateRoom(qint64 sessionIdA, qint64 sessionIdB) const
{
    for (Room* room : m_rooms) {
        const RoomTalkerList& talkers = room->onlineTalkers;
        // The size check keeps out a chat in which both take part together with a third talker.
        if (talkers.size() == 2 && talkers.contains(sessionIdA) && talkers.contains(sessionIdB))
            return room;
    }
    return nullptr;
}

void RoomPool::createOrUpdateRoom(qint64 roomId, const RoomRelationType& relationType, const QString& name, const QString& secondText,
    const RoomStatus& status, const QString& uploadPathSegment, bool isRoomStateLoaded)
{
    // For a known id the relation decides: the same relation counts as a duplicate, is logged and
    // changes nothing, while another relation overwrites the room's fields in place. Pointers to
    // the room stay valid, and no RoomCreatedModelEvent is sent.
    if (Room* room = findRoomByRoomId(roomId)) {
        if (room->roomRelationType == relationType) {
            qCritical().noquote() << "Room with roomId=" + QString::number(roomId) << "already exists";
            return;
        }
        room->setName(name);
        room->secondText = secondText;
        room->setRoomStatus(status);
        room->uploadPathSegment = uploadPathSegment;
        room->setRoomRelationType(relationType);
        return;
    }
    // The 0 takes the place where createProactiveRoom passes its visitor id. The room is in the
    // pool before the event goes out, so a receiver can look it up.
    appendRoom(new Room(roomId, relationType, name, secondText, status, uploadPathSegment, 0, isRoomStateLoaded, m_model));
    m_model->emitModelEvent(RoomCreatedModelEvent(roomId));
}

void RoomPool::deleteRoom(qint64 roomId)
{
    // take() gives null for an unknown id, which makes the call a silent no-op;
    // createProactiveRoom relies on this when there is no earlier invitation.
    Room* room = m_roomsById.take(roomId);
    if (room == nullptr)
        return;
    m_rooms.removeOne(room);
    delete room;
    m_model->emitModelEvent(RoomDeletedModelEvent(roomId));
}

void RoomPool::clear()
{
    // Every room goes before the first is announced: a reader of the
    // announcements finds none of them left, so that nothing moves to a room
    // that is about to go as well (the current room went through them all).
    const QList<qint64> ids = roomIds();
    // Both containers are empty before the first room is destroyed, so a lookup made during the
    // deletions cannot return a dangling pointer.
    const QList<Room*> rooms = std::exchange(m_rooms, {});
    m_roomsById.clear();
    qDeleteAll(rooms);
    for (qint64 roomId : ids)
        m_model->emitModelEvent(RoomDeletedModelEvent(roomId));
}

void RoomPool::createProactiveRoom(qint64 visitorId)
{
    // Both refusals come before the deletion below, so a refused request leaves an earlier
    // invitation untouched.
    if (m_model->myOperatorPresenceStatus == OperatorPresenceStatus::Away) {
        m_model->emitModelEvent(AppealToUserModelEvent(
            Msg::cannotInitiateProactiveChat(), Msg::initiatingProactiveChat() + QStringLiteral("\r\n\r\n") + Msg::changeStatus()));
        return;
    }
    const VisitorChatStatus chatStatus = m_model->visitorChatStatus(visitorId);
    if (chatStatus == VisitorChatStatus::InMyChat || chatStatus == VisitorChatStatus::InOtherChat) {
        m_model->emitModelEvent(AppealToUserModelEvent(Msg::cannotInitiateProactiveChat(),
            Msg::cannotInitiateProactiveChatLower() + QStringLiteral("\r\n\r\n") + Msg::visitorChating()));
        return;
    }
    // There is never more than one invitation in the making.
    deleteRoom(Room::ProactiveRoomId);
    const QString invitation = QStringLiteral("INVITATION");
    appendRoom(new Room(Room::ProactiveRoomId, RoomRelationType::Talker, invitation, invitation, RoomStatus::Regular, QString(), visitorId,
        false, m_model));
    m_model->emitModelEvent(RoomCreatedModelEvent(Room::ProactiveRoomId));
}

void RoomPool::endRoomStateLoading()
{
    // By id: a receiver of an event may delete rooms on the way.
    const QList<qint64> ids = roomIds();
    for (qint64 roomId : ids) {
        Room* room = findRoomByRoomId(roomId);
        // With ids 1, 2 and 3, a receiver of the event for 1 may delete 2; the lookup then gives
        // null and the loop goes on to 3. A room already loaded is not announced again.
        if (room == nullptr || room->m_isRoomStateLoaded)
            continue;
        room->setRoomStateLoaded();
        m_model->emitModelEvent(RoomLoadedModelEvent(roomId));
    }
}

void RoomPool::appendRoom(Room* room)
{
    // The id must be free: QHash::insert would replace the old pointer while the list kept both
    // rooms. createOrUpdateRoom looks the id up first, and createProactiveRoom deletes the old
    // room.
    m_rooms.append(room);
    m_roomsById.insert(room->roomId, room);
    connect(room, &Room::modelEvent, this, &RoomPool::modelEvent);
}
