#include "qtaux_widgets_top/src/notification_area/impl/notificationmanagerimpl.h"

#include "qtaux_widgets_base/widgetutil.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace notification_area_impl {

namespace {

ScreenAreasFunction installedScreenAreas = nullptr;

} // namespace

ScreenAreas screenAreas()
{
    if (installedScreenAreas != nullptr)
        return installedScreenAreas();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return ScreenAreas();
    return ScreenAreas { screen->geometry(), screen->availableGeometry() };
}

void setScreenAreasFunction(ScreenAreasFunction function)
{
    installedScreenAreas = function;
}

NotificationHandler::NotificationHandler(QWidget* widget, qint64 lifetimeMillis)
    : m_widget(widget)
    , m_lifetime(lifetimeMillis, 0)
{
    connect(widget, &QObject::destroyed, this, &NotificationHandler::onNotificationWidgetdestroyed);
}

NotificationHandler::~NotificationHandler()
{
    // Past the application's end the process is going anyway; widgets cannot
    // be deleted safely any more.
    if (m_widget != nullptr && QCoreApplication::instance() != nullptr) {
        disconnect(m_widget, &QObject::destroyed, this, &NotificationHandler::onNotificationWidgetdestroyed);
        delete m_widget;
    }
}

void NotificationHandler::onNotificationWidgetdestroyed()
{
    m_widget = nullptr;
}

void NotificationHandler::service()
{
    if (m_widget == nullptr)
        return;
    if (m_lifetime.timeIsOut())
        m_fading = true;
    else if (!m_fading)
        return;
    const double opacity = m_widget->windowOpacity() - FadeStep;
    if (opacity > 0) {
        m_widget->setWindowOpacity(opacity);
        return;
    }
    m_widget->setWindowOpacity(0);
    disconnect(m_widget, &QObject::destroyed, this, &NotificationHandler::onNotificationWidgetdestroyed);
    m_widget->deleteLater();
    m_widget = nullptr;
}

bool NotificationHandler::fadeIfMyNotificationWidget(QWidget* widget)
{
    if (widget == nullptr || widget != m_widget)
        return false;
    m_fading = true;
    return true;
}

QRect NotificationHandler::frameGeometry() const
{
    return m_widget != nullptr ? m_widget->frameGeometry() : QRect();
}

void NotificationHandler::translateGeometry(int dx, int dy)
{
    if (m_widget != nullptr)
        WidgetUtil::translateGeometry(m_widget, dx, dy);
}

NotificationStack::NotificationStack(Qt::Corner corner)
    : m_corner(corner)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(ServiceIntervalMillis);
    connect(m_timer, &QTimer::timeout, this, &NotificationStack::service);
}

NotificationStack::~NotificationStack()
{
    qDeleteAll(m_handlers);
}

bool NotificationStack::isTop() const
{
    return m_corner == Qt::TopLeftCorner || m_corner == Qt::TopRightCorner;
}

bool NotificationStack::isLeft() const
{
    return m_corner == Qt::TopLeftCorner || m_corner == Qt::BottomLeftCorner;
}

bool NotificationStack::isServiceRunning() const
{
    return m_timer->isActive();
}

NotificationHandler* NotificationStack::lastShown() const
{
    for (auto it = m_handlers.crbegin(); it != m_handlers.crend(); ++it) {
        if ((*it)->widget() != nullptr)
            return *it;
    }
    return nullptr;
}

void NotificationStack::push(QWidget* widget, qint64 lifetimeMillis)
{
    auto* handler = new NotificationHandler(widget, lifetimeMillis);
    widget->setWindowOpacity(0);
    widget->show();
    const QRect frame = widget->frameGeometry();
    const QRect available = screenAreas().available;
    // The right corners leave the frame's right edge one pixel inside.
    const int x = isLeft() ? available.left() : available.right() - frame.width();
    const NotificationHandler* last = lastShown();
    int y;
    if (isTop())
        y = last == nullptr ? available.top() : last->frameGeometry().bottom() + 1;
    else
        y = last == nullptr ? available.bottom() - frame.height() : last->frameGeometry().top() - frame.height();
    widget->move(x, y);
    m_handlers.append(handler);
    widget->setWindowOpacity(1.0);
    if (!m_timer->isActive())
        m_timer->start();
}

void NotificationStack::service()
{
    if (m_handlers.isEmpty()) {
        m_timer->stop();
        return;
    }
    for (qsizetype i = 0; i < m_handlers.size();) {
        NotificationHandler* handler = m_handlers.at(i);
        if (handler->widget() == nullptr) {
            m_handlers.removeAt(i);
            delete handler;
            continue;
        }
        handler->service();
        ++i;
    }

    // Towards the corner, each against the one before it as it stands after its own step.
    const QRect available = screenAreas().available;
    const bool top = isTop();
    QRect previous;
    for (NotificationHandler* handler : std::as_const(m_handlers)) {
        const QRect frame = handler->frameGeometry();
        if (frame.isNull())
            continue;
        int gap;
        if (previous.isNull())
            gap = top ? frame.top() - available.top() : available.bottom() - frame.bottom();
        else
            gap = top ? frame.top() - previous.bottom() - 1 : previous.top() - frame.bottom() - 1;
        if (gap > 0) {
            const int step = std::min(gap, MaximumSlideStep);
            handler->translateGeometry(0, top ? -step : step);
        }
        previous = handler->frameGeometry();
    }
}

void NotificationStack::deleteAllNotifications()
{
    qDeleteAll(m_handlers);
    m_handlers.clear();
    m_timer->stop();
}

int NotificationStack::notificationWidgetCount() const
{
    return int(m_handlers.size());
}

bool NotificationStack::fadeNotificationIfAny(QWidget* widget)
{
    bool found = false;
    for (NotificationHandler* handler : std::as_const(m_handlers))
        found = handler->fadeIfMyNotificationWidget(widget) || found;
    return found;
}

NotificationManagerImpl::NotificationManagerImpl()
{
    for (Qt::Corner corner : { Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner })
        m_stacks[corner] = std::make_unique<NotificationStack>(corner);
}

NotificationManagerImpl::~NotificationManagerImpl()
{
    deleteAllNotifications();
}

void NotificationManagerImpl::deleteAllNotifications()
{
    for (const auto& stack : m_stacks)
        stack->deleteAllNotifications();
}

NotificationStack* NotificationManagerImpl::stack(Qt::Corner corner) const
{
    return m_stacks.at(corner).get();
}

int NotificationManagerImpl::notificationCount() const
{
    int count = 0;
    for (const auto& stack : m_stacks)
        count += stack->notificationWidgetCount();
    return count;
}

void NotificationManagerImpl::putNotification(QWidget* widget, qint64 lifetimeMillis, int corner)
{
    if (notificationCount() >= MaximumNotificationCount) {
        widget->deleteLater();
        return;
    }
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    Qt::Corner chosen;
    if (corner >= Qt::TopLeftCorner && corner <= Qt::BottomRightCorner) {
        chosen = Qt::Corner(corner);
    } else {
        // Away from whatever occupies an edge of the screen.
        const ScreenAreas areas = screenAreas();
        if (areas.geometry.top() < areas.available.top())
            chosen = Qt::TopRightCorner;
        else if (areas.geometry.left() < areas.available.left())
            chosen = Qt::BottomLeftCorner;
        else
            chosen = Qt::BottomRightCorner;
    }
    stack(chosen)->push(widget, lifetimeMillis);
}

void NotificationManagerImpl::fadeNotification(QWidget* widget)
{
    for (const auto& stack : m_stacks)
        stack->fadeNotificationIfAny(widget);
}

} // namespace notification_area_impl
