#pragma once

#include "qtaux_core_middle/timeout.h"

#include <QList>
#include <QObject>
#include <QRect>

#include <array>
#include <memory>

class QTimer;
class QWidget;

namespace notification_area_impl {

/// The primary screen's geometry and available geometry.
struct ScreenAreas
{
    QRect geometry;
    QRect available;
};

using ScreenAreasFunction = ScreenAreas (*)();

/// Read anew at every step: the primary screen's, unless a test set a function.
ScreenAreas screenAreas();
/// For tests; nullptr restores the primary screen.
void setScreenAreasFunction(ScreenAreasFunction function);

/// One shown notification: its widget, its life time and whether it fades.
class NotificationHandler : public QObject
{
    Q_OBJECT

public:
    /// Opacity taken off at every tick of a fade.
    static constexpr double FadeStep = 0.06;

    /// The life time starts now.
    NotificationHandler(QWidget* widget, qint64 lifetimeMillis);
    /// Deletes a widget that still exists at once.
    ~NotificationHandler() override;

    QWidget* widget() const { return m_widget; }
    bool isFading() const { return m_fading; }

    void service();
    /// Starts the fade when the widget is this handler's.
    bool fadeIfMyNotificationWidget(QWidget* widget);
    /// Null when the widget is gone.
    QRect frameGeometry() const;
    void translateGeometry(int dx, int dy);

private Q_SLOTS:
    void onNotificationWidgetdestroyed();

private:
    bool m_fading = false;
    QWidget* m_widget; // Owned: deleted later once faded, at once with the handler.
    Timeout m_lifetime;
};

/// The notifications of one corner, nearest the corner first; every 20 ms
/// while it holds any it ages and fades them and slides them towards the
/// corner by at most 10 pixels.
class NotificationStack : public QObject
{
public:
    static constexpr int ServiceIntervalMillis = 20;
    static constexpr int MaximumSlideStep = 10;

    explicit NotificationStack(Qt::Corner corner);
    ~NotificationStack() override;

    Qt::Corner corner() const { return m_corner; }
    const QList<NotificationHandler*>& handlers() const { return m_handlers; }
    bool isServiceRunning() const;

    void push(QWidget* widget, qint64 lifetimeMillis);
    void service();
    void deleteAllNotifications();
    int notificationWidgetCount() const;
    bool fadeNotificationIfAny(QWidget* widget);

private:
    bool isTop() const;
    bool isLeft() const;
    /// The last handler whose widget still exists.
    NotificationHandler* lastShown() const;

    const Qt::Corner m_corner;
    QTimer* m_timer; // Owned through the parent chain.
    QList<NotificationHandler*> m_handlers; // Owned.
};

/// The four corners' stacks and the limit of eight notifications in all.
class NotificationManagerImpl
{
public:
    static constexpr int MaximumNotificationCount = 8;

    NotificationManagerImpl();
    ~NotificationManagerImpl();

    void putNotification(QWidget* widget, qint64 lifetimeMillis, int corner);
    void fadeNotification(QWidget* widget);
    void deleteAllNotifications();

    NotificationStack* stack(Qt::Corner corner) const;
    /// In all four corners, fading ones included.
    int notificationCount() const;

private:
    /// Indexed by Qt::Corner: top left, top right, bottom left, bottom right.
    std::array<std::unique_ptr<NotificationStack>, 4> m_stacks;
};

} // namespace notification_area_impl
