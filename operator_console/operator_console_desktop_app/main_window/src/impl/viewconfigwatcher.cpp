/*
 * Keeps the window's status bar in step with the profile's view settings. The constructor applies
 * the current setting once, and from then on each profile update is compared with the previous
 * settings. A bar is created to show it and removed to hide it, so it keeps no state of its own
 * between the two.
 */
#include "main_window/src/impl/viewconfigwatcher.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "config/viewconfig.h"
#include "status_bar/statusbar.h"
#include "view_context/viewcontext.h"

#include <QMainWindow>

namespace main_window_impl {

// The window is also the parent, so it deletes the watcher and outlives its use of m_window.
ViewConfigWatcher::ViewConfigWatcher(ViewContext* viewContext, QMainWindow* window)
    : QObject(window)
    , m_viewContext(viewContext)
    , m_window(window)
{
    connect(viewContext->profile, &Profile::profileUpdated, this, &ViewConfigWatcher::onProfileUpdated);
    applyStatusBarVisibility(ViewConfig::getFrom(viewContext->profile).m_isStatusBarVisible);
}

void ViewConfigWatcher::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // A profile update may concern other settings. Comparing old with new avoids replacing a
    // visible bar with a fresh one for no reason.
    const ViewConfig& before = ViewConfig::getFrom(event.oldConfigSections());
    const ViewConfig& after = ViewConfig::getFrom(event.newConfigSections());
    if (before.m_isStatusBarVisible != after.m_isStatusBarVisible)
        applyStatusBarVisibility(after.m_isStatusBarVisible);
}

// Hiding passes null, which removes the bar, so pointers to it must not be kept elsewhere.
// QMainWindow::statusBar() creates an empty bar when there is none, so calling it while the bar is
// hidden would bring one back.
void ViewConfigWatcher::applyStatusBarVisibility(bool visible)
{
    // The window deletes the bar it replaces.
    m_window->setStatusBar(visible ? new StatusBar(m_viewContext, m_window) : nullptr);
}

} // namespace main_window_impl
