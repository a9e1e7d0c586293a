#pragma once

class StartupManagerImpl
{
public:
    static void setAutomaticStartupEnabled(bool enabled);
};

/// Starting at login is not registered on this platform: both calls do nothing.
class StartupManagerLinuxImpl
{
public:
    static void registerApplication() { }
    static void unregisterApplication() { }
};
