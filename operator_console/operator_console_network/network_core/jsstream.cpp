#include "network_core/jsstream.h"

#include "network_core/httpchannelutil.h"
#include "network_core/httpcommandsender.h"
#include "network_core/networkimpl.h"
#include "network_core/networkintervals.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networkutil.h"

#include <QDebug>
#include <QUrlQuery>

namespace network_core_impl {

JsStream::JsStream(NetworkImpl* network, QObject* parent)
    : QObject(parent)
    , m_network(network)
{
    qInfo() << "JsStream created.";
    m_pingWatchdog.setSingleShot(true);
    connect(&m_pingWatchdog, &QTimer::timeout, this, &JsStream::onPingTimeout);
    startPingWatchdog(NetworkIntervals::FirstPingMillis);
}

JsStream::~JsStream()
{
    qInfo() << "JsStream destroyed.";
    if (m_networkReply) {
        // Aborting emits finished; this stream no longer reports anything.
        m_networkReply->disconnect(this);
        delete m_networkReply.data();
    }
}

void JsStream::startPingWatchdog(int scheduleMillis)
{
    m_pingWatchdogIntervalMillis = scheduleMillis;
    m_pingWatchdog.start(NetworkIntervals::toTimerMillis(scheduleMillis));
}

int JsStream::pingWatchdogRemainingMillis() const
{
    return NetworkIntervals::remainingMillis(m_pingWatchdog);
}

void JsStream::sendRequest()
{
    if (m_networkReply) {
        qCritical() << "You can call JsStream::sendRequest() only once per JsStream instance";
        return;
    }
    QNetworkRequest request = m_network->requestTemplates().jsStreamRequestTemplate();
    if (request.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready.";
        return;
    }
    QUrl url = request.url();
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("connection-id"), m_network->connectionId());
    url.setQuery(query);
    request.setUrl(url);
    NetworkUtil::setNetworkRequestId(&request);
    NetworkUtil::limitReplyHeader(&request);
    // The server may be silent between its pings: the watchdog, not the
    // exchange's shorter inactivity limit, tells when it has gone.
    NetworkUtil::setInactivityLimit(&request, NetworkIntervals::toTimerMillis(StreamInactivityLimitMillis));
    m_networkReply = m_network->networkAccessManager()->get(request);
    m_networkReply->setReadBufferSize(ReplyBufferBytes);
    connect(m_networkReply.data(), &QNetworkReply::readyRead, this, &JsStream::onNetworkReplyReadyRead);
    connect(m_networkReply.data(), &QNetworkReply::finished, this, &JsStream::onNetworkReplyFinished);
}

void JsStream::onNetworkReplyReadyRead()
{
    m_isReadScheduled = false;
    readBody(ReadSliceBytes);
}

void JsStream::readBody(qint64 maxBytes)
{
    // An aborted reply is closed: reading it again would only warn.
    if (!m_networkReply || !m_networkReply->isOpen())
        return;
    QStringList commands;
    // A slice no larger than what has arrived: read() sizes its buffer by
    // what it is asked, and most turns bring a few kilobytes.
    m_scriptBlockReader.append(
        maxBytes < 0 ? m_networkReply->readAll() : m_networkReply->read(qMin(maxBytes, m_networkReply->bytesAvailable())), &commands);
    if (!commands.isEmpty())
        onJsCommands(commands);
    // The reply announces only new data: what is left is taken at the next turn.
    if (m_networkReply && m_networkReply->isOpen() && m_networkReply->bytesAvailable() > 0 && !m_isReadScheduled) {
        m_isReadScheduled = true;
        QTimer::singleShot(0, this, &JsStream::onNetworkReplyReadyRead);
    }
}

void JsStream::onJsCommands(const QStringList& commands)
{
    if (m_network->receivedCommandsLog().admit())
        qDebug().noquote() << "Received: jsCommands=" + HttpChannelUtil::commandsForLog(commands);
    QStringList kept;
    for (const QString& command : commands) {
        if (!HttpChannelUtil::isPingCommand(command)) {
            kept.append(command);
            continue;
        }
        qint64 pingId = 0;
        if (HttpChannelUtil::extractPingId(command, &pingId)) {
            sendAck(pingId);
            startPingWatchdog(NetworkIntervals::NextPingMillis);
            Q_EMIT pingFromServer();
        } else {
            qCritical() << "Error happen while ChannelUtil::ExtractPingId(" << StringUtil::cutForLog(command) << ", &ackId)";
        }
    }
    if (!kept.isEmpty())
        Q_EMIT jsCommands(kept);
}

void JsStream::sendAck(qint64 pingId)
{
    auto* sender = new HttpCommandSender(QStringLiteral("ack(%1)").arg(pingId), m_network, this);
    connect(sender, &NetworkReplyHandler::finished, this, &JsStream::httpCommandSenderFinished);
    sender->sendHttpRequestAndDeleteLater();
}

void JsStream::onNetworkReplyFinished()
{
    // What the server sent before the end still counts.
    readBody(-1);
    if (!m_networkReply)
        return;
    if (m_networkReply->error() != QNetworkReply::NoError) {
        LoggedNetworkAccessManager::logFailure(m_networkReply.data());
        Q_EMIT failed(this);
        return;
    }
    // The stream never ends by design. Left alone, a stream the server closed
    // cleanly would keep the channel deaf until the stream state's five-minute
    // time to live runs out, and the watchdog cannot help once the reply is
    // gone; so a clean end counts as a failure too.
    qWarning() << "JsStream ended by the server.";
    Q_EMIT failed(this);
}

void JsStream::onPingTimeout()
{
    if (m_networkReply && m_networkReply->isRunning()) {
        // Told as what it is: no ping in time.
        NetworkUtil::setTimedOut(m_networkReply.data());
        m_networkReply->abort();
    }
}

} // namespace network_core_impl
