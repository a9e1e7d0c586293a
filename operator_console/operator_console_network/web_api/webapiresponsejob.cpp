/*
 * Turns the end of a network reply into one stored result and one finished() signal. The reply's
 * finish, the time-out and the reader's refusal of an overlong body each lead to finish();
 * whichever comes first sets m_finished, and the others then return early.
 */
#include "web_api/webapiresponsejob.h"

#include "qtaux_network/networkreplyhandler.h"
#include "qtaux_network/networkreplyreader.h"
#include "qtaux_network/networkreplytimeout.h"

#include <QJsonDocument>
#include <QJsonObject>

WebApiResponseJob::WebApiResponseJob(QNetworkReply* reply, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
{
    // Without a reply nothing is connected: the job never finishes and networkError() stays
    // NoError.
    if (reply == nullptr)
        return;
    m_reader = new NetworkReplyReader(reply, MaxReplyBytes, this);
    connect(m_reader, &NetworkReplyReader::refused, this, &WebApiResponseJob::onRefused);
    // A time scale of 0.01 turns the 15000 ms into 150 ms; the limit on the whole transfer is
    // derived from the scaled value, so it shrinks too.
    const auto inactivityTimeoutMillis = qint64(double(InactivityTimeoutMillis) * s_timeScale);
    auto* timeout = new NetworkReplyTimeout(reply, inactivityTimeoutMillis, this);
    timeout->limitTransferTo(NetworkReplyHandler::TransferTimeoutFactor * inactivityTimeoutMillis);
    connect(timeout, &NetworkReplyTimeout::timeout, this, &WebApiResponseJob::onTimeout);
    connect(reply, &QNetworkReply::finished, this, &WebApiResponseJob::onFinished);
}

QNetworkReply::NetworkError WebApiResponseJob::networkError() const
{
    // The stored code takes precedence once finished, because aborting the reply after a time-out
    // may change the reply's own error.
    if (m_finished || m_reply.isNull())
        return m_networkError;
    return m_reply->error();
}

void WebApiResponseJob::onFinished()
{
    if (m_finished || m_reply.isNull())
        return;
    const QNetworkReply::NetworkError error = m_reply->error();
    if (error == QNetworkReply::NoError) {
        // A success's body says nothing the console needs.
        m_reader->takeData();
        finish(error, QString());
        return;
    }
    // A body that is not JSON parses to a null document, whose object() is empty, so HTML error
    // pages end up with the network's text.
    const QJsonObject object = QJsonDocument::fromJson(m_reader->takeData()).object();
    const QString key = QStringLiteral("errorDescription");
    finish(error, !object.isEmpty() && object.contains(key) ? object.value(key).toString() : m_reply->errorString());
}

void WebApiResponseJob::onTimeout()
{
    if (m_finished || m_reply.isNull())
        return;
    // Finishing comes before abort(), which makes the reply emit finished() itself; onFinished()
    // then finds m_finished set and cannot overwrite the time-out with a cancellation.
    finish(QNetworkReply::TimeoutError, QStringLiteral("The account web API did not answer in time."));
    m_reply->abort();
}

void WebApiResponseJob::onRefused()
{
    if (m_finished)
        return;
    finish(QNetworkReply::UnknownContentError, QStringLiteral("The account web API's answer is too long."));
}

void WebApiResponseJob::finish(QNetworkReply::NetworkError error, const QString& errorString)
{
    m_networkError = error;
    m_errorString = errorString;
    // The result is complete before the signal goes out, so slots can read it at once.
    m_finished = true;
    Q_EMIT finished();
}
