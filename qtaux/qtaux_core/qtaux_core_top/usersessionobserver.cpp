/*
 * Puts a single public observer in front of the platform implementation: lock queries are
 * forwarded to it, and its signals are passed on.
 */
#include "qtaux_core_top/usersessionobserver.h"

#include "qtaux_core_top/usersessionobserverimpl.h"

#include <QCoreApplication>

UserSessionObserver::UserSessionObserver()
{
    UserSessionObserverImpl* impl = UserSessionObserverImpl::instance();
    // Signal is connected to signal, so whoever listens here needs no knowledge of the
    // implementation behind it.
    connect(impl, &UserSessionObserverImpl::sessionLocked, this, &UserSessionObserver::sessionLocked);
    connect(impl, &UserSessionObserverImpl::sessionUnlocked, this, &UserSessionObserver::sessionUnlocked);
}

UserSessionObserver* UserSessionObserver::instance()
{
    static UserSessionObserver* const observer = [] {
        qAddPostRoutine([] { delete UserSessionObserver::instance(); });
        return new UserSessionObserver();
    }();
    return observer;
}

bool UserSessionObserver::isSessionLocked() const
{
    return UserSessionObserverImpl::instance()->isSessionLocked();
}
