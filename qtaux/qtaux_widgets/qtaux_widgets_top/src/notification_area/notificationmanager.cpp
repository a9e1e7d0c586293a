/*
 * Forwards every request to one implementation object that lives exactly as long as the manager,
 * and holds the process-wide manager, whose notifications are deleted when the application is
 * about to quit.
 */
#include "qtaux_widgets_top/src/notification_area/notificationmanager.h"

#include "qtaux_widgets_top/src/notification_area/impl/notificationmanagerimpl.h"

#include <QCoreApplication>

NotificationManager::NotificationManager()
    : m_impl(new notification_area_impl::NotificationManagerImpl)
{ }

NotificationManager::~NotificationManager()
{
    delete m_impl;
}

NotificationManager* NotificationManager::global()
{
    static NotificationManager manager;
    // The initialiser runs once, on the first call. If no application object exists at that
    // moment, no connection is made and later calls do not try again.
    static const bool cleanedUpOnQuit = [] {
        // Widgets must go while the application still exists, not after it.
        if (QCoreApplication* application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] { manager.m_impl->deleteAllNotifications(); });
        return true;
    }();
    Q_UNUSED(cleanedUpOnQuit);
    return &manager;
}

void NotificationManager::putNotification(QWidget* widget, qint64 lifetimeMillis, int corner)
{
    m_impl->putNotification(widget, lifetimeMillis, corner);
}

void NotificationManager::fadeNotification(QWidget* widget)
{
    m_impl->fadeNotification(widget);
}
