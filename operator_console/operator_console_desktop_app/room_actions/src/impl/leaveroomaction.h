#pragma once

#include "room_actions/src/impl/abstractroomaction.h"

namespace room_actions_impl {

/// Leaves a room the operator talks in, asking first when the profile says
/// so. Hidden in a monitored room.
class LeaveRoomAction : public AbstractRoomAction
{
public:
    LeaveRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();
    void adjust();
};

} // namespace room_actions_impl
