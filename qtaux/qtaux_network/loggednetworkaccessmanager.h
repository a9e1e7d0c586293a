#pragma once

#include "qtaux_network/limitednetworkaccessmanager.h"
#include "qtaux_network/networkaccesserrorlist.h"

#include <QList>
#include <QNetworkInformation>

class QAuthenticator;
class QNetworkProxy;
class QNetworkReply;
class QSslError;
class QSslPreSharedKeyAuthenticator;

/// A network access manager that logs every notable happening, remembers the
/// latest failures for display and keeps track of the replies still alive.
class LoggedNetworkAccessManager : public LimitedNetworkAccessManager
{
    Q_OBJECT

public:
    static constexpr int MaxLastErrors = 256;

    explicit LoggedNetworkAccessManager(QObject* parent = nullptr);
    ~LoggedNetworkAccessManager() override;

    NetworkAccessErrorList lastErrors() const { return m_lastErrors; }
    void clearLastErrors();
    // The manager's child replies in child order: every reply it created that
    // has not been destroyed or re-parented.
    QList<QNetworkReply*> networkReplies() const;
    /// Whether the reply's manager logs its failure, so that its requester
    /// need not log it again.
    static bool logsFailureOf(const QNetworkReply* reply);
    /// Logs the failed reply's error for its requester: at the critical level,
    /// or at debug where its manager tells the failure already.
    static void logFailure(const QNetworkReply* reply);
    /// The same for the requester's own words on the failure.
    static void logFailure(const QNetworkReply* reply, const QString& text);

Q_SIGNALS:
    void networkReplyCreated();
    void networkReplyDestroyed();

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    void onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    void onEncrypted(QNetworkReply* reply);
    void onFinished(QNetworkReply* reply);
    void onPreSharedKeyAuthenticationRequired(QNetworkReply* reply, QSslPreSharedKeyAuthenticator* authenticator);
    void onProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator);
    void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void onReachabilityChanged(QNetworkInformation::Reachability reachability);

    // The proxy a failed reply went through, if any.
    bool proxyInUse(QNetworkProxy* proxy) const;

    NetworkAccessErrorList m_lastErrors;
};
