#pragma once

#include "qtaux_widgets_base/mmessagebox.h"

class MButton;
class ViewContext;

namespace room_actions_impl {

/// Asks before a room is left. Keeps only the room's id: when the room went
/// meanwhile, "Yes" only closes the box.
class LeaveRoomConfirmationMessageBox : public MMessageBox
{
public:
    LeaveRoomConfirmationMessageBox(qint64 roomId, ViewContext* viewContext);

    MButton* yesButton() const { return m_yesButton; }
    MButton* noButton() const { return m_noButton; }

    QSize sizeHint() const override;

private:
    void onYesButtonClicked();

    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.
    MButton* m_yesButton; // Owned (child).
    MButton* m_noButton; // Owned (child).
};

} // namespace room_actions_impl
