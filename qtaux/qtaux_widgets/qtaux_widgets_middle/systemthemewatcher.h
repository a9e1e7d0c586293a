#pragma once

#include <QObject>

/// Follows the desktop's light or dark appearance. One per process, created on
/// first use and deleted when the application object goes.
class SystemThemeWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDarkTheme READ isDarkTheme)

public:
    ~SystemThemeWatcher() override;

    static SystemThemeWatcher* globalInstance();
    /// Whether the desktop reports its appearance; the palette settings offer
    /// to follow it only then.
    static bool isWatcherSupported();

    bool isDarkTheme() const;

    /// Raises darkThemeChanged one event-loop turn later on the watcher's
    /// thread, whatever thread the platform reported the change on.
    Q_INVOKABLE void emitDarkThemeChanged(bool darkTheme);

    static void* createImpl(SystemThemeWatcher* watcher);
    static void destroyImpl(void* impl);

Q_SIGNALS:
    void darkThemeChanged(bool darkTheme);

private:
    SystemThemeWatcher();

    void* m_impl = nullptr; // Owned, released by destroyImpl.
};
