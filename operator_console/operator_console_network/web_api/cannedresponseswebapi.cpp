/*
 * Builds and posts the forms that create, change or remove one canned response. Creation addresses
 * the whole collection; removal and update address a single response by its idHash. Each builder
 * puts the identity fields first through setupBaseParams and then adds its own, and the public
 * operations pass the finished form to the base class's post.
 */
#include "web_api/cannedresponseswebapi.h"

#include "web_api/webapiresponsejob.h"

const QString CannedResponsesWebApi::CannedResponsesPath
    = QStringLiteral("/api/account/v1/companies/%1/operators/%2/operator-canned-responses");
const QString CannedResponsesWebApi::CannedResponsePath
    = QStringLiteral("/api/account/v1/companies/%1/operators/%2/operator-canned-responses/%3");

namespace {

// Shared by creation and update, so both send the same JSON for the same title and text.
// paramsJson sorts the members by name, so their order in this list does not matter.
QString cannedResponseParams(const QString& title, const QString& text)
{
    return WebApiRequest::paramsJson({ { QStringLiteral("cannedResponseText"), text }, { QStringLiteral("cannedResponseTitle"), title } });
}

} // namespace

CannedResponsesWebApi::CannedResponsesWebApi(
    const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, QObject* parent)
    : AccountWebApi(companyLogin, operatorLogin, operatorPassword, parent)
{ }

WebApiResponseJob* CannedResponsesWebApi::create(const QString& title, const QString& text)
{
    return post(createRequest(title, text));
}

WebApiResponseJob* CannedResponsesWebApi::remove(const QString& idHash)
{
    return post(removeRequest(idHash));
}

WebApiResponseJob* CannedResponsesWebApi::update(const QString& idHash, const QString& title, const QString& text)
{
    return post(updateRequest(idHash, title, text));
}

WebApiRequest CannedResponsesWebApi::createRequest(const QString& title, const QString& text) const
{
    // A new response has no idHash yet, so the request goes to the collection's path.
    WebApiRequest request(CannedResponsesPath, { companyLogin(), operatorLogin() });
    setupBaseParams(&request);
    request.addField(QStringLiteral("params"), cannedResponseParams(title, text));
    request.addField(QStringLiteral("human-readable-json"), QStringLiteral("false"));
    request.addField(QStringLiteral("method"), QStringLiteral("post"));
    return request;
}

WebApiRequest CannedResponsesWebApi::removeRequest(const QString& idHash) const
{
    WebApiRequest request(CannedResponsePath, { companyLogin(), operatorLogin(), idHash });
    setupBaseParams(&request);
    // The idHash travels twice, as the last path segment and as this field; both must come from
    // the same argument.
    request.addField(QStringLiteral("companyCannedResponseIdHash"), idHash);
    // The HTTP verb is POST here too; removal and update share a path and differ in this field.
    request.addField(QStringLiteral("method"), QStringLiteral("delete"));
    return request;
}

WebApiRequest CannedResponsesWebApi::updateRequest(const QString& idHash, const QString& title, const QString& text) const
{
    WebApiRequest request(CannedResponsePath, { companyLogin(), operatorLogin(), idHash });
    setupBaseParams(&request);
    request.addField(QStringLiteral("companyCannedResponseIdHash"), idHash);
    // The service reads "method" before "params" here.
    request.addField(QStringLiteral("method"), QStringLiteral("put"));
    // Title and text are both sent on each update, so a caller changing one must pass the other's
    // current value as well.
    request.addField(QStringLiteral("params"), cannedResponseParams(title, text));
    return request;
}
