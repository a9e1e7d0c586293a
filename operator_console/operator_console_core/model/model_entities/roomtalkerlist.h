#pragma once

#include "model_entities/roomtalker.h"

#include <QList>

/// A room's participants.
class RoomTalkerList : public QList<RoomTalker>
{
public:
    using QList<RoomTalker>::QList;

    /// A copy of the first talker with that session id, else the null talker.
    RoomTalker findBySessionId(qint64 sessionId) const;
    bool contains(qint64 sessionId) const;
};
