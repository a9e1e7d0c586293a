#pragma once

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mbuttonstyle.h"

class ViewContext;

namespace room_tab_pane_impl {

/// The small light style of a tab's leave button, its cross in the
/// highlighted text colour on the current room's tab.
class LeaveRoomButtonStyle : public MButtonStyleLightSmall
{
public:
    LeaveRoomButtonStyle(qint64 roomId, ViewContext* viewContext, QObject* parent);

    QColor textColor(const MButton* button) const override;

private:
    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.
};

/// The cross of a tab that leaves its room through the room's leave action:
/// shown only where that action is, in rooms the operator talks in.
class LeaveRoomButton : public MButton
{
public:
    LeaveRoomButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);
};

} // namespace room_tab_pane_impl
