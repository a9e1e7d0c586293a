#pragma once

#include "model_entities/roomtalkerdetails.h"

#include <QString>

/// One participant of a room.
class RoomTalker
{
public:
    /// The null talker.
    RoomTalker();
    RoomTalker(qint64 sessionId, const QString& nickName, const RoomTalkerDetails& talkerDetails, bool isOnline);

    QString toString() const;

    bool m_isNull;
    /// The visitor's or operator's session id.
    qint64 m_sessionId;
    QString m_nickName;
    RoomTalkerDetails m_talkerDetails;
    /// A room keeps talkers who left, with this false.
    bool m_isOnline;
};
