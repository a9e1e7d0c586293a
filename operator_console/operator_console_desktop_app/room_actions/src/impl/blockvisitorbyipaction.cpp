/*
 * Checks that the room's visitor can be blocked and opens the confirmation; the blocking itself is
 * left to BlockVisitorByIPConfirmationMessageBox. The enabled state and the tooltip follow the
 * operator's permission, read at construction and again on each permission event. A trigger looks
 * up the room, its first visitor and that visitor's address in turn; whichever is missing is
 * logged and no box opens.
 */
#include "room_actions/src/impl/blockvisitorbyipaction.h"

#include "application_config_core/profile.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/room.h"
#include "model_entities/roomtalker.h"
#include "model_events/modelevent.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "room_actions/src/impl/blockvisitorbyipconfirmationmessagebox.h"
#include "room_actions/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QMainWindow>

namespace room_actions_impl {

BlockVisitorByIPAction::BlockVisitorByIPAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, Msg::block_this_visitor_by_ip(), parent)
{
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPermissionsChangedModelEvent }, &BlockVisitorByIPAction::updateFromModel);
    connect(this, &QAction::triggered, this, &BlockVisitorByIPAction::onTriggered);
    // The event reports changes, so the present permission is read once here.
    updateFromModel();
}

QString BlockVisitorByIPAction::ipAddressOf(const RoomTalker& visitor)
{
    for (const auto& detail : visitor.m_talkerDetails) {
        if (detail.first == QLatin1String("IP Address:"))
            return detail.second.split(QLatin1Char(','), Qt::SkipEmptyParts).value(0);
    }
    return QString();
}

void BlockVisitorByIPAction::onTriggered()
{
    const Room* room = findRoom();
    if (room == nullptr) {
        qCritical() << "Room not found";
        return;
    }
    const RoomTalker visitor = room->firstVisitorTalkerIfAny();
    if (visitor.m_isNull) {
        qCritical() << "Talker not found";
        return;
    }
    // A value of commas only names no address either.
    const QString ip = ipAddressOf(visitor);
    if (ip.isEmpty()) {
        qCritical() << "IP address not found";
        return;
    }
    // One panel per room and profile: a panel keyed once per application
    // would, raised from another room or window, block an address the
    // operator is not looking at. A repeat for the same room raises it.
    ViewContext* viewContext = m_viewContext;
    // Copied to locals so that the lambda captures plain values and not the action.
    const qint64 roomId = m_roomId;
    ToolWidget::popup([viewContext, roomId, ip] { return new BlockVisitorByIPConfirmationMessageBox(viewContext, roomId, ip); },
        viewContext->mainWindow(),
        ToolWidgetKey(
            StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO)), viewContext->profile->profileName(), roomId));
}

void BlockVisitorByIPAction::updateFromModel()
{
    const bool granted = m_viewContext->model->myOperatorPermissions->m_blockVisitorsPermissionGranted;
    setEnabled(granted);
    // With an empty tooltip QAction falls back to its own text, so a granted permission brings the
    // normal tip back.
    setToolTip(granted ? QString() : Msg::block_option_disabled_by_admin());
}

} // namespace room_actions_impl
