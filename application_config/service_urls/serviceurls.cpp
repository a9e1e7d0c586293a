#include "service_urls/serviceurls.h"

#include <QDebug>

const QString ServiceUrls::BuiltInWebSiteUrl = QStringLiteral("https://www.talvora.com");
const QString ServiceUrls::BuiltInChineseWebSiteUrl = QStringLiteral("https://www.talvora.cn");
const QString ServiceUrls::BuiltInBrowserConsoleUrl = QStringLiteral("https://console.talvora.com");
const QString ServiceUrls::BuiltInUpdateUrl = QStringLiteral("https://update.talvora.com");
const QString ServiceUrls::BuiltInErrorReportUrl = QStringLiteral("https://reports.talvora.com");
const QString ServiceUrls::BuiltInSupportChatUrl = QStringLiteral("https://www.talvora.com/support-chat");
const QString ServiceUrls::SecondInHouseAccountPrefix = QStringLiteral("tvstaff");

namespace {

QUrl fromEnvironment(const char* variable, const QString& builtIn)
{
    return ServiceUrls::httpsUrlFrom(variable, qEnvironmentVariable(variable), builtIn);
}

} // namespace

QUrl ServiceUrls::webSiteUrl()
{
    return fromEnvironment(WebSiteUrlVariable, BuiltInWebSiteUrl);
}

QUrl ServiceUrls::chineseWebSiteUrl()
{
    return fromEnvironment(ChineseWebSiteUrlVariable, BuiltInChineseWebSiteUrl);
}

QUrl ServiceUrls::browserConsoleUrl()
{
    return QUrl(BuiltInBrowserConsoleUrl);
}

QUrl ServiceUrls::updateUrl()
{
    return fromEnvironment(UpdateUrlVariable, BuiltInUpdateUrl);
}

QUrl ServiceUrls::errorReportUrl()
{
    return fromEnvironment(ErrorReportUrlVariable, BuiltInErrorReportUrl);
}

QUrl ServiceUrls::supportChatUrl()
{
    return fromEnvironment(SupportChatUrlVariable, BuiltInSupportChatUrl);
}

QUrl ServiceUrls::httpsUrlFrom(const char* variable, const QString& value, const QString& builtIn)
{
    if (value.isEmpty())
        return QUrl(builtIn);
    QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery()
        || url.hasFragment()) {
        qCritical().noquote() << QStringLiteral("Ignored %1: not an https:// address with a host: %2")
                                     .arg(QString::fromLatin1(variable),
                                         url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
        return QUrl(builtIn);
    }
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path);
    return url;
}
