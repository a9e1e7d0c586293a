#pragma once

#include "web_api/accountwebapi.h"

#include <QString>

class WebApiResponseJob;

/// Blocks and unblocks IP addresses for the account's messenger through the
/// account web API. Made for one request and deleted after it.
class AccessRestrictionsWebApi : public web_api_impl::AccountWebApi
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
};
