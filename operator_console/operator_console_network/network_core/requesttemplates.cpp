/*
 * Builds the requests that chat server calls start from, out of a chat web configuration, an
 * account name and an SSL flag fixed at construction. Each public template method first checks the
 * configuration, then picks an address set and a path; createTemplate() joins them into a URL and
 * adds the common headers. The script stream has an address set of its own, while commands, polls
 * and file uploads share the command set.
 */
#include "network_core/requesttemplates.h"

#include <QDebug>

namespace network_core_impl {

RequestTemplates::RequestTemplates(const ChatWebConfig& chatWebConfig, const QString& accountName, bool isSsl)
    : m_chatWebConfig(chatWebConfig)
    , m_accountName(accountName)
    , m_isSsl(isSsl)
{ }

QNetworkRequest RequestTemplates::jsStreamRequestTemplate() const
{
    if (m_chatWebConfig.isNull()) {
        qCritical() << "m_chatWebConfig.isEmpty()";
        return QNetworkRequest();
    }
    return createTemplate(jsUrlConfig(), accountPath(QStringLiteral("jsstream")));
}

QNetworkRequest RequestTemplates::commandRequestTemplate() const
{
    if (m_chatWebConfig.isNull()) {
        qCritical() << "m_chatWebConfig.isEmpty()";
        return QNetworkRequest();
    }
    return createTemplate(cmdUrlConfig(), accountPath(QStringLiteral("command")));
}

QNetworkRequest RequestTemplates::pollRequestTemplate() const
{
    if (m_chatWebConfig.isNull()) {
        qCritical() << "chatWebConfig.isEmpty()";
        return QNetworkRequest();
    }
    // Polls go to the command address, not to that of the script stream; only the path tells them
    // from commands.
    return createTemplate(cmdUrlConfig(), accountPath(QStringLiteral("poll")));
}

QNetworkRequest RequestTemplates::fileTransferRequestTemplate() const
{
    if (m_chatWebConfig.isNull()) {
        qCritical() << "m_chatWebConfig.isEmpty()";
        return QNetworkRequest();
    }
    // The one path without the account name, so the upload request has to identify the account by
    // other means if it needs to.
    return createTemplate(cmdUrlConfig(), QStringLiteral("/file-transfer/upload"));
}

QUrl RequestTemplates::toUrl(const NetworkProfileUrlConfig& urlConfig, const QString& path) const
{
    const int defaultPort = urlConfig.m_isSslSecured ? 443 : 80;
    QString text = urlConfig.m_isSslSecured ? QStringLiteral("https://") : QStringLiteral("http://");
    text += urlConfig.m_address;
    // With TLS, port 443 is left out but 80 is written as ":80"; without TLS it is the other way
    // round.
    if (urlConfig.m_port != defaultPort)
        text += QLatin1Char(':') + QString::number(urlConfig.m_port);
    // Joined without a separator, so the path must bring its own leading slash, as the paths built
    // here do.
    text += urlConfig.m_pathPrefix + path;
    return QUrl(text, QUrl::TolerantMode);
}

void RequestTemplates::setCommonRequestHeaders(const NetworkProfileUrlConfig& urlConfig, QNetworkRequest* request) const
{
    request->setRawHeader("Connection", "close");
    request->setRawHeader("Pragma", "no-cache");
    request->setRawHeader("Cache-Control", "no-cache");
    // Replaces the host name that Qt would otherwise take from the URL, so the address connected
    // to and the host asked for can differ.
    if (!urlConfig.m_hostHeader.isEmpty())
        request->setRawHeader("Host", urlConfig.m_hostHeader.toUtf8());
}

QNetworkRequest RequestTemplates::createTemplate(const NetworkProfileUrlConfig& urlConfig, const QString& path) const
{
    QNetworkRequest request(toUrl(urlConfig, path));
    setCommonRequestHeaders(urlConfig, &request);
    return request;
}

const NetworkProfileUrlConfig& RequestTemplates::jsUrlConfig() const
{
    // The flag picks the address set only; whether the URL starts with https is decided in toUrl()
    // by the set's own flag.
    return m_isSsl ? m_chatWebConfig.m_httpsJsUrlConfig : m_chatWebConfig.m_httpJsUrlConfig;
}

const NetworkProfileUrlConfig& RequestTemplates::cmdUrlConfig() const
{
    return m_isSsl ? m_chatWebConfig.m_httpsCmdUrlConfig : m_chatWebConfig.m_httpCmdUrlConfig;
}

QString RequestTemplates::accountPath(const QString& kind) const
{
    // For the kind "poll" and the account "demo" this gives "/poll/demo/operator".
    return QLatin1Char('/') + kind + QLatin1Char('/') + m_accountName + QStringLiteral("/operator");
}

} // namespace network_core_impl
