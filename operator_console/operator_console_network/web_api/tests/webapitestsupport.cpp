/*
 * Puts the live tests' account on the shared local service through its control interface, reads it
 * back, and waits for response jobs. setUpAccount() has to succeed first, since accountState()
 * uses the service without a null check.
 */
#include "webapitestsupport.h"

#include "web_api/webapiresponsejob.h"

#include "test_support/testservice.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace web_api_test {

bool setUpAccount(QString* errorText)
{
    TestService* service = TestService::shared();
    if (service == nullptr) {
        *errorText = QStringLiteral("the local test service did not start");
        return false;
    }
    const QJsonObject account {
        { QStringLiteral("company"), Company },
        { QStringLiteral("operators"),
            QJsonArray { QJsonObject {
                { QStringLiteral("login"), OperatorLogin },
                { QStringLiteral("password"), Password },
                { QStringLiteral("nickname"), QStringLiteral("John") },
            } } },
    };
    // The service answers 201 Created.
    int status = 0;
    service->control().post(QStringLiteral("/control/accounts"), account, &status);
    // Accepts the whole 2xx class by integer division: 201 / 100 is 2, while a status left at 0
    // gives 0 and fails.
    if (status / 100 != 2) {
        *errorText = QStringLiteral("the test service refused the account: %1").arg(status);
        return false;
    }
    return true;
}

QJsonObject accountState()
{
    return TestService::shared()->control().get(QStringLiteral("/control/accounts/") + Company).toObject();
}

bool waitForJob(WebApiResponseJob* job)
{
    QSignalSpy finished(job, &WebApiResponseJob::finished);
    // The spy sees only signals emitted after it is made, so the job must still be running when
    // this is called.
    if (!finished.wait(test_time::scaled(10000)))
        return false;
    // Nothing more may follow.
    QTest::qWait(20);
    return finished.size() == 1 && job->isFinished();
}

} // namespace web_api_test
