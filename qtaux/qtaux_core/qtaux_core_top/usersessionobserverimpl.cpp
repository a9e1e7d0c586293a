/*
 * Selects the Linux implementation behind the abstract interface and creates it once, on first
 * use, with its deletion registered for the application's shutdown.
 */
#include "qtaux_core_top/usersessionobserverimpl.h"

#include <QCoreApplication>

UserSessionObserverImpl* UserSessionObserverImpl::instance()
{
    return UserSessionObserverLinuxImpl::instance();
}

UserSessionObserverLinuxImpl* UserSessionObserverLinuxImpl::instance()
{
    static UserSessionObserverLinuxImpl* const impl = [] {
        qAddPostRoutine([] { delete UserSessionObserverLinuxImpl::instance(); });
        return new UserSessionObserverLinuxImpl();
    }();
    return impl;
}
