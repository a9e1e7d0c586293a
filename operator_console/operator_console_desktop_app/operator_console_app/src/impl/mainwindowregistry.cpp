/*
 * Maps each open profile to its window and keeps the profile's active flag in step with it in both
 * directions. A flag switched elsewhere opens or closes the window, while a window made or
 * destroyed here sets the flag with the registry's own slot disconnected, so that the two do not
 * chase each other. Closing only starts a gentle deletion; the entry stays until the window's
 * destroyed signal arrives, and the last one to leave is announced. Reopening differs: it drops
 * the entry first and puts a new window in its place.
 */
#include "operator_console_app/src/impl/mainwindowregistry.h"

#include "config/config.h"
#include "application_config_core/profile.h"
#include "main_window/mainwindow.h"
#include "network_core/network.h"
#include "qtaux_widgets_base/widgetutil.h"

#include <QDebug>

namespace operator_console_app_impl {

MainWindowRegistry::MainWindowRegistry(GlobalActions* globalActions, QObject* parent)
    : QObject(parent)
    , m_globalActions(globalActions)
{
    ApplicationConfig* config = Config::global();
    // A new profile takes the same path as a switched one: created active it gets a window,
    // created inactive it has none to close.
    connect(config, &ApplicationConfig::profileCreated, this, &MainWindowRegistry::onProfileActiveChanged);
    connect(config, &ApplicationConfig::profileActiveChanged, this, &MainWindowRegistry::onProfileActiveChanged);
    connect(config, &ApplicationConfig::profileNameChanged, this, &MainWindowRegistry::onProfileNameChanged);
}

MainWindow* MainWindowRegistry::getOrCreateMainWindow(Profile* profile)
{
    if (MainWindow* existing = m_mainWindowList.value(profile))
        return existing;
    auto* viewContext = new ViewContext(profile, nullptr, m_networkFactory);
    viewContext->setGlobalActions(m_globalActions);
    MainWindow* mainWindow = MainWindow::createImpl(viewContext);
    // The window needs the context to be made, so the context can become its child only now; from
    // here on it is deleted with the window.
    viewContext->setParent(mainWindow);
    // Entered before the flag changes and the signal goes out, so that a listener asking for this
    // profile's window finds this one and does not cause a second.
    m_mainWindowList.insert(profile, mainWindow);
    connect(mainWindow, &QObject::destroyed, this, &MainWindowRegistry::onMainWindowDestroyed);
    setProfileActive(profile, true);
    Q_EMIT mainWindowCreated(mainWindow);
    return mainWindow;
}

MainWindow* MainWindowRegistry::findMainWindowByProfile(Profile* profile) const
{
    return m_mainWindowList.value(profile);
}

void MainWindowRegistry::deleteAllMainWindows()
{
    const QList<MainWindow*> windows = mainWindows();
    for (MainWindow* mainWindow : windows)
        mainWindow->startGentleDeletion();
}

void MainWindowRegistry::reopenMainWindow(MainWindow* mainWindow)
{
    Profile* profile = mainWindow->viewContext()->profile;
    if (!m_mainWindowList.contains(profile))
        return;
    // With the entry still there, getOrCreateMainWindow() below would return the old window. The
    // map may be empty for a moment, but lastMainWindowDestroyed is not emitted, since only
    // onMainWindowDestroyed() does that.
    m_mainWindowList.remove(profile);
    mainWindow->hide();
    // Its end no longer concerns the registry.
    disconnect(mainWindow, &QObject::destroyed, this, &MainWindowRegistry::onMainWindowDestroyed);
    // The old window may outlast this call, so its connection is ended before the new window for
    // the same profile is made.
    mainWindow->viewContext()->network->disconnectFromChatServer();
    mainWindow->startGentleDeletion();
    getOrCreateMainWindow(profile);
}

void MainWindowRegistry::reopenAllOpenMainWindows()
{
    // A copy of the list, because each reopening removes an entry from the map and inserts
    // another.
    const QList<MainWindow*> windows = mainWindows();
    for (MainWindow* mainWindow : windows)
        reopenMainWindow(mainWindow);
}

void MainWindowRegistry::raiseAllMainWindows()
{
    const QList<MainWindow*> windows = mainWindows();
    for (MainWindow* mainWindow : windows)
        WidgetUtil::showRaiseActivate(mainWindow);
}

void MainWindowRegistry::onMainWindowDestroyed(QObject* objMainWindow)
{
    // The window is half destroyed: only its address is compared.
    Profile* profile = nullptr;
    for (auto it = m_mainWindowList.cbegin(); it != m_mainWindowList.cend(); ++it) {
        if (static_cast<QObject*>(it.value()) == objMainWindow) {
            profile = it.key();
            break;
        }
    }
    if (profile == nullptr) {
        qCritical() << "The m_mainWindowList does not contain destroyed MainWindow";
        return;
    }
    // The entry is still listed here, so the muting in setProfileActive() matters: otherwise
    // onProfileActiveChanged() would find the half destroyed window and start its deletion again.
    setProfileActive(profile, false);
    m_mainWindowList.remove(profile);
    // Checked after the removal: of two windows, the first to go leaves one entry and stays
    // silent, the second emits the signal.
    if (m_mainWindowList.isEmpty())
        Q_EMIT lastMainWindowDestroyed();
}

void MainWindowRegistry::onProfileActiveChanged(Profile* profile)
{
    if (profile->isActive()) {
        // Does nothing further when the profile already has a window.
        getOrCreateMainWindow(profile);
    } else if (MainWindow* mainWindow = m_mainWindowList.value(profile)) {
        mainWindow->startGentleDeletion();
    }
}

void MainWindowRegistry::onProfileNameChanged(const ProfileNameChangedEvent& event)
{
    // An open window is replaced, not relabelled; a renamed profile without a window needs
    // nothing.
    if (MainWindow* mainWindow = m_mainWindowList.value(event.profile()))
        reopenMainWindow(mainWindow);
}

void MainWindowRegistry::setProfileActive(Profile* profile, bool active)
{
    ApplicationConfig* config = Config::global();
    // Mutes only this slot, and only during the call; other listeners still hear the change, and
    // profileCreated stays connected.
    disconnect(config, &ApplicationConfig::profileActiveChanged, this, &MainWindowRegistry::onProfileActiveChanged);
    profile->setActive(active);
    connect(config, &ApplicationConfig::profileActiveChanged, this, &MainWindowRegistry::onProfileActiveChanged);
}

} // namespace operator_console_app_impl
