#pragma once

#include "appearance/appearanceplatform.h"

#include <QDBusConnection>
#include <QObject>

class QDBusVariant;

/// The appearance from the XDG desktop portal's "color-scheme" setting
/// (1 means dark) over D-Bus, with its SettingChanged signal; window frames
/// through the X11 property `_GTK_THEME_VARIANT`, which window managers of
/// GTK desktops read. Without a portal that answers, nothing is supported.
class PortalAppearancePlatform : public QObject, public AppearancePlatform
{
    Q_OBJECT

public:
    /// The session bus unless a test gives another connection. The portal is
    /// first asked at the first question, not here.
    explicit PortalAppearancePlatform(const QDBusConnection& connection = QDBusConnection::sessionBus());
    ~PortalAppearancePlatform() override;

    bool isSupported() override;
    bool isDark() override;
    void setChangeCallback(std::function<void(bool dark)> callback) override;
    void setWindowFrameDark(QWindow* window, bool dark) override;

    static constexpr int ReplyTimeoutMillis = 1000;

private Q_SLOTS:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void connectIfNeeded();

    QDBusConnection m_connection;
    bool m_asked = false;
    bool m_supported = false;
    bool m_dark = false;
    std::function<void(bool)> m_callback;
};
