/*
 * Caches the screen-saver state in a single object that readers share. A timer compares that state
 * with a fresh query and signals when they differ. The constructor takes the first reading itself,
 * so a saver already running then causes no started signal.
 */
#include "qtaux_core_top/screensaverobserver.h"

#include "qtaux_core_top/osutil.h"

#include <QCoreApplication>
#include <QTimer>

ScreenSaverObserver::ScreenSaverObserver()
    : m_isScreenSaverRunning(OsUtil::isScreenSaverRunning())
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(CheckIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &ScreenSaverObserver::checkScreenSaverRunning);
    m_timer->start();
}

ScreenSaverObserver* ScreenSaverObserver::instance()
{
    // Released with the application object, while its timer can still be stopped.
    static ScreenSaverObserver* const observer = [] {
        qAddPostRoutine([] { delete ScreenSaverObserver::instance(); });
        return new ScreenSaverObserver();
    }();
    return observer;
}

void ScreenSaverObserver::checkScreenSaverRunning()
{
    if (OsUtil::isScreenSaverRunning() == m_isScreenSaverRunning)
        return;
    const bool wasRunning = m_isScreenSaverRunning;
    // Flipped before the signal, so slots that ask isScreenSaverRunning() read the new state.
    m_isScreenSaverRunning = !m_isScreenSaverRunning;
    if (wasRunning)
        Q_EMIT screenSaverStopped();
    else
        Q_EMIT screenSaverStarted();
}
