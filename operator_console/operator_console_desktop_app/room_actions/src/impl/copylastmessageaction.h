#pragma once

#include "room_actions/src/impl/abstractroomaction.h"

namespace room_actions_impl {

/// Puts the text of the room's newest visitor or operator message on the
/// clipboard, as the model holds it (not its translation); an empty text when
/// there is none.
class CopyLastMessageAction : public AbstractRoomAction
{
public:
    CopyLastMessageAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();
};

} // namespace room_actions_impl
