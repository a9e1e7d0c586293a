#pragma once

#include <functional>

/// The desktop's application dock: the request to reopen the application
/// (a click on its dock icon) and hiding the dock and the menu bar while the
/// screen is captured. Linux desktops have no such dock: the platform in use
/// there reports nothing and hides nothing.
class DockPlatform
{
public:
    virtual ~DockPlatform();

    /// Called on the GUI thread after each reopen request, once the desktop's
    /// own handling of it has run; the argument tells whether the application
    /// had visible windows. Replaces an earlier callback; an empty function
    /// stops the reports.
    virtual void setReopenCallback(std::function<void(bool hasVisibleWindows)> callback) = 0;
    /// Hides the dock and the menu bar until restoreDockAndMenuBar().
    virtual void hideDockAndMenuBar() = 0;
    virtual void restoreDockAndMenuBar() = 0;

    /// The platform in use: the one of this desktop unless a test installed another.
    static DockPlatform* instance();
    /// For tests; not owned, null restores the desktop's platform.
    static void setInstance(DockPlatform* platform);
};
