#pragma once

#include <QString>
#include <QUrl>

/// The addresses of the service's sites and endpoints that the console opens
/// or talks to. Each has a built-in default; the web site, update,
/// error-report and support-chat addresses can be replaced at run time by
/// environment variables (tests, the demo), https only.
class ServiceUrls
{
public:
    static constexpr const char* WebSiteUrlVariable = "TALVORA_WEB_SITE_URL";
    static constexpr const char* ChineseWebSiteUrlVariable = "TALVORA_CHINESE_WEB_SITE_URL";
    static constexpr const char* UpdateUrlVariable = "TALVORA_UPDATE_URL";
    static constexpr const char* ErrorReportUrlVariable = "TALVORA_ERROR_REPORT_URL";
    static constexpr const char* SupportChatUrlVariable = "TALVORA_SUPPORT_CHAT_URL";

    static const QString BuiltInWebSiteUrl;
    static const QString BuiltInChineseWebSiteUrl;
    static const QString BuiltInBrowserConsoleUrl;
    static const QString BuiltInUpdateUrl;
    static const QString BuiltInErrorReportUrl;
    static const QString BuiltInSupportChatUrl;
    /// Company logins that start with "talvora" or with this are the service's own accounts.
    static const QString SecondInHouseAccountPrefix;

    /// The service's web site (help, prices, downloads, release notes).
    static QUrl webSiteUrl();
    /// The web site for readers in China.
    static QUrl chineseWebSiteUrl();
    /// The operator console that runs in a browser.
    static QUrl browserConsoleUrl();
    /// The update server (scheme, host and port; the console adds the path).
    static QUrl updateUrl();
    /// The error-report endpoint (scheme, host and port; the console adds the path).
    static QUrl errorReportUrl();
    /// The support chat link (its query is replaced by the console).
    static QUrl supportChatUrl();
    static QString secondInHouseAccountPrefix() { return SecondInHouseAccountPrefix; }

    /// The address a value of `variable` gives: the built-in one when the
    /// value is empty, or, logged at the critical level, when it is not an
    /// https address with a host and without user, query or fragment. A
    /// trailing "/" of the path is dropped.
    static QUrl httpsUrlFrom(const char* variable, const QString& value, const QString& builtIn);
};
