#pragma once

#include <QHash>
#include <QObject>

class Model;
class Room;
class Visitor;

/// Which visitor is in which room: the visitors the operators have caught.
class VisitorToRoomRelations : public QObject
{
    Q_OBJECT

public:
    explicit VisitorToRoomRelations(Model* model);

    /// Replaces the relations and announces what was added and removed, also when nothing was.
    void update(const QHash<qint64, qint64>& visitorIdToRoomId);
    bool roomIdByVisitorId(qint64 visitorId, qint64* roomId) const;
    /// Names one of the visitors when several share the room.
    bool visitorIdByRoomId(qint64 roomId, qint64* visitorId) const;
    Room* findRoomByVisitorId(qint64 visitorId) const;
    Visitor* findVisitorByRoomId(qint64 roomId) const;
    /// Without an event: the model clears everything at once and announces it through the other pools.
    void clearWithoutEvent();

    /// Visitor id to room id; read-only outside this class.
    QHash<qint64, qint64> m_visitorIdToRoomId;

private:
    Model* m_model; // Not owned.
    // Room id to the first visitor of the relation hash in that room.
    QHash<qint64, qint64> m_roomIdToVisitorId;
};
