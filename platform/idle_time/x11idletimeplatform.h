#pragma once

#include "idle_time/idletimeplatform.h"

#include <QByteArray>

struct _XDisplay;

/// Idle time and screen-saver state from the X server's screen-saver
/// extension. The connection is opened on first use and kept; where no X
/// server answers (a Wayland session without X11, a headless machine) both
/// questions read as "not idle", with one warning.
class X11IdleTimePlatform : public IdleTimePlatform
{
public:
    /// An empty display name means the one in DISPLAY.
    explicit X11IdleTimePlatform(const QByteArray& displayName = QByteArray());
    ~X11IdleTimePlatform() override;
    X11IdleTimePlatform(const X11IdleTimePlatform&) = delete;
    X11IdleTimePlatform& operator=(const X11IdleTimePlatform&) = delete;

    qint64 millisSinceLastUserInput() override;
    bool isScreenSaverActive() override;

    /// False when no X server with the screen-saver extension answered.
    bool isAvailable();

private:
    bool query();

    QByteArray m_displayName;
    bool m_opened = false;
    _XDisplay* m_display = nullptr; // Owned.
    // The extension's info record, an anonymous struct in its header.
    void* m_info = nullptr; // Owned.
};
