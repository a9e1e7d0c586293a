#pragma once

#include "config/loginconfig.h"
#include "test_support/testservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// The account of the local test service's web API that the windows' requests reach.
namespace web_api_test {

inline const QString Company = QStringLiteral("AcmeWeb");
inline const QString OperatorLogin = QStringLiteral("john");
inline const QString Password = QStringLiteral("s3cret");

/// The profile signs in to the account.
inline void useAccountLogins(Profile* profile, const QString& password = Password)
{
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(Company);
    login.setOperatorLogin(OperatorLogin);
    login.setOperatorPassword(password);
    login.saveTo(profile);
}

/// A fresh account with the given responses and blocked addresses, the faults cleared.
inline bool createAccount(const QJsonArray& cannedResponses, const QJsonArray& blockedAddresses = {})
{
    TestService* service = TestService::shared();
    if (service == nullptr)
        return false;
    const QJsonObject account {
        { QStringLiteral("company"), Company },
        { QStringLiteral("operators"),
            QJsonArray { QJsonObject { { QStringLiteral("login"), OperatorLogin }, { QStringLiteral("password"), Password },
                { QStringLiteral("nickname"), QStringLiteral("John") } } } },
        { QStringLiteral("canned_responses"), cannedResponses },
        { QStringLiteral("blocked_addresses"), blockedAddresses },
    };
    return service->control().clearFaults() && service->control().createAccount(account);
}

inline QJsonObject ownResponse(const QString& id, const QString& title, const QString& text)
{
    return { { QStringLiteral("id_hash"), id }, { QStringLiteral("owner_type"), 3 }, { QStringLiteral("owner"), OperatorLogin },
        { QStringLiteral("title"), title }, { QStringLiteral("text"), text } };
}

inline QJsonObject account()
{
    return TestService::shared()->control().get(QStringLiteral("/control/accounts/") + Company).toObject();
}

inline QList<QJsonObject> webApiRequests()
{
    return TestService::shared()->control().requests({ { QStringLiteral("kind"), QStringLiteral("web_api") } });
}

/// The service answers the web API that much later.
inline bool delayWebApi(int millis)
{
    return TestService::shared()->control().setFaults(
        QJsonObject { { QStringLiteral("delay_ms"), QJsonObject { { QStringLiteral("web_api"), millis } } } });
}

} // namespace web_api_test
