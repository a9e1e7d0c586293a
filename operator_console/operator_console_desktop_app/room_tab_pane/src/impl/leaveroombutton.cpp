#include "room_tab_pane/src/impl/leaveroombutton.h"

#include "qtaux_gui/mpalette.h"
#include "room_tab_pane/src/impl/resources.h"
#include "view_context/roomactions.h"
#include "view_context/viewcontext.h"

namespace room_tab_pane_impl {

LeaveRoomButtonStyle::LeaveRoomButtonStyle(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : MButtonStyleLightSmall(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this](qint64 currentRoomId, qint64 oldCurrentRoomId) {
        if (currentRoomId == m_roomId || oldCurrentRoomId == m_roomId)
            Q_EMIT changed();
    });
}

QColor LeaveRoomButtonStyle::textColor(const MButton* button) const
{
    if (m_viewContext->currentRoomId() == m_roomId)
        return MPalette::instance(button)->qpalette().color(QPalette::HighlightedText);
    return MButtonStyleLight::textColor(button);
}

LeaveRoomButton::LeaveRoomButton(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
{
    setObjectName(QStringLiteral("LeaveRoomButton"));
    setStyle(new LeaveRoomButtonStyle(roomId, viewContext, this));
    setIcon(Resources::global().leaveRoomButton);
    if (RoomActions* actions = viewContext->roomActions(roomId))
        setAction(actions->leaveRoomAction(), false);
}

} // namespace room_tab_pane_impl
