#pragma once

#include <QJsonObject>
#include <QString>

class WebApiResponseJob;

// The account the live tests use on the local test service.
namespace web_api_test {

inline const QString Company = QStringLiteral("AcmeWeb");
inline const QString OperatorLogin = QStringLiteral("John.Doe");
inline const QString Password = QStringLiteral("s3cret+&=\u00fc");

// Starts (once) the shared test service, which also trusts its CA and names
// its web API in the environment, and puts the account there afresh. False
// with the reason when the service cannot be used.
bool setUpAccount(QString* errorText);
// The account as the service keeps it now.
QJsonObject accountState();
// Waits for the job's finished(); false when it did not come, or came twice.
bool waitForJob(WebApiResponseJob* job);

} // namespace web_api_test
