#include "corner_notifications/cornernotifications.h"

#include "corner_notifications/src/impl/cornernotificationsimpl.h"

CornerNotifications* CornerNotifications::createImpl(ViewContext*, QObject* parent)
{
    return new corner_notifications_impl::CornerNotificationsImpl(parent);
}

namespace corner_notifications_impl {

void CornerNotificationsImpl::showNewVisitorNotification(const QList<qint64>& visitorIds)
{
    QStringList ids;
    for (qint64 id : visitorIds)
        ids.append(QString::number(id));
    shown.append(QStringLiteral("visitors ") + ids.join(QLatin1Char(',')));
}

void CornerNotificationsImpl::showNewTextMessageNotification(qint64 roomId, qint64 textMessageId)
{
    shown.append(QStringLiteral("message %1 %2").arg(roomId).arg(textMessageId));
}

void CornerNotificationsImpl::showNewCallNotification(qint64 roomId)
{
    shown.append(QStringLiteral("call %1").arg(roomId));
}

void CornerNotificationsImpl::showOperatorPresenceChangedNotification(qint64 operatorNumber)
{
    shown.append(QStringLiteral("presence %1").arg(operatorNumber));
}

} // namespace corner_notifications_impl
