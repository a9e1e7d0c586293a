#pragma once

#include "model_core/modeleventdispatcher.h"

class Room;

namespace input_pane_impl {

/// A change of the operator's relation to the room or of the proactive
/// invitation's state: what decides whether the operator may write there.
inline constexpr ModelEventDispatcher::Kinds WritabilityKinds
    = { ModelEventType::RoomRelationTypeChangedModelEvent, ModelEventType::RoomProactivePendingChangedModelEvent };

/// A talker's room, and the proactive room only until its invitation went out.
bool isWritable(const Room& room);

} // namespace input_pane_impl
