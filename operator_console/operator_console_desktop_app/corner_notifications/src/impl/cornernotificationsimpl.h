#pragma once

#include "corner_notifications/cornernotifications.h"

namespace corner_notifications_impl {

class NotificationWidget;

/// Makes one notification of the asked kind per call; keeps no list of them.
class CornerNotificationsImpl : public CornerNotifications
{
public:
    CornerNotificationsImpl(ViewContext* viewContext, QObject* parent);

    void showNewVisitorNotification(const QList<qint64>& visitorIds) override;
    void showNewTextMessageNotification(qint64 roomId, qint64 textMessageId) override;
    void showNewCallNotification(qint64 roomId) override;
    void showOperatorPresenceChangedNotification(qint64 operatorNumber) override;

private:
    /// The notification goes with the facade, and closes when the main window
    /// comes to the foreground if its event asks for that.
    void connect(NotificationWidget* notification);

    ViewContext* m_viewContext; // Not owned.
};

} // namespace corner_notifications_impl
