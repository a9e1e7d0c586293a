/*
 * Keeps a request's settings as attributes on the request and the reason for a reply's end as
 * dynamic properties on the reply, so both travel with their object and need no table. An
 * attribute that was not set reads as 0 or false, because an invalid QVariant converts to that. A
 * mark must be set before abort(): aborting finishes the reply, and whoever handles that end can
 * then read why.
 */
#include "qtaux_network/networkutil.h"

#include "qtaux_network/networktostringhelper.h"

#include <QDebug>
#include <QNetworkReply>

namespace {

const char* const TimedOutProperty = "talvoraTimedOut";
const char* const RefusalProperty = "talvoraRefusal";

// Wraps from 65535 to 0; GUI thread only, like every request.
quint16 g_nextNetworkRequestId = 1;

} // namespace

void NetworkUtil::setNetworkRequestId(QNetworkRequest* request)
{
    if (!request) {
        qCritical() << "Invalid argument: request == nullptr";
        return;
    }
    request->setAttribute(NetworkRequestIdAttribute, int(g_nextNetworkRequestId));
    ++g_nextNetworkRequestId;
}

int NetworkUtil::networkRequestId(const QNetworkRequest& request)
{
    return request.attribute(NetworkRequestIdAttribute).toInt();
}

bool NetworkUtil::hasNetworkRequestId(const QNetworkRequest& request)
{
    // Tells a missing id from the id 0, which the counter gives out after 65535.
    return request.attribute(NetworkRequestIdAttribute).isValid();
}

void NetworkUtil::limitReplyHeader(QNetworkRequest* request, qint64 maxBytes)
{
    request->setAttribute(ReplyHeaderLimitAttribute, maxBytes);
}

qint64 NetworkUtil::replyHeaderLimit(const QNetworkRequest& request)
{
    return request.attribute(ReplyHeaderLimitAttribute).toLongLong();
}

void NetworkUtil::keepOrder(QNetworkRequest* request)
{
    request->setAttribute(KeepsOrderAttribute, true);
}

bool NetworkUtil::keepsOrder(const QNetworkRequest& request)
{
    return request.attribute(KeepsOrderAttribute).toBool();
}

void NetworkUtil::setInactivityLimit(QNetworkRequest* request, qint64 millis)
{
    request->setAttribute(InactivityLimitAttribute, millis);
}

qint64 NetworkUtil::inactivityLimit(const QNetworkRequest& request)
{
    return request.attribute(InactivityLimitAttribute).toLongLong();
}

void NetworkUtil::limitReplyBody(QNetworkReply* reply, qint64 maxBytes)
{
    if (!reply)
        return;
    const auto refuse = [reply, maxBytes](qint64 size) {
        // The abort ends the reply, so a signal that comes later finds it no longer running and
        // does not log a second refusal.
        if (!reply->isRunning())
            return;
        setRefused(reply, size, maxBytes);
        reply->abort();
    };
    // The reply is also the context of both connections, so they go when it is destroyed and the
    // captured pointer cannot outlive it.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, refuse] {
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > maxBytes)
            refuse(announced);
    });
    // Catches a body that comes without an announced length. The signal already carries the
    // running total, so nothing is summed here: with a limit of 1000, a total of 1000 passes and
    // 1001 is refused.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [maxBytes, refuse](qint64 received, qint64) {
        if (received > maxBytes)
            refuse(received);
    });
}

void NetworkUtil::setRefused(QNetworkReply* reply, qint64 size, qint64 maxBytes)
{
    if (!reply)
        return;
    // The reply's text is added after the arg() calls, so that a sequence such as %20 in its URL
    // is not taken for a placeholder.
    const QString refusal = QStringLiteral("Reply refused, %1 bytes or more where at most %2 are taken: ").arg(size).arg(maxBytes)
        + NetworkToStringHelper::toString(reply);
    qCritical().noquote() << refusal;
    reply->setProperty(RefusalProperty, refusal);
}

QString NetworkUtil::refusal(const QNetworkReply* reply)
{
    return reply ? reply->property(RefusalProperty).toString() : QString();
}

void NetworkUtil::setTimedOut(QNetworkReply* reply)
{
    if (reply)
        reply->setProperty(TimedOutProperty, true);
}

bool NetworkUtil::isTimedOut(const QNetworkReply* reply)
{
    return reply && reply->property(TimedOutProperty).toBool();
}
