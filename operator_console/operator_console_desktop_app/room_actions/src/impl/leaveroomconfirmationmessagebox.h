#pragma once

#include "room_actions/confirmationmessagebox.h"

class ViewContext;

namespace room_actions_impl {

/// Asks before a room is left. Keeps only the room's id: when the room went
/// meanwhile, "Yes" only closes the box.
class LeaveRoomConfirmationMessageBox : public ConfirmationMessageBox
{
public:
    LeaveRoomConfirmationMessageBox(qint64 roomId, ViewContext* viewContext);

private:
    void onYesButtonClicked();

    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.
};

} // namespace room_actions_impl
