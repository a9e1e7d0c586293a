/*
 * Keeps one preview flag per room in a map that follows the model's room events: creation inserts
 * the profile's default, deletion removes the entry. Reads fall back to the default of the moment
 * for an unlisted room. Writes change existing entries only, and a real change is announced
 * through the view context.
 */
#include "view_context/roomtoimagepreviewrelations.h"

#include "config/textmessagepaneconfig.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/roomdeletedmodelevent.h"
#include "view_context/viewcontext.h"

RoomToImagePreviewRelations::RoomToImagePreviewRelations(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomCreatedModelEvent, ModelEventType::RoomDeletedModelEvent }, &RoomToImagePreviewRelations::onModelEvent);
}

bool RoomToImagePreviewRelations::showImagePreviewByRoomId(qint64 roomId) const
{
    const auto found = m_showImagePreviewByRoomId.constFind(roomId);
    return found != m_showImagePreviewByRoomId.cend() ? *found : profileDefault();
}

void RoomToImagePreviewRelations::setShowImagePreviewByRoomId(qint64 roomId, bool show)
{
    const auto found = m_showImagePreviewByRoomId.find(roomId);
    if (found == m_showImagePreviewByRoomId.end() || *found == show)
        return;
    *found = show;
    // Emitted after the flag is stored, so a directly connected slot that reads it back gets the
    // new value.
    Q_EMIT m_viewContext->roomToImagePreviewRelationsChanged(roomId);
}

void RoomToImagePreviewRelations::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::RoomCreatedModelEvent:
        // The default is copied here, so a later change to it leaves this room's flag as it was.
        m_showImagePreviewByRoomId.insert(static_cast<const RoomCreatedModelEvent&>(event).m_roomId, profileDefault());
        break;
    case ModelEventType::RoomDeletedModelEvent:
        m_showImagePreviewByRoomId.remove(static_cast<const RoomDeletedModelEvent&>(event).m_roomId);
        break;
    default:
        break;
    }
}

bool RoomToImagePreviewRelations::profileDefault() const
{
    return TextMessagePaneConfig::getFrom(m_viewContext->profile).m_showImagePreviewsByDefault;
}
