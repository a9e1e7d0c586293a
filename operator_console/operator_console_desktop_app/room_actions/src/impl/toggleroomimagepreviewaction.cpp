/*
 * Flips the room's image preview setting and keeps the action's text in step with it. The setting
 * lives in the view context's relations object, not in the action, so a change made elsewhere
 * shows here too. Data goes round in a circle: onTriggered() writes the setting, and the text is
 * rewritten when roomToImagePreviewRelationsChanged arrives for this room.
 */
#include "room_actions/src/impl/toggleroomimagepreviewaction.h"

#include "room_actions/src/impl/msg.h"
#include "view_context/roomtoimagepreviewrelations.h"
#include "view_context/viewcontext.h"

namespace room_actions_impl {

ToggleRoomImagePreviewAction::ToggleRoomImagePreviewAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, Msg::hide_image_previews(), parent)
{
    connect(this, &QAction::triggered, this, &ToggleRoomImagePreviewAction::onTriggered);
    connect(viewContext, &ViewContext::roomToImagePreviewRelationsChanged, this,
        &ToggleRoomImagePreviewAction::onRoomToImagePreviewRelationsChanged);
    adjustText();
}

void ToggleRoomImagePreviewAction::onTriggered()
{
    if (findRoom() == nullptr) {
        qCritical() << "Room not found";
        return;
    }
    RoomToImagePreviewRelations* relations = m_viewContext->roomToImagePreviewRelations;
    // The text isn't touched here: with previews shown this stores false, and adjustText()
    // switches to the "show" text once the change is reported.
    relations->setShowImagePreviewByRoomId(m_roomId, !relations->showImagePreviewByRoomId(m_roomId));
}

void ToggleRoomImagePreviewAction::onRoomToImagePreviewRelationsChanged(qint64 roomId)
{
    // The signal comes from the shared view context and may concern another room.
    if (roomId == m_roomId)
        adjustText();
}

void ToggleRoomImagePreviewAction::adjustText()
{
    if (findRoom() == nullptr)
        return;
    setText(m_viewContext->roomToImagePreviewRelations->showImagePreviewByRoomId(m_roomId) ? Msg::hide_image_previews()
                                                                                           : Msg::show_image_previews());
}

} // namespace room_actions_impl
