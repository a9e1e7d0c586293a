#pragma once

#include "qtaux_widgets_base/mbutton.h"

#include <QTextBrowser>

class QTimer;
class QUrl;
class ViewContext;
struct NetworkEvent;

namespace intro_page_impl {

/// The login button of the welcome and problem pages: mirrors the login or
/// logout action, names what it will do and, after a failed attempt, counts
/// down the seconds to the next one.
class LoginButton : public MButton
{
    Q_OBJECT

public:
    static constexpr int RefreshIntervalMillis = 1000;

    LoginButton(ViewContext* viewContext, QWidget* parent);

    void refresh();
    void adjustRefreshTimer();
    /// Null outside the failure state.
    QTimer* refreshTimer() const { return m_refreshTimer; }

private:
    void onNetworkEvent(const NetworkEvent& event);

    ViewContext* m_viewContext; // Not owned.
    QTimer* m_refreshTimer = nullptr; // Owned (child), only while the state is TemporaryFailureOffline.
};

/// The pages' HTML text; links either run a console command or open outside
/// through the link opener.
class TextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    static constexpr const char* LoginCommand = "http://cmd/login";
    static constexpr const char* LiveUpdateCommand = "http://cmd/live-update";
    static constexpr const char* CheckProxySettingsCommand = "http://cmd/check-proxy-settings";
    static constexpr const char* NetworkProxyOptionsPage = "options_dialog_impl::NetworkProxyOptionsPage";

    TextBrowser(ViewContext* viewContext, QWidget* parent);

    void setHtmlBody(const QString& body);
    void onAnchorClicked(const QUrl& url);

private:
    ViewContext* m_viewContext; // Not owned.
};

} // namespace intro_page_impl
