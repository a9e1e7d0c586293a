#pragma once

#include "main_window/mainwindow.h"
#include "view_context/viewcontext.h"

#include <QMap>
#include <QObject>

class GlobalActions;
class Profile;
class ProfileNameChangedEvent;

namespace operator_console_app_impl {

/// The one main window of every open profile. The only place that makes
/// main windows; it ends them only through their gentle deletion and follows
/// the profiles: switched on, off, created or renamed.
class MainWindowRegistry : public QObject
{
    Q_OBJECT

public:
    MainWindowRegistry(GlobalActions* globalActions, QObject* parent);

    /// The profile's window, made (and the profile marked active) when it has none.
    MainWindow* getOrCreateMainWindow(Profile* profile);
    /// Null when the profile has no window.
    MainWindow* findMainWindowByProfile(Profile* profile) const;
    /// In the order of the profiles' identity.
    QList<MainWindow*> mainWindows() const { return m_mainWindowList.values(); }
    /// Starts the gentle deletion of every window; each leaves when destroyed.
    void deleteAllMainWindows();
    /// Replaces the window by a new one for the same profile.
    void reopenMainWindow(MainWindow* mainWindow);
    void reopenAllOpenMainWindows();

    /// Makes the connections of the windows made from now on (tests).
    void setNetworkFactory(const ViewContext::NetworkFactory& factory) { m_networkFactory = factory; }

Q_SIGNALS:
    void mainWindowCreated(MainWindow* mainWindow);
    void lastMainWindowDestroyed();

public Q_SLOTS:
    void raiseAllMainWindows();
    void onMainWindowDestroyed(QObject* objMainWindow);
    void onProfileActiveChanged(Profile* profile);
    void onProfileNameChanged(const ProfileNameChangedEvent& event);

private:
    /// Changes the flag without hearing the change itself.
    void setProfileActive(Profile* profile, bool active);

    GlobalActions* m_globalActions; // Not owned.
    QMap<Profile*, MainWindow*> m_mainWindowList; // Not owned: each window ends itself.
    ViewContext::NetworkFactory m_networkFactory;
};

} // namespace operator_console_app_impl
