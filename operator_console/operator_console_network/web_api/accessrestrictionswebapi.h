#pragma once

#include "web_api/webapirequest.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class WebApiResponseJob;

/// Blocks and unblocks IP addresses for the account's messenger through the
/// account web API. Made for one request and deleted after it.
class AccessRestrictionsWebApi : public QObject
{
    Q_OBJECT

public:
    static const QString IpAddressesPath;

    AccessRestrictionsWebApi(
        const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, QObject* parent = nullptr);

    /// Each returns at once with a new job, a child of this object.
    WebApiResponseJob* create(const QString& ipAddress, const QString& description);
    WebApiResponseJob* remove(const QString& ipAddress);

    WebApiRequest createRequest(const QString& ipAddress, const QString& description) const;
    WebApiRequest removeRequest(const QString& ipAddress) const;

private:
    WebApiRequest ipAddressesRequest() const;
    void setupBaseParams(WebApiRequest* request) const;
    WebApiResponseJob* post(const WebApiRequest& request);

    QString m_companyLogin;
    QString m_operatorLogin; // Lower case.
    QString m_operatorPassword;
    QNetworkAccessManager* m_networkAccessManager; // Owned (child).
};
