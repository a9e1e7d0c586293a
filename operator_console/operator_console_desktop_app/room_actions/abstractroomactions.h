#pragma once

#include "view_context/roomactions.h"

class ViewContext;

/// Makes the action set of a room.
class AbstractRoomActions : public RoomActions
{
public:
    /// The view context becomes the parent when it caches the set.
    static RoomActions* createImpl(qint64 roomId, ViewContext* viewContext, QObject* parent);

    explicit AbstractRoomActions(QObject* parent)
        : RoomActions(parent)
    { }
};
