#include "input_pane/src/impl/roomevents.h"

#include "model_core/room.h"
#include "model_events/roomproactivependingchangedmodelevent.h"
#include "model_events/roomrelationtypechangedmodelevent.h"

namespace input_pane_impl {

bool changesWritability(const ModelEvent& event, qint64 roomId)
{
    switch (event.type().m_value) {
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        return static_cast<const RoomRelationTypeChangedModelEvent&>(event).m_roomId == roomId;
    case ModelEventType::RoomProactivePendingChangedModelEvent:
        return static_cast<const RoomProactivePendingChangedModelEvent&>(event).m_roomId == roomId;
    default:
        return false;
    }
}

bool isWritable(const Room& room)
{
    return room.roomRelationType == RoomRelationType::Talker && !(room.isProactive() && room.isProactivePending());
}

} // namespace input_pane_impl
