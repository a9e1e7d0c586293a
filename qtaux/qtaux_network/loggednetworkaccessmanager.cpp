/*
 * Turns the signals of its own base class into log lines and keeps the failures in m_lastErrors.
 * createRequest() hands each request on to LimitedNetworkAccessManager and announces the reply's
 * creation and destruction through two signals. onFinished() and onSslErrors() are the handlers
 * that add to m_lastErrors, trimming it once after each batch; the other handlers only write to
 * the log. The static logFailure() lets a requester report the same failure without a second
 * critical line when the reply belongs to a manager of this kind.
 */
#include "qtaux_network/loggednetworkaccessmanager.h"

#include "qtaux_network/networktostringhelper.h"
#include "qtaux_network/networkutil.h"

#include <QAuthenticator>
#include <QDebug>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslError>
#include <QSslPreSharedKeyAuthenticator>

LoggedNetworkAccessManager::LoggedNetworkAccessManager(QObject* parent)
    : LimitedNetworkAccessManager(parent)
{
    connect(this, &QNetworkAccessManager::authenticationRequired, this, &LoggedNetworkAccessManager::onAuthenticationRequired);
    connect(this, &QNetworkAccessManager::encrypted, this, &LoggedNetworkAccessManager::onEncrypted);
    connect(this, &QNetworkAccessManager::finished, this, &LoggedNetworkAccessManager::onFinished);
    connect(this, &QNetworkAccessManager::preSharedKeyAuthenticationRequired, this,
        &LoggedNetworkAccessManager::onPreSharedKeyAuthenticationRequired);
    connect(this, &QNetworkAccessManager::proxyAuthenticationRequired, this, &LoggedNetworkAccessManager::onProxyAuthenticationRequired);
    connect(this, &QNetworkAccessManager::sslErrors, this, &LoggedNetworkAccessManager::onSslErrors);
    // instance() is null until a QNetworkInformation backend is loaded, so reachability is logged
    // only by managers constructed after that.
    if (auto* information = QNetworkInformation::instance())
        connect(information, &QNetworkInformation::reachabilityChanged, this, &LoggedNetworkAccessManager::onReachabilityChanged);
}

// Without a named signal or slot, disconnect() drops every connection from the reply to this
// manager, including the one createRequest() made from destroyed() to networkReplyDestroyed().
// Connections to other receivers stay.
LoggedNetworkAccessManager::~LoggedNetworkAccessManager()
{
    // The base class deletes the live replies; none of their signals may reach
    // this half-destroyed manager.
    for (QNetworkReply* reply : networkReplies())
        disconnect(reply, nullptr, this, nullptr);
}

void LoggedNetworkAccessManager::clearLastErrors()
{
    m_lastErrors.clear();
}

QList<QNetworkReply*> LoggedNetworkAccessManager::networkReplies() const
{
    QList<QNetworkReply*> replies;
    for (QObject* child : children()) {
        // While a reply emits destroyed() it is already reduced to a plain QObject, so the cast
        // fails and a slot on networkReplyDestroyed() no longer finds it in this list.
        if (auto* reply = qobject_cast<QNetworkReply*>(child))
            replies.append(reply);
    }
    return replies;
}

bool LoggedNetworkAccessManager::logsFailureOf(const QNetworkReply* reply)
{
    // A null reply, or one whose manager is of another class, gives false, which makes
    // logFailure() use the critical level.
    return reply && qobject_cast<LoggedNetworkAccessManager*>(reply->manager()) != nullptr;
}

void LoggedNetworkAccessManager::logFailure(const QNetworkReply* reply)
{
    logFailure(reply, NetworkToStringHelper::toNetworkErrorString(reply));
}

void LoggedNetworkAccessManager::logFailure(const QNetworkReply* reply, const QString& text)
{
    if (logsFailureOf(reply))
        qDebug().noquote() << text;
    else
        qCritical().noquote() << text;
}

QNetworkReply* LoggedNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    // A missing id only draws a warning; the request is sent all the same.
    if (!NetworkUtil::hasNetworkRequestId(request))
        qWarning().noquote() << "No networkRequestId in" << NetworkToStringHelper::toString(request);
    QNetworkReply* reply = LimitedNetworkAccessManager::createRequest(operation, request, outgoingData);
    connect(reply, &QObject::destroyed, this, &LoggedNetworkAccessManager::networkReplyDestroyed);
    // Directly connected slots run before the caller of get() or post() has received the pointer.
    Q_EMIT networkReplyCreated();
    return reply;
}

// The handlers below only log: Qt's own handling decides the outcome.

void LoggedNetworkAccessManager::onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    qDebug().noquote() << QStringLiteral("reply=") + NetworkToStringHelper::toString(reply);
    qDebug().noquote() << QStringLiteral("authenticator=") + NetworkToStringHelper::toString(authenticator);
}

void LoggedNetworkAccessManager::onEncrypted(QNetworkReply* reply)
{
    qDebug().noquote() << QStringLiteral("reply=") + NetworkToStringHelper::toString(reply);
}

