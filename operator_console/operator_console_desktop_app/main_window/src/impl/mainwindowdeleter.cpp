/*
 * Closes a main window in two stages, so that the network has time to act in between. The static
 * entry marks and hides the window, then a deleter on the heap cuts off the window's event
 * handler, logs out or disconnects, and waits on a timer. When that fires, window and deleter are
 * both left to the event loop to delete. The deleter has no parent, so it survives if the window
 * goes first.
 */
#include "main_window/src/impl/mainwindowdeleter.h"

#include "main_window/src/impl/mainwindowimpl.h"
#include "main_window/src/impl/mainwindowintervals.h"
#include "main_window/src/impl/networkeventhandler.h"
#include "network_core/network.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "view_context/viewcontext.h"

#include <QDebug>
#include <QTimer>

namespace main_window_impl {

void MainWindowDeleter::startGentleDeletion(MainWindowImpl* mainWindow)
{
    // The mark is a dynamic property of the window itself; until it is set it reads as false.
    if (mainWindow->property(InProgressProperty).toBool()) {
        qCritical() << "Gentle deletion of MainWindow already in progress";
        return;
    }
    mainWindow->setProperty(InProgressProperty, true);
    mainWindow->hide();
    mainWindow->setDisabled(true);
    (new MainWindowDeleter(mainWindow))->start();
}

MainWindowDeleter::MainWindowDeleter(MainWindowImpl* mainWindow)
    : QObject(nullptr)
    , m_mainWindow(mainWindow)
{ }

void MainWindowDeleter::start()
{
    // Without it no server event reaches the model any more, and the coming
    // disconnection shows nothing.
    delete m_mainWindow->findChild<NetworkEventHandler*>(NetworkEventHandler::ObjectName, Qt::FindDirectChildrenOnly);

    Network* network = m_mainWindow->viewContext()->network;
    int delayMillis = 0;
    switch (network->networkState().value()) {
    case NetworkState::LoggedIn:
        network->logout();
        delayMillis = MainWindowIntervals::signedInDeletionDelayMillis;
        break;
    // Nothing has to leave, so the delay stays 0; the finish still runs from the event loop, not
    // inside the caller.
    case NetworkState::SteadyOffline:
        break;
    default:
        network->disconnectFromChatServer();
        delayMillis = MainWindowIntervals::disconnectingDeletionDelayMillis;
        break;
    }
    QTimer::singleShot(delayMillis, this, &MainWindowDeleter::finalizeDeletion);
}

void MainWindowDeleter::finalizeDeletion()
{
    // The window may have gone during the delay, for instance with its profile; the guarded
    // pointer then reads null.
    if (m_mainWindow.isNull()) {
        qCritical() << "m_mainWindow == nullptr";
    } else {
        WidgetUtil::purgeModalWidgetStack(m_mainWindow);
        m_mainWindow->deleteLater();
    }
    deleteLater();
}

} // namespace main_window_impl
