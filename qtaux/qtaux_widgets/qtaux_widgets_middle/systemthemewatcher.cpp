/*
 * Turns the platform's appearance reports into a Qt signal. An Observer, kept behind the untyped
 * m_impl, holds the last known appearance, drops reports that change nothing and passes the others
 * to emitDarkThemeChanged(), which queues the signal.
 */
#include "qtaux_widgets_middle/systemthemewatcher.h"

#include "appearance/appearanceplatform.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace {

// The QPointer clears itself when the watcher is deleted by other means, so the exit routine then
// deletes null, which is harmless.
QPointer<SystemThemeWatcher>& globalWatcher()
{
    static QPointer<SystemThemeWatcher> watcher;
    return watcher;
}

void deleteGlobalWatcher()
{
    delete globalWatcher().data();
}

/// The platform side: remembers the appearance and reports each change.
struct Observer
{
    explicit Observer(SystemThemeWatcher* watcher)
        : platform(AppearancePlatform::instance())
        , dark(platform->isDark())
    {
        platform->setChangeCallback([this, watcher](bool nowDark) {
            if (nowDark == dark)
                return;
            // Stored before the signal is queued, so isDarkTheme() already gives the new
            // appearance when receivers run.
            dark = nowDark;
            watcher->emitDarkThemeChanged(nowDark);
        });
    }
    // The callback captures this observer and the watcher, so it must be removed before either is
    // gone.
    ~Observer() { platform->setChangeCallback({}); }

    AppearancePlatform* platform; // Not owned.
    bool dark;
};

} // namespace

SystemThemeWatcher::SystemThemeWatcher()
{
    m_impl = createImpl(this);
}

SystemThemeWatcher::~SystemThemeWatcher()
{
    destroyImpl(m_impl);
}

SystemThemeWatcher* SystemThemeWatcher::globalInstance()
{
    QPointer<SystemThemeWatcher>& watcher = globalWatcher();
    if (watcher.isNull()) {
        watcher = new SystemThemeWatcher;
        qAddPostRoutine(deleteGlobalWatcher);
    }
    return watcher.data();
}

bool SystemThemeWatcher::isWatcherSupported()
{
    return AppearancePlatform::instance()->isSupported();
}

bool SystemThemeWatcher::isDarkTheme() const
{
    return static_cast<const Observer*>(m_impl)->dark;
}

void SystemThemeWatcher::emitDarkThemeChanged(bool darkTheme)
{
    // The watcher is the context object, so a call still queued when it is deleted is discarded.
    QMetaObject::invokeMethod(
        this, [this, darkTheme] { Q_EMIT darkThemeChanged(darkTheme); }, Qt::QueuedConnection);
}

void* SystemThemeWatcher::createImpl(SystemThemeWatcher* watcher)
{
    return new Observer(watcher);
}

void SystemThemeWatcher::destroyImpl(void* impl)
{
    delete static_cast<Observer*>(impl);
}
