#pragma once

#include "qtaux_gui/dpiinfo.h"

/// The primary screen's resolution for tables whose icons are prepared once,
/// possibly on a pool thread. The screen may only be asked on the GUI thread,
/// so `capture` (called there, e.g. when preloading starts) keeps what it saw
/// for the other threads.
class ScreenDpiInfo
{
public:
    /// On the GUI thread: reads and remembers the primary screen. Elsewhere: nothing.
    static void capture();

    /// On the GUI thread the primary screen now; elsewhere the captured value.
    /// Whole numbers only (a ratio of 1.5 prepares the images of ratio 1.0);
    /// the default DpiInfo when there is no screen or nothing was captured.
    static DpiInfo current();
};
