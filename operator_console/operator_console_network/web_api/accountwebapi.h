#pragma once

#include "web_api/webapirequest.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class WebApiResponseJob;

namespace web_api_impl {

/// What every account web API object shares: the operator's logins and
/// password, the fields that identify the operator on every request, and the
/// access manager the requests go through.
class AccountWebApi : public QObject
{
    Q_OBJECT

protected:
    AccountWebApi(const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, QObject* parent);

    const QString& companyLogin() const { return m_companyLogin; }
    const QString& operatorLogin() const { return m_operatorLogin; }

    /// The company login, the operator login and the password's digest.
    void setupBaseParams(WebApiRequest* request) const;
    /// Returns at once with a new job, a child of this object.
    WebApiResponseJob* post(const WebApiRequest& request);

private:
    QString m_companyLogin;
    QString m_operatorLogin; // Lower case.
    QString m_operatorPassword;
    /// Runs every request on the console's own exchange, which limits the
    /// answer's header and follows no redirect.
    QNetworkAccessManager* m_networkAccessManager; // Owned (child).
};

} // namespace web_api_impl
