#include "room_actions/src/impl/leaveroomaction.h"

#include "application_config_core/profile.h"
#include "config/roomtabpaneconfig.h"
#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "room_actions/src/impl/abstractroomaction.h"
#include "room_actions/src/impl/leaveroomconfirmationmessagebox.h"
#include "room_actions/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QMainWindow>

namespace room_actions_impl {

LeaveRoomAction::LeaveRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, Msg::leave_this_room(), parent)
{
    connect(this, &QAction::triggered, this, &LeaveRoomAction::onTriggered);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomRelationTypeChangedModelEvent }, ModelEventKey::room(m_roomId), &LeaveRoomAction::adjust);
    adjust();
}

void LeaveRoomAction::onTriggered()
{
    if (findRoom() == nullptr) {
        AbstractRoomAction::logRoomNotFound(m_roomId);
        return;
    }
    if (RoomTabPaneConfig::getFrom(m_viewContext->profile).m_askBeforeClosingRoom) {
        // One box per room and profile: a box keyed once per application
        // would, raised from another room or window, leave a room the
        // operator is not looking at. A repeat for the same room raises it.
        ViewContext* viewContext = m_viewContext;
        const qint64 roomId = m_roomId;
        ToolWidget::popup([roomId, viewContext] { return new LeaveRoomConfirmationMessageBox(roomId, viewContext); },
            viewContext->mainWindow(),
            ToolWidgetKey(
                StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO)), viewContext->profile->profileName(), roomId));
        return;
    }
    // Leaving deletes the room's action set, this action with it: nothing
    // after this call may touch the action.
    m_viewContext->controller->leaveRoom(m_roomId);
}

void LeaveRoomAction::adjust()
{
    const Room* room = findRoom();
    if (room == nullptr) {
        AbstractRoomAction::logRoomNotFound(m_roomId);
        return;
    }
    const bool mine = room->roomRelationType == RoomRelationType::Talker;
    setEnabled(mine);
    setVisible(mine);
}

} // namespace room_actions_impl
