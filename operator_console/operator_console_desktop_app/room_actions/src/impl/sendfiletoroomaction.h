#pragma once

#include <QAction>

class ViewContext;

namespace room_actions_impl {

/// Chooses files and asks the main window to send them into the room. The
/// file dialog opens in the folder of the last choice. Offered in a room I
/// talk in, except the proactive one.
class SendFileToRoomAction : public QAction
{
public:
    SendFileToRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

    qint64 roomId() const { return m_roomId; }

private:
    void onTriggered();
    void adjust();

    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.
};

} // namespace room_actions_impl
