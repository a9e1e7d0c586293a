/*
 * Routes the flag through StartupManagerImpl, which turns it into a register or unregister call,
 * so callers need no platform class.
 */
#include "qtaux_core_top/startupmanager.h"

#include "qtaux_core_top/startupmanagerimpl.h"

void StartupManager::setAutomaticStartupEnabled(bool enabled)
{
    StartupManagerImpl::setAutomaticStartupEnabled(enabled);
}

void StartupManagerImpl::setAutomaticStartupEnabled(bool enabled)
{
    if (enabled)
        StartupManagerLinuxImpl::registerApplication();
    else
        StartupManagerLinuxImpl::unregisterApplication();
}
