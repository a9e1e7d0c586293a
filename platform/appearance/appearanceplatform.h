#pragma once

#include <functional>

class QWindow;

/// What the desktop tells about its light or dark appearance, and the dark
/// or light look of a window's frame.
class AppearancePlatform
{
public:
    virtual ~AppearancePlatform();

    /// False when the desktop cannot tell its appearance or report its changes.
    virtual bool isSupported() = 0;
    virtual bool isDark() = 0;
    /// Called with the new state after each change the desktop reports, on the
    /// thread the platform receives it on. Replaces an earlier callback; an
    /// empty function stops the reports.
    virtual void setChangeCallback(std::function<void(bool dark)> callback) = 0;
    /// Asks the window manager to draw the window's frame dark or light; does
    /// nothing where it has no such frames.
    virtual void setWindowFrameDark(QWindow* window, bool dark) = 0;

    /// The platform in use: the desktop portal one unless a test installed another.
    static AppearancePlatform* instance();
    /// For tests; not owned, null restores the portal platform.
    static void setInstance(AppearancePlatform* platform);
};
