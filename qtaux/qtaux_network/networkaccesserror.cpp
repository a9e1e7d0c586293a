/*
 * Builds the records of failures: ofReply() reads server, error, HTTP status and text from a reply
 * and stamps them with the current time, while the constructors that take only a text leave the
 * server empty and the error at NoError.
 */
#include "qtaux_network/networkaccesserror.h"

#include "qtaux_network/networktostringhelper.h"

#include <QDateTime>
#include <QUrl>

namespace {

// The server as an address names it, without user, path or query.
QString serverOf(const QUrl& url)
{
    QString host = url.host();
    // QUrl::host() returns an IPv6 address without brackets; they are put back so that the port
    // stays distinguishable: "::1" with port 8080 becomes "[::1]:8080".
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return url.port() >= 0 ? host + QLatin1Char(':') + QString::number(url.port()) : host;
}

} // namespace

NetworkAccessError::NetworkAccessError(const QString& errorString)
    : NetworkAccessError(errorString, QDateTime::currentMSecsSinceEpoch())
{ }

NetworkAccessError::NetworkAccessError(const QString& errorString, qint64 timeMillis)
    : m_errorString(errorString)
    , m_timeMillis(timeMillis)
{ }

NetworkAccessError::NetworkAccessError(
    const QString& server, QNetworkReply::NetworkError error, int httpStatus, const QString& errorString, qint64 timeMillis)
    : m_errorString(errorString)
    , m_timeMillis(timeMillis)
    , m_server(server)
    , m_error(error)
    , m_httpStatus(httpStatus)
{ }

NetworkAccessError NetworkAccessError::ofReply(const QNetworkReply* reply)
{
    // Without an HTTP answer the attribute is an invalid QVariant, which toInt() turns into 0.
    return NetworkAccessError(serverOf(reply->request().url()), reply->error(),
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), NetworkToStringHelper::errorString(reply),
        QDateTime::currentMSecsSinceEpoch());
}

QString NetworkAccessError::timeText() const
{
    return QDateTime::fromMSecsSinceEpoch(m_timeMillis).toString(QStringLiteral("HH:mm:ss:zzz"));
}

QString NetworkAccessError::toDisplayString() const
{
    return timeText() + QStringLiteral(" - ") + m_errorString;
}