// Sorts replies into four outcomes: success, refused by the requester, timed out, and any other
// failure. Refusals and timeouts both arrive as OperationCanceledError, so the marks read through
// NetworkUtil tell them apart from a plain cancellation. The refusal is tested first and wins if
// both marks are present.
void LoggedNetworkAccessManager::onFinished(QNetworkReply* reply)
{
    // The null test must come first, since error() is read through the same pointer.
    if (!reply || reply->error() == QNetworkReply::NoError) {
        qDebug().noquote() << QStringLiteral("reply=") + NetworkToStringHelper::toString(reply);
        return;
    }
    const QString refusal = NetworkUtil::refusal(reply);
    if (reply->error() == QNetworkReply::OperationCanceledError && !refusal.isEmpty()) {
        // Its requester told the refusal, and why, when it aborted the reply.
        qDebug().noquote() << QStringLiteral("reply=") + NetworkToStringHelper::toString(reply);
        // Two entries: the first names the server and the error, the second carries the refusal
        // text as a detail without a server.
        m_lastErrors.append(NetworkAccessError::ofReply(reply));
        m_lastErrors.append(NetworkAccessError(refusal));
        m_lastErrors.trimToMaxSize(MaxLastErrors);
        return;
    }
    // A reply its requester gave up for lack of progress is told as that,
    // once, rather than as the cancellation that ended it.
    const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError && NetworkUtil::isTimedOut(reply);
    const QString replyText = timedOut
        ? QStringLiteral("Timed out: QNetworkReply[request=") + NetworkToStringHelper::toString(reply->request()) + QLatin1Char(']')
        : QStringLiteral("reply=") + NetworkToStringHelper::toString(reply);
    qCritical().noquote() << replyText;
    if (timedOut) {
        // Kept as what it was: no answer in time.
        const NetworkAccessError failure = NetworkAccessError::ofReply(reply);
        // ofReply() recorded OperationCanceledError, so the entry is rebuilt with TimeoutError
        // while server, HTTP status and time are carried over.
        m_lastErrors.append(NetworkAccessError(
            failure.server(), QNetworkReply::TimeoutError, failure.httpStatus(), QStringLiteral("Timed out"), failure.timeMillis()));
    } else {
        m_lastErrors.append(NetworkAccessError::ofReply(reply));
    }
    m_lastErrors.append(NetworkAccessError(replyText));
    QNetworkProxy proxy;
    if (proxyInUse(&proxy)) {
        const QString proxyText = QStringLiteral("proxy=") + NetworkToStringHelper::toString(proxy);
        qCritical().noquote() << proxyText;
        m_lastErrors.append(NetworkAccessError(proxyText));
    }
    // A failure adds two entries, or three when a proxy is in use: the one naming the server, the
    // reply text and the proxy text. Trimming waits until all are appended.
    m_lastErrors.trimToMaxSize(MaxLastErrors);
}

void LoggedNetworkAccessManager::onPreSharedKeyAuthenticationRequired(QNetworkReply* reply, QSslPreSharedKeyAuthenticator* authenticator)
{
    qDebug().noquote() << QStringLiteral("reply=") + NetworkToStringHelper::toString(reply);
    qDebug().noquote() << QStringLiteral("authenticator=") + NetworkToStringHelper::toString(authenticator);
}

void LoggedNetworkAccessManager::onProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator)
{
    qDebug().noquote() << QStringLiteral("proxy=") + NetworkToStringHelper::toString(proxy);
    qDebug().noquote() << QStringLiteral("authenticator=") + NetworkToStringHelper::toString(authenticator);
}

// Adds one entry for each certificate error and then two for the whole event, so two errors make
// four entries. None of them names a server; that entry comes from onFinished() if the reply then
// fails.
void LoggedNetworkAccessManager::onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    const QString replyText = QStringLiteral("reply=") + NetworkToStringHelper::toString(reply);
    const QString errorsText = QStringLiteral("errors=") + NetworkToStringHelper::toString(errors);
    qCritical().noquote() << replyText;
    qCritical().noquote() << errorsText;
    for (const QSslError& error : errors)
        m_lastErrors.append(NetworkAccessError(error.errorString()));
    m_lastErrors.append(NetworkAccessError(replyText));
    m_lastErrors.append(NetworkAccessError(errorsText));
    m_lastErrors.trimToMaxSize(MaxLastErrors);
}

void LoggedNetworkAccessManager::onReachabilityChanged(QNetworkInformation::Reachability reachability)
{
    qDebug().noquote() << QStringLiteral("reachability=") + NetworkToStringHelper::name(reachability);
}

// DefaultProxy means that this manager has no proxy of its own, so the application's is looked up
// instead. `proxy` is written only when the result is true; on false the caller's object is left
// as it was.
bool LoggedNetworkAccessManager::proxyInUse(QNetworkProxy* proxy) const
{
    QNetworkProxy used = this->proxy();
    if (used.type() == QNetworkProxy::DefaultProxy)
        used = QNetworkProxy::applicationProxy();
    if (used.type() == QNetworkProxy::NoProxy)
        return false;
    *proxy = used;
    return true;
}
