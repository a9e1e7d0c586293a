/*
 * Ties a QAction to a room by id and not by pointer. The constructor looks the room up to set the
 * first enabled state and to follow its destruction; derived actions call findRoom again when they
 * are triggered and must handle null.
 */
#include "room_actions/src/impl/abstractroomaction.h"

#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "view_context/viewcontext.h"

namespace room_actions_impl {

AbstractRoomAction::AbstractRoomAction(qint64 roomId, ViewContext* viewContext, const QString& text, QObject* parent)
    : QAction(text, parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    // With no room under the id nothing is connected, and this class does not enable the action
    // later.
    Room* room = findRoom();
    setEnabled(room != nullptr);
    if (room != nullptr)
        connect(room, &QObject::destroyed, this, &AbstractRoomAction::disable);
}

void AbstractRoomAction::logRoomNotFound(qint64 roomId)
{
    if (roomId != NoRoomId)
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(roomId);
}

Room* AbstractRoomAction::findRoom() const
{
    return m_viewContext->model->roomPool->findRoomByRoomId(m_roomId);
}

void AbstractRoomAction::disable()
{
    setEnabled(false);
}

} // namespace room_actions_impl
