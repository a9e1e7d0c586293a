/*
 * Makes one poll and hands its commands on as a single list. The reply is fed piece by piece
 * through a script block reader into a shared list, so a block may be split between pieces. Only
 * when the reply has finished without an error is the list filtered and emitted; after an error
 * nothing is delivered. A poller serves one request and is then deleted.
 */
#include "network_core/httppoller.h"

#include "network_core/httpchannelutil.h"
#include "network_core/networkimpl.h"
#include "network_core/networkintervals.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networkutil.h"

#include <QDateTime>
#include <QDebug>
#include <QUrlQuery>

namespace network_core_impl {

namespace {

const QString PollCompletePrefix = QStringLiteral("top.pollComplete(");

} // namespace

HttpPoller::HttpPoller(const NetworkImpl* network, QObject* parent)
    : NetworkReplyHandler(parent)
    , m_network(network)
{ }

void HttpPoller::sendHttpRequestAndDeleteLater()
{
    QNetworkRequest request = m_network->requestTemplates().pollRequestTemplate();
    if (request.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready";
        deleteLater();
        return;
    }
    QUrl url = request.url();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("connection-id"), m_network->connectionId());
    query.addQueryItem(QStringLiteral("time"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    url.setQuery(query);
    request.setUrl(url);
    NetworkUtil::setNetworkRequestId(&request);
    NetworkUtil::limitReplyHeader(&request);
    connect(this, &NetworkReplyHandler::finished, this, &HttpPoller::onFinished);
    setMaxReplyBytes(MaxReplyBytes);
    readReplyAsItArrives([this](const QByteArray& piece) {
        m_scriptBlockReader.append(piece, &m_commands);
        // Exactly MaxCommands commands are still accepted. The reply pointer is checked because it
        // is needed for the abort.
        if (m_commands.size() > MaxCommands && networkReply()) {
            qCritical().noquote() << QStringLiteral("Poll reply refused: more than %1 script commands").arg(MaxCommands);
            // Cleared before the abort, which ends the reply with an error, so that onFinished
            // returns without emitting.
            m_commands.clear();
            networkReply()->abort();
        }
    });
    startAndDeleteLater(m_network->networkAccessManager()->get(request), NetworkIntervals::RequestTimeoutMillis);
}

void HttpPoller::onFinished(const QByteArray& data, QNetworkReply::NetworkError error)
{
    if (error != QNetworkReply::NoError)
        return;
    // The remaining data goes through the same reader, which completes a block begun in an earlier
    // piece.
    m_scriptBlockReader.append(data, &m_commands);
    qDebug().noquote() << "Received: jsCommands=" + HttpChannelUtil::commandsForLog(m_commands);
    // Emitted even when the list is empty, which tells the channel that polling works.
    Q_EMIT jsCommands(filterJsCommands(m_commands));
}

QStringList HttpPoller::filterJsCommands(const QStringList& commands)
{
    QStringList kept;
    for (qsizetype i = 0; i < commands.size(); ++i) {
        // The completion command ends the list and is not passed on. Of "top.frame(a)",
        // "top.pollComplete()" and "top.ping(3)" only the first is kept, and the ping is logged as
        // unexpected.
        if (!commands.at(i).startsWith(PollCompletePrefix)) {
            kept.append(commands.at(i));
            continue;
        }
        if (i + 1 < commands.size()) {
            qCritical().noquote() << "The jsCommand encountered after \"top.pollComplete(\":" << StringUtil::cutForLog(commands.at(i + 1))
                                  << ".";
        }
        break;
    }
    return kept;
}

} // namespace network_core_impl
