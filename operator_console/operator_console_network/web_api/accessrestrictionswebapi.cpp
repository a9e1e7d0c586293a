/*
 * Builds and posts the form requests that block or unblock one IP address. Both builders start
 * from ipAddressesRequest, which fills in the path and the operator's identity, and then add their
 * own fields; create and remove hand the result to the base class's post. Building needs no
 * network, so a form can be examined without being sent.
 */
#include "web_api/accessrestrictionswebapi.h"

#include "web_api/webapiresponsejob.h"

const QString AccessRestrictionsWebApi::IpAddressesPath
    = QStringLiteral("/api/account/v1/companies/%1/operators/%2/access-restrictions/messenger/ip-addresses");

AccessRestrictionsWebApi::AccessRestrictionsWebApi(
    const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, QObject* parent)
    : AccountWebApi(companyLogin, operatorLogin, operatorPassword, parent)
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
    // Blocking and unblocking both go out as an HTTP POST to one path; this field names the
    // operation.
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
    // operatorLogin() is already lower case, so "John.DOE" gives ".../operators/john.doe/..." and
    // agrees with the form's operatorLogin field.
    WebApiRequest request(IpAddressesPath, { companyLogin(), operatorLogin() });
    setupBaseParams(&request);
    return request;
}
