/*
 * Turns each request for a notification into a new widget of the matching kind and wires it up.
 * All four show methods go through connect(), which ties the widget to this facade's lifetime and
 * to a watcher of the main window. Only ids and the view context are handed to the widgets.
 */
#include "corner_notifications/cornernotifications.h"

#include "corner_notifications/src/impl/cornernotificationsimpl.h"
#include "corner_notifications/src/impl/mainwindowforegroundstatewatcher.h"
#include "corner_notifications/src/impl/newcallnotification.h"
#include "corner_notifications/src/impl/newmessagenotification.h"
#include "corner_notifications/src/impl/newvisitornotification.h"
#include "corner_notifications/src/impl/operatorpresencechangednotification.h"
#include "corner_notifications/src/impl/resources.h"
#include "view_context/viewcontext.h"

CornerNotifications* CornerNotifications::createImpl(ViewContext* viewContext, QObject* parent)
{
    return new corner_notifications_impl::CornerNotificationsImpl(viewContext, parent);
}

namespace corner_notifications_impl {

CornerNotificationsImpl::CornerNotificationsImpl(ViewContext* viewContext, QObject* parent)
    : CornerNotifications(parent)
    , m_viewContext(viewContext)
{
    // The result is not used; the call is made for its effect, before this facade can build its
    // first notification.
    Resources::global();
}

void CornerNotificationsImpl::showNewVisitorNotification(const QList<qint64>& visitorIds)
{
    connect(new NewVisitorNotification(m_viewContext, visitorIds));
}

void CornerNotificationsImpl::showNewTextMessageNotification(qint64 roomId, qint64 textMessageId)
{
    connect(new NewMessageNotification(m_viewContext, roomId, textMessageId));
}

void CornerNotificationsImpl::showNewCallNotification(qint64 roomId)
{
    connect(new NewCallNotification(m_viewContext, roomId));
}

void CornerNotificationsImpl::showOperatorPresenceChangedNotification(qint64 operatorNumber)
{
    connect(new OperatorPresenceChangedNotification(m_viewContext, operatorNumber));
}

void CornerNotificationsImpl::connect(NotificationWidget* notification)
{
    // Inside this class the plain name connect means the private method, so Qt's own has to be
    // written QObject::connect.
    QObject::connect(this, &QObject::destroyed, notification, &NotificationWidget::discard);
    // The notification is the watcher's parent, so a notification deleted first takes its watcher
    // with it.
    auto* watcher = new MainWindowForegroundStateWatcher(m_viewContext->mainWindow(), notification);
    QObject::connect(watcher, &MainWindowForegroundStateWatcher::mainWindowRaisedToForeground, notification,
        &NotificationWidget::onWindowRaisedToForeground);
}

} // namespace corner_notifications_impl
