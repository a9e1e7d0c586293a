#pragma once

#include "room_actions/src/impl/abstractroomaction.h"

namespace room_actions_impl {

/// Shows or hides the image previews of the room's transcript. Not checkable:
/// its text says what a trigger will do.
class ToggleRoomImagePreviewAction : public AbstractRoomAction
{
public:
    ToggleRoomImagePreviewAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();
    void onRoomToImagePreviewRelationsChanged(qint64 roomId);
    void adjustText();
};

} // namespace room_actions_impl
