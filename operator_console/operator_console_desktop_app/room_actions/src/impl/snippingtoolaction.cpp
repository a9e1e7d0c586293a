/*
 * Starts a screen capture and sends the finished picture into the room through
 * sendImageToRoomRequested. A trigger creates a helper that captures on its own; the picture comes
 * back later through screenshotReady to onScreenshotReady(). The enabled state follows the room's
 * relation type and whether snipping is available.
 */
#include "room_actions/src/impl/snippingtoolaction.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippinghelper.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippingtool.h"
#include "room_actions/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QMainWindow>

namespace room_actions_impl {

SnippingToolAction::SnippingToolAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, Msg::take_a_screenshot(), parent)
{
    connect(this, &QAction::triggered, this, &SnippingToolAction::onTriggered);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomRelationTypeChangedModelEvent }, ModelEventKey::room(m_roomId), &SnippingToolAction::adjust);
    adjust();
}

void SnippingToolAction::onTriggered()
{
    // Asked again here, since the answer behind the enabled state dates from the last adjust().
    if (!ScreenSnippingTool::isFeatureAvailable())
        return;
    // Goes by itself when the capture ends, or with this action.
    auto* helper = new ScreenSnippingHelper(m_viewContext->mainWindow(), this);
    // Connected right after creation; the capture's result arrives through this signal and not as
    // a return value.
    connect(helper, &ScreenSnippingHelper::screenshotReady, this, &SnippingToolAction::onScreenshotReady);
}

void SnippingToolAction::onScreenshotReady(const QImage& image)
{
    Q_EMIT m_viewContext->sendImageToRoomRequested(m_roomId, image);
}

void SnippingToolAction::adjust()
{
    // A room missing at construction left the action disabled.
    if (const Room* room = findRoom())
        setEnabled(room->roomRelationType == RoomRelationType::Talker && ScreenSnippingTool::isFeatureAvailable());
}

} // namespace room_actions_impl
