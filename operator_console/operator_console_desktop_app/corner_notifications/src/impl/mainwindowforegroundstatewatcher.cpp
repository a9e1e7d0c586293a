/*
 * Polls the main window with a repeating timer: the constructor starts it, each tick runs
 * onService(), and the first tick that finds the window in front or gone ends the polling.
 */
#include "corner_notifications/src/impl/mainwindowforegroundstatewatcher.h"

#include "qtaux_widgets_base/widgetutil.h"

#include <QTimer>

namespace corner_notifications_impl {

namespace {

int serviceIntervalMillis = MainWindowForegroundStateWatcher::DefaultServiceIntervalMillis;

} // namespace

MainWindowForegroundStateWatcher::MainWindowForegroundStateWatcher(QMainWindow* mainWindow, QObject* parent)
    : QObject(parent)
    , m_mainWindow(mainWindow)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &MainWindowForegroundStateWatcher::onService);
    m_timer->start(serviceIntervalMillis);
}

void MainWindowForegroundStateWatcher::setServiceIntervalMillis(int millis)
{
    serviceIntervalMillis = millis;
}

void MainWindowForegroundStateWatcher::onService()
{
    if (m_mainWindow.isNull()) {
        m_timer->stop();
        deleteLater();
        return;
    }
    if (!WidgetUtil::isForegroundWindow(m_mainWindow))
        return;
    // Stopped before the signal because deleteLater() waits for the event loop; a slot running a
    // nested loop could otherwise get a second tick and a second signal.
    m_timer->stop();
    Q_EMIT mainWindowRaisedToForeground();
    deleteLater();
}

} // namespace corner_notifications_impl
