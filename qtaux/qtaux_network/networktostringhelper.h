#pragma once

#include <QList>
#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslError>
#include <QString>

class QAuthenticator;
class QNetworkRequest;
class QSslPreSharedKeyAuthenticator;
class QUrl;

/// One-line texts of Qt network objects for the log and error messages. They
/// show no secret: no password, no credentials, no URL query.
class NetworkToStringHelper
{
public:
    static QString toString(const QNetworkReply* reply);
    static QString toString(const QNetworkRequest& request);
    static QString toString(const QSslError& error);
    static QString toString(const QList<QSslError>& errors);
    static QString toString(const QNetworkProxy& proxy);
    static QString toString(const QAuthenticator* authenticator);
    static QString toString(const QSslPreSharedKeyAuthenticator* authenticator);

    static QString toNetworkErrorString(const QNetworkReply* reply);
    static QString toNetworkErrorString(const QString& prefix, const QNetworkReply* reply);

    // The URL's display form without password and query.
    static QString toLogString(const QUrl& url);
    // The reply's error string with any full form of the reply's URLs replaced
    // by its log form: Qt puts the whole URL, query included, into some texts.
    static QString errorString(const QNetworkReply* reply);

    static QString name(QNetworkReply::NetworkError error);
    static QString name(QSslError::SslError error);
    static QString name(QNetworkProxy::ProxyType type);
    static QString name(QNetworkInformation::Reachability reachability);
};
