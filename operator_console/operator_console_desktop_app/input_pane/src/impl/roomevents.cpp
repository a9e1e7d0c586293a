/*
 * Works from the room's present state and caches nothing, so callers ask again after changes.
 */
#include "input_pane/src/impl/roomevents.h"

#include "model_core/room.h"

namespace input_pane_impl {

bool isWritable(const Room& room)
{
    return room.roomRelationType == RoomRelationType::Talker && !(room.isProactive() && room.isProactivePending());
}

} // namespace input_pane_impl
