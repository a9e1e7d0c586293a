#pragma once

#include "room_actions/src/impl/abstractroomaction.h"

namespace room_actions_impl {

/// Asks the main window to send the clipboard's image into the room. Offered
/// in a room I talk in, except the proactive one, while the clipboard holds
/// an image; the clipboard is looked at again a while after each change, as
/// some programs fill it in steps.
class SendImageFromClipboardAction : public AbstractRoomAction
{
public:
    /// When the clipboard is looked at after it changed.
    static constexpr int RecheckDelaysMs[] = { 0, 100, 1000 };

    SendImageFromClipboardAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();
    void adjustNowAndLater();
    void adjust();
};

} // namespace room_actions_impl
