#pragma once

#include "model_entities/roomrelationtype.h"
#include "model_entities/roomstatus.h"
#include "model_events/modelevent.h"

#include <QHash>
#include <QList>
#include <QObject>

class Model;
class Room;

/// The session's rooms in creation order, and the one local room of a
/// proactive invitation.
class RoomPool : public QObject
{
    Q_OBJECT

public:
    explicit RoomPool(Model* model);
    ~RoomPool() override;

    const QList<Room*>& rooms() const { return m_rooms; }
    QList<qint64> roomIds() const;
    bool isEmpty() const;
    bool contains(qint64 roomId) const;
    Room* findRoomByRoomId(qint64 roomId) const;
    Room* proactiveRoomByVisitorId(qint64 visitorId) const;
    QList<Room*> roomsByRoomRelationType(const RoomRelationType& relationType) const;
    int roomsCountByRoomRelationType(const RoomRelationType& relationType) const;
    /// A private chat of two operators: a room of exactly these two talkers.
    Room* findPrivateRoom(qint64 sessionIdA, qint64 sessionIdB) const;
    /// An existing room of another relation is updated: the operator joined a monitored chat, or the reverse.
    void createOrUpdateRoom(qint64 roomId, const RoomRelationType& relationType, const QString& name, const QString& secondText,
        const RoomStatus& status, const QString& uploadPathSegment, bool isRoomStateLoaded);
    void deleteRoom(qint64 roomId);
    /// Deletes every room, then announces each deletion.
    void clear();
    /// Replaces any earlier proactive room, unless I am away or the visitor already chats.
    void createProactiveRoom(qint64 visitorId);
    void endRoomStateLoading();

Q_SIGNALS:
    void modelEvent(const ModelEvent& event);

private:
    void appendRoom(Room* room);

    Model* m_model; // Not owned.
    QList<Room*> m_rooms; // Owned.
    QHash<qint64, Room*> m_roomsById;
};
