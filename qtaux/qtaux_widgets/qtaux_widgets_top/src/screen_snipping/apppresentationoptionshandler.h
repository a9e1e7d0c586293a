#pragma once

/// Hides the dock and the menu bar while a screen capture runs, where the
/// desktop has them.
class AppPresentationOptionsHandler
{
public:
    /// On the next event-loop turn, once the capture's windows are up.
    static void disableMenuAndDock();
    /// A little later, so they do not flash over the closing capture.
    static void restoreDefault();

    static constexpr int RestoreDelayMs = 100;
};
