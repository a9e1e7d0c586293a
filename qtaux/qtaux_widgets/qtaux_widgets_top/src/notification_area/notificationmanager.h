#pragma once

#include <QtGlobal>

class QWidget;

namespace notification_area_impl {
class NotificationManagerImpl;
}

/// Shows small top-level notification windows in a corner of the primary
/// screen, stacked edge to edge towards the corner; each lives for its time,
/// fades out and is deleted, and the others slide into its place. At most
/// eight are shown at once; more are dropped. The manager takes over every
/// widget it is given.
class NotificationManager
{
public:
    NotificationManager();
    ~NotificationManager();
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    /// The process-wide manager, made on first use on the GUI thread.
    static NotificationManager* global();

    /// Corners 0 to 3 are the Qt::Corner values; any other value lets the
    /// screen decide: top right below a bar along the top, bottom left beside
    /// a bar along the left, else bottom right.
    void putNotification(QWidget* widget, qint64 lifetimeMillis, int corner);
    /// Starts the fade of a widget the area holds at once; others are left alone.
    void fadeNotification(QWidget* widget);

    notification_area_impl::NotificationManagerImpl* impl() const { return m_impl; }

private:
    notification_area_impl::NotificationManagerImpl* m_impl; // Owned.
};
