#pragma once

#include <QString>

/// Questions about the running system.
class OsUtil
{
public:
    /// Whether a process with this command name runs. The kernel keeps a
    /// command name of at most 15 characters, so a longer name never matches;
    /// letter case counts. A process list that cannot be read means "not running".
    static bool isProcessRunning(const QString& name);
    /// From the X server's screen-saver state: no screen saver here runs as a
    /// process of a known name.
    static bool isScreenSaverRunning();
};
