#include "web_api/accessrestrictionswebapi.h"

#include "web_api/webapiresponsejob.h"

#include <QNetworkAccessManager>

const QString AccessRestrictionsWebApi::IpAddressesPath
    = QStringLiteral("/api/account/v1/companies/%1/operators/%2/access-restrictions/messenger/ip-addresses");

AccessRestrictionsWebApi::AccessRestrictionsWebApi(
    const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, QObject* parent)
    : QObject(parent)
    , m_companyLogin(companyLogin)
    , m_operatorLogin(operatorLogin.toLower())
    , m_operatorPassword(operatorPassword)
    , m_networkAccessManager(new QNetworkAccessManager(this))
{ }

WebApiResponseJob* AccessRestrictionsWebApi::create(const QString& ipAddress, const QString& description)
{
    return post(createRequest(ipAddress, description));
}

WebApiResponseJob* AccessRestrictionsWebApi::remove(const QString& ipAddress)
{
    return post(removeRequest(ipAddress));
}

WebApiRequest AccessRestrictionsWebApi::createRequest(const QString& ipAddress, const QString& description) const
{
    WebApiRequest request = ipAddressesRequest();
    request.addField(QStringLiteral("params"),
        WebApiRequest::paramsJson({ { QStringLiteral("description"), description }, { QStringLiteral("ipAddress"), ipAddress } }));
    request.addField(QStringLiteral("human-readable-json"), QStringLiteral("false"));
    request.addField(QStringLiteral("method"), QStringLiteral("post"));
    return request;
}

WebApiRequest AccessRestrictionsWebApi::removeRequest(const QString& ipAddress) const
{
    WebApiRequest request = ipAddressesRequest();
    request.addField(QStringLiteral("params"), WebApiRequest::paramsJson({ { QStringLiteral("ipAddress"), ipAddress } }));
    request.addField(QStringLiteral("method"), QStringLiteral("delete"));
    return request;
}

WebApiRequest AccessRestrictionsWebApi::ipAddressesRequest() const
{
    WebApiRequest request(IpAddressesPath, { m_companyLogin, m_operatorLogin });
    setupBaseParams(&request);
    return request;
}

void AccessRestrictionsWebApi::setupBaseParams(WebApiRequest* request) const
{
    request->addField(QStringLiteral("companyLogin"), m_companyLogin);
    request->addField(QStringLiteral("operatorLogin"), m_operatorLogin);
    request->addField(QStringLiteral("operatorPasswordMd5Hash"), WebApiRequest::md5Hex(m_operatorPassword));
}

WebApiResponseJob* AccessRestrictionsWebApi::post(const WebApiRequest& request)
{
    return new WebApiResponseJob(m_networkAccessManager->post(request.networkRequest(), request.body()), this);
}
