/*
 * Provides one process-wide observer that stores no reading: each query goes to the
 * IdleTimePlatform installed at that moment, so replacing the platform takes effect immediately.
 */
#include "qtaux_core_top/userinputobserver.h"

#include "idle_time/idletimeplatform.h"

#include <QCoreApplication>

UserInputObserver* UserInputObserver::instance()
{
    static UserInputObserver* const observer = [] {
        qAddPostRoutine([] { delete UserInputObserver::instance(); });
        return new UserInputObserver();
    }();
    return observer;
}

qint64 UserInputObserver::millisSinceLastUserInputEvent() const
{
    return IdleTimePlatform::instance()->millisSinceLastUserInput();
}
