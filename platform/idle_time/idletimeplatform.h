#pragma once

#include <QtGlobal>

/// What the system tells about the user's activity: the time since the last
/// keyboard or mouse input of the session and whether the screen saver runs.
class IdleTimePlatform
{
public:
    virtual ~IdleTimePlatform();

    /// Milliseconds since the last input event; 0 when the system cannot say,
    /// so that an unknown answer never makes the operator idle.
    virtual qint64 millisSinceLastUserInput() = 0;
    /// False when the system cannot say.
    virtual bool isScreenSaverActive() = 0;

    /// The platform in use: the X11 one unless a test installed another.
    static IdleTimePlatform* instance();
    /// For tests; not owned, null restores the X11 platform. Not locked: set it
    /// while nothing polls.
    static void setInstance(IdleTimePlatform* platform);
};
