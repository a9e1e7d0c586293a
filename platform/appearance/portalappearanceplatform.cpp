/*
 * Reads the desktop's colour scheme from the XDG portal over D-Bus and marks X11 windows as dark
 * or light. The first question or callback registration triggers one blocking read; if it is
 * answered, the value is cached and a subscription to SettingChanged keeps it current and feeds
 * the callback. Colouring window frames is independent of this and talks to the X server directly.
 */
#include "appearance/portalappearanceplatform.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString ColorSchemeKey = QStringLiteral("color-scheme");
constexpr uint PreferDark = 1;

// Read answers a variant inside a variant (older portals) or a plain one.
QVariant unwrapped(QVariant value)
{
    // Peels one layer per round: a variant holding a variant holding 1 ends as the plain 1, and a
    // plain value passes through unchanged.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool isDarkScheme(const QVariant& value)
{
    // A value that does not convert to a number counts as not dark, as does every number other
    // than PreferDark.
    bool ok = false;
    const uint scheme = unwrapped(value).toUInt(&ok);
    return ok && scheme == PreferDark;
}

} // namespace

PortalAppearancePlatform::PortalAppearancePlatform(const QDBusConnection& connection)
    : m_connection(connection)
{ }

PortalAppearancePlatform::~PortalAppearancePlatform() = default;

void PortalAppearancePlatform::connectIfNeeded()
{
    if (m_asked)
        return;
    // Set before the outcome is known, so a missing portal is asked only once; otherwise each
    // later question could block for the reply time-out again.
    m_asked = true;
    if (!m_connection.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, QStringLiteral("Read"));
    call << AppearanceNamespace << ColorSchemeKey;
    // Blocks the calling thread for up to ReplyTimeoutMillis.
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, ReplyTimeoutMillis);
    // An error or a time-out also arrives as a message, but of another type. Support then stays
    // false and no change signal is subscribed to.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qInfo().noquote() << "No desktop portal tells the colour scheme:" << reply.errorMessage();
        return;
    }
    m_supported = true;
    m_dark = isDarkScheme(reply.arguments().constFirst());
    // The string-based SLOT() is matched by its text, so a change to the slot's parameter types
    // has to be repeated here.
    m_connection.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

bool PortalAppearancePlatform::isSupported()
{
    connectIfNeeded();
    return m_supported;
}

bool PortalAppearancePlatform::isDark()
{
    connectIfNeeded();
    return m_dark;
}

void PortalAppearancePlatform::setChangeCallback(std::function<void(bool dark)> callback)
{
    // Makes sure the change signal is subscribed to even when the caller has not asked
    // isSupported() or isDark() first.
    connectIfNeeded();
    m_callback = std::move(callback);
}

void PortalAppearancePlatform::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    // The portal sends this signal for its other settings too, so both the namespace and the key
    // must match.
    if (nameSpace != AppearanceNamespace || key != ColorSchemeKey)
        return;
    // Updated before the callback runs, so isDark() called from inside it agrees with the
    // argument.
    m_dark = isDarkScheme(value.variant());
    if (m_callback)
        m_callback(m_dark);
}

void PortalAppearancePlatform::setWindowFrameDark(QWindow* window, bool dark)
{
    if (window == nullptr)
        return;
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // The interface is null when Qt does not run on X11, for example on Wayland, and the call then
    // does nothing.
    auto* x11 = application != nullptr ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr)
        return;
    Display* display = x11->display();
    // False lets the server create the atom if no client has used the name yet.
    const Atom property = XInternAtom(display, "_GTK_THEME_VARIANT", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const QByteArray variant = dark ? QByteArrayLiteral("dark") : QByteArrayLiteral("light");
    // Format 8 means the length is counted in bytes: 4 for "dark", 5 for "light". winId() creates
    // the native window if it does not exist yet.
    XChangeProperty(display, Window(window->winId()), property, utf8, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(variant.constData()), int(variant.size()));
    // Xlib buffers requests; flushing sends the change now instead of with some later X call.
    XFlush(display);
}
