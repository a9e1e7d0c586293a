/*
 * Builds and sends one request that carries encoded commands together with the connection id and
 * the time. Short commands go as a GET with everything in the query; long ones, and those the
 * caller marks, go as a form POST. createRequest only builds the request from its arguments, while
 * sendHttpRequestAndDeleteLater supplies the current template, id and time and hands the reply to
 * the base class, which applies the timeout. A sender is meant for one call.
 */
#include "network_core/httpcommandsender.h"

#include "network_core/networkimpl.h"
#include "network_core/networkintervals.h"

#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networkutil.h"

#include <QDateTime>
#include <QDebug>
#include <QUrlQuery>

namespace network_core_impl {

HttpCommandSender::HttpCommandSender(const QString& commands, const NetworkImpl* network, QObject* parent, bool isFormPostRequired)
    : NetworkReplyHandler(parent)
    , m_commands(commands)
    , m_network(network)
    , m_isFormPostRequired(isFormPostRequired)
{
    setMaxReplyBytes(MaxReplyBytes);
}

HttpCommandSender::Request HttpCommandSender::createRequest(const QNetworkRequest& commandTemplate, const QString& connectionId,
    qint64 timeMillis, const QString& commands, bool isFormPostRequired)
{
    Request result;
    result.request = commandTemplate;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("connection-id"), connectionId);
    query.addQueryItem(QStringLiteral("time"), QString::number(timeMillis));
    query.addQueryItem(QStringLiteral("commands"), commands);
    // The length is counted before percent encoding: 2047 characters still go in the URL, 2048
    // make a POST.
    if (!isFormPostRequired && commands.size() < MaxGetCommandsLength) {
        QUrl url = result.request.url();
        // Replaces a query the template's URL may have; the POST branch leaves the URL untouched.
        url.setQuery(query);
        result.request.setUrl(url);
        return result;
    }
    // Every reserved character is escaped, so that "+", "&" and "=" inside a
    // unit cannot be read as form syntax.
    QStringList pairs;
    // Items are taken fully decoded so that each is escaped exactly once: "a+b" is sent as
    // "a%2Bb". The result is plain ASCII, so the Latin-1 conversion loses nothing.
    for (const auto& item : query.queryItems(QUrl::FullyDecoded)) {
        pairs.append(
            QString::fromLatin1(QUrl::toPercentEncoding(item.first)) + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    }
    result.isPost = true;
    result.body = pairs.join(u'&').toLatin1();
    result.request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    return result;
}

bool HttpCommandSender::sendHttpRequestAndDeleteLater()
{
    const QNetworkRequest commandTemplate = m_network->requestTemplates().commandRequestTemplate();
    if (commandTemplate.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready.";
        // No reply will arrive to trigger the deletion, so it is scheduled here.
        deleteLater();
        return false;
    }
    Request request
        = createRequest(commandTemplate, m_network->connectionId(), QDateTime::currentMSecsSinceEpoch(), m_commands, m_isFormPostRequired);
    NetworkUtil::setNetworkRequestId(&request.request);
    NetworkUtil::limitReplyHeader(&request.request);
    // The server takes the console's units in the order they are written.
    NetworkUtil::keepOrder(&request.request);
    QNetworkAccessManager* manager = m_network->networkAccessManager();
    QNetworkReply* reply = request.isPost ? manager->post(request.request, request.body) : manager->get(request.request);
    startAndDeleteLater(reply, NetworkIntervals::RequestTimeoutMillis);
    return true;
}

} // namespace network_core_impl
