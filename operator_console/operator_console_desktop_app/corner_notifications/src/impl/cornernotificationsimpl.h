#pragma once

#include "corner_notifications/cornernotifications.h"

#include <QStringList>

namespace corner_notifications_impl {

// Stands in until the notifications are built: it shows nothing and writes
// down what it was asked to show, e.g. "call 12", "message 12 900".
class CornerNotificationsImpl : public CornerNotifications
{
public:
    explicit CornerNotificationsImpl(QObject* parent)
        : CornerNotifications(parent)
    { }

    void showNewVisitorNotification(const QList<qint64>& visitorIds) override;
    void showNewTextMessageNotification(qint64 roomId, qint64 textMessageId) override;
    void showNewCallNotification(qint64 roomId) override;
    void showOperatorPresenceChangedNotification(qint64 operatorNumber) override;

    QStringList shown;
};

} // namespace corner_notifications_impl
