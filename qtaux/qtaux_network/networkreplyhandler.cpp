#include "qtaux_network/networkreplyhandler.h"

#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networkreplyreader.h"
#include "qtaux_network/networkreplytimeout.h"
#include "qtaux_network/networktostringhelper.h"
#include "qtaux_network/networkutil.h"

#include <QDebug>
#include <QTimer>

NetworkReplyHandler::NetworkReplyHandler(QObject* parent)
    : QObject(parent)
{ }

NetworkReplyHandler::~NetworkReplyHandler()
{
    if (m_networkReply) {
        // Its end is this handler's own doing, not news to react to.
        m_networkReply->disconnect(this);
        delete m_networkReply.data();
    }
}

void NetworkReplyHandler::startAndDeleteLater(QNetworkReply* reply, qint64 timeoutMillis)
{
    if (!reply) {
        qCritical() << "Invalid argument: networkReply == nullptr";
        return;
    }
    if (m_networkReply) {
        qCritical() << "NetworkReplyHandler::setNetworkReply already called";
        return;
    }
    m_networkReply = reply;
    auto* timeout = new NetworkReplyTimeout(reply, timeoutMillis, this);
    // A server that keeps sending would otherwise hold the request for ever.
    timeout->limitTransferTo(TransferTimeoutFactor * timeoutMillis);
    connect(timeout, &NetworkReplyTimeout::timeout, this, &NetworkReplyHandler::onNetworkReplyTimeout);
    m_reader = new NetworkReplyReader(reply, m_maxReplyBytes, this);
    if (m_consumer)
        m_reader->setConsumer(m_consumer);
    connect(m_reader, &NetworkReplyReader::refused, this, &NetworkReplyHandler::onNetworkReplyRefused);
    connect(reply, &QNetworkReply::finished, this, &NetworkReplyHandler::onNetworkReplyFinished);
    connect(reply, &QNetworkReply::requestSent, this, [this] {
        if (m_isRequestSent)
            return;
        m_isRequestSent = true;
        Q_EMIT requestSent();
    });
    // A reply can go without finishing, when its access manager is destroyed
    // with the request in flight. No result can come any more, and the one
    // the time-out would report later is not what happened.
    connect(reply, &QObject::destroyed, this, &NetworkReplyHandler::onNetworkReplyDestroyed);
}

void NetworkReplyHandler::onNetworkReplyDestroyed()
{
    m_resultEmitted = true;
    deleteLater();
}

void NetworkReplyHandler::onNetworkReplyFinished()
{
    scheduleDeletion();
    if (!m_networkReply) {
        qCritical() << "m_networkReply == nullptr, must never enter here.";
        return;
    }
    if (m_resultEmitted)
        return;
    if (m_networkReply->error() != QNetworkReply::NoError) {
        LoggedNetworkAccessManager::logFailure(m_networkReply.data());
        emitFinishedOnce(QByteArray(), m_networkReply->error());
        return;
    }
    emitFinishedOnce(m_reader->takeData(), QNetworkReply::NoError);
}

void NetworkReplyHandler::onNetworkReplyRefused()
{
    scheduleDeletion();
    emitFinishedOnce(QByteArray(), QNetworkReply::UnknownContentError);
}

void NetworkReplyHandler::onNetworkReplyTimeout()
{
    scheduleDeletion();
    if (m_resultEmitted)
        return;
    // Its manager tells of the time-out when the aborted reply ends.
    if (m_networkReply && !LoggedNetworkAccessManager::logsFailureOf(m_networkReply.data()))
        qCritical().noquote() << "Timed out:" << NetworkToStringHelper::toString(m_networkReply.data());
    emitFinishedOnce(QByteArray(), QNetworkReply::TimeoutError);
    // Its end is decided: the request stops taking the server's bytes.
    if (m_networkReply) {
        m_networkReply->disconnect(this);
        NetworkUtil::setTimedOut(m_networkReply.data());
        m_networkReply->abort();
    }
}

void NetworkReplyHandler::scheduleDeletion()
{
    QTimer::singleShot(0, this, &QObject::deleteLater);
}

void NetworkReplyHandler::emitFinishedOnce(const QByteArray& data, QNetworkReply::NetworkError error)
{
    // The reply may still finish in the short interval between a time-out and
    // this handler's deletion; callers expect one result per request.
    if (m_resultEmitted)
        return;
    m_resultEmitted = true;
    Q_EMIT finished(data, error);
}
