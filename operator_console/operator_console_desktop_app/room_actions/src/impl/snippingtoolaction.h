#pragma once

#include "room_actions/src/impl/abstractroomaction.h"

class QImage;

namespace room_actions_impl {

/// Lets the operator capture a region of the screen and asks the main window
/// to send it into the room. Offered in a room I talk in, the proactive one
/// included, where screen snipping is available.
class SnippingToolAction : public AbstractRoomAction
{
public:
    SnippingToolAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();
    void onScreenshotReady(const QImage& image);
    void adjust();
};

} // namespace room_actions_impl
