#pragma once

#include "web_api/accountwebapi.h"

#include <QString>

class WebApiResponseJob;

/// Creates, changes and removes the operator's canned responses through the
/// account web API. Made for one request and deleted after it.
class CannedResponsesWebApi : public web_api_impl::AccountWebApi
{
    Q_OBJECT

public:
    static const QString CannedResponsesPath;
    static const QString CannedResponsePath;

    CannedResponsesWebApi(
        const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, QObject* parent = nullptr);

    /// Each returns at once with a new job, a child of this object.
    WebApiResponseJob* create(const QString& title, const QString& text);
    WebApiResponseJob* remove(const QString& idHash);
    WebApiResponseJob* update(const QString& idHash, const QString& title, const QString& text);

    WebApiRequest createRequest(const QString& title, const QString& text) const;
    WebApiRequest removeRequest(const QString& idHash) const;
    WebApiRequest updateRequest(const QString& idHash, const QString& title, const QString& text) const;
};
