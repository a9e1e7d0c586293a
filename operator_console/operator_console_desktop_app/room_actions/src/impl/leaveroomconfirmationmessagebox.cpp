/*
 * Ties the "Yes" answer of a confirmation box to leaving the room, checking at the click that the
 * model still has it.
 */
#include "room_actions/src/impl/leaveroomconfirmationmessagebox.h"

#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/roompool.h"
#include "room_actions/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QMainWindow>

namespace room_actions_impl {

// The callback captures this before the members are set; that works because it reads them only
// when the button is clicked later.
LeaveRoomConfirmationMessageBox::LeaveRoomConfirmationMessageBox(qint64 roomId, ViewContext* viewContext)
    : ConfirmationMessageBox(
        Msg::are_you_sure_you_want_to_close_this_room(), Msg::yes(), Msg::no(), Yes::Destroys, [this] { onYesButtonClicked(); },
        viewContext->mainWindow())
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("LeaveRoomConfirmationMessageBox"));
}

void LeaveRoomConfirmationMessageBox::onYesButtonClicked()
{
    if (m_viewContext->model->roomPool->contains(m_roomId))
        m_viewContext->controller->leaveRoom(m_roomId);
}

} // namespace room_actions_impl
