#pragma once

/// Registers the application to start when the user logs in to the system.
class StartupManager
{
public:
    static void setAutomaticStartupEnabled(bool enabled);
};
