/*
 * Answers each question with a fresh request to the X server. Both getters go through query(),
 * which has isAvailable() open the connection if needed and then refills the one info record, from
 * which the getter takes its field. Connection and record are shared without a lock, so calls on
 * one object must not overlap.
 */
#include "idle_time/x11idletimeplatform.h"

#include <QDebug>

// The X headers define macros (None, Bool, Status) that clash with Qt's
// names: they come after every Qt header.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

X11IdleTimePlatform::X11IdleTimePlatform(const QByteArray& displayName)
    : m_displayName(displayName)
{ }

X11IdleTimePlatform::~X11IdleTimePlatform()
{
    if (m_info != nullptr)
        XFree(m_info);
    if (m_display != nullptr)
        XCloseDisplay(m_display);
}

bool X11IdleTimePlatform::isAvailable()
{
    if (!m_opened) {
        // Set before the attempt, so that a failure is remembered too: later calls neither try
        // again nor repeat the warning.
        m_opened = true;
        m_display = XOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
        if (m_display == nullptr) {
            qWarning().noquote() << "No X server answers; idle time and screen saver are not detected.";
            return false;
        }
        int eventBase = 0;
        int errorBase = 0;
        if (!XScreenSaverQueryExtension(m_display, &eventBase, &errorBase)) {
            qWarning().noquote() << "The X server has no screen-saver extension; idle time and screen saver are not detected.";
            // The null pointer makes later calls return false at the end of this method and keeps
            // the destructor from closing the display twice.
            XCloseDisplay(m_display);
            m_display = nullptr;
            return false;
        }
        m_info = XScreenSaverAllocInfo();
    }
    return m_display != nullptr && m_info != nullptr;
}

namespace {

XScreenSaverInfo* infoOf(void* info)
{
    return static_cast<XScreenSaverInfo*>(info);
}

} // namespace

bool X11IdleTimePlatform::query()
{
    if (!isAvailable())
        return false;
    return XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), infoOf(m_info)) != 0;
}

qint64 X11IdleTimePlatform::millisSinceLastUserInput()
{
    if (!query())
        return 0;
    return static_cast<qint64>(infoOf(m_info)->idle);
}

bool X11IdleTimePlatform::isScreenSaverActive()
{
    if (!query())
        return false;
    return infoOf(m_info)->state == ScreenSaverOn;
}
