#pragma once

#include "room_actions/src/impl/abstractroomaction.h"

namespace room_actions_impl {

/// Puts the room's display name on the clipboard.
class CopyNicknameAction : public AbstractRoomAction
{
public:
    CopyNicknameAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();
};

} // namespace room_actions_impl
