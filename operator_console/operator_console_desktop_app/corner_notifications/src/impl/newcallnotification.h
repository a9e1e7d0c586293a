#pragma once

#include "corner_notifications/src/impl/notificationwidget.h"

class ModelEvent;
class Room;

namespace corner_notifications_impl {

/// A visitor's call (Accept, Deny) or a colleague's call (Room) into a room;
/// it follows the room: the visitor's first message shows under the call, and
/// it closes when the call is taken or the room goes.
class NewCallNotification : public NotificationWidget
{
    Q_OBJECT

public:
    NewCallNotification(ViewContext* viewContext, qint64 roomId);

    EventConfig eventConfig() const override;

public Q_SLOTS:
    void acceptCall();
    void denyCall();
    void openRoom();

private:
    void onModelEvent(const ModelEvent& event);
    void updateNotificationText(Room* room);
    QString visitorMessageText(Room* room) const;

    qint64 m_roomId;
    bool m_isVisitorCall = false;
    qint64 m_visitorTextMessageId = -1;
};

} // namespace corner_notifications_impl
