/*
 * Keeps the operator's identity, writes it into each form given to setupBaseParams, and turns a
 * posted request into a job.
 */
#include "web_api/accountwebapi.h"

#include "web_api/webapiresponsejob.h"

#include "qtaux_network/limitednetworkaccessmanager.h"

namespace web_api_impl {

AccountWebApi::AccountWebApi(const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, QObject* parent)
    : QObject(parent)
    , m_companyLogin(companyLogin)
    , m_operatorLogin(operatorLogin.toLower())
    , m_operatorPassword(operatorPassword)
    , m_networkAccessManager(new LimitedNetworkAccessManager(this))
{ }

void AccountWebApi::setupBaseParams(WebApiRequest* request) const
{
    request->addField(QStringLiteral("companyLogin"), m_companyLogin);
    request->addField(QStringLiteral("operatorLogin"), m_operatorLogin);
    // The digest is taken of the password exactly as given; only the operator login changes case.
    request->addField(QStringLiteral("operatorPasswordMd5Hash"), WebApiRequest::md5Hex(m_operatorPassword));
}

WebApiResponseJob* AccountWebApi::post(const WebApiRequest& request)
{
    // Deleting this object deletes the job too, unless the caller has given the job another
    // parent.
    return new WebApiResponseJob(m_networkAccessManager->post(request.networkRequest(), request.body()), this);
}

} // namespace web_api_impl
