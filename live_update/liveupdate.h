#pragma once

#include "live_update/liveupdateconfig.h"

#include <QObject>

namespace live_update_impl {
class LiveUpdateImpl;
}

/// The update check of the whole application: every check interval and on
/// request it asks the update service whether a version is to be offered,
/// offers it in the update dialog, downloads, verifies and installs it.
class LiveUpdate : public QObject
{
    Q_OBJECT

public:
    /// Created on first use; lives until the process ends.
    static LiveUpdate* globalInstance();

    void setConfig(const LiveUpdateConfig& config);
    bool isCriticalUpdateDetected() const;
    /// For the tests of the views that refuse to sign in while a critical update is pending.
    void setCriticalUpdateDetectedForTesting(bool detected);
    /// A manual check: its outcome (up to date, an error or the update dialog) is shown here.
    void checkForNewVersion();

    /// Starts the console an accepted update installed, detached. The entry
    /// point calls it once the event loop has ended and the single-instance
    /// guard is gone, so that the new console does not find the old one
    /// running. False when no update was installed or it cannot be started.
    bool startInstalledUpdate();

Q_SIGNALS:
    void criticalUpdateDetected();
    /// The update is installed: the application is to quit.
    void applicationQuitRequired();

private:
    LiveUpdate();

    live_update_impl::LiveUpdateImpl* m_impl; // Owned.
};
