/*
 * Finds talkers by session id with a linear scan.
 */
#include "model_entities/roomtalkerlist.h"

RoomTalker RoomTalkerList::findBySessionId(qint64 sessionId) const
{
    for (const RoomTalker& talker : *this) {
        if (talker.m_sessionId == sessionId)
            return talker;
    }
    return RoomTalker();
}

bool RoomTalkerList::contains(qint64 sessionId) const
{
    // A null talker in the list counts as not contained, even when its session id is the one asked
    // for.
    return !findBySessionId(sessionId).m_isNull;
}
