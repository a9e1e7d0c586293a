#pragma once

#include "room_actions/src/impl/abstractroomaction.h"

namespace room_actions_impl {

/// Asks the main window for the list of colleagues to invite into the room.
/// Enabled in a room I talk in while another operator is online or away and
/// at least one colleague can be invited.
class ShowOperatorsInvitationList : public AbstractRoomAction
{
public:
    ShowOperatorsInvitationList(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();
    void adjust();
};

} // namespace room_actions_impl
