/*
 * Checks the blocking and unblocking of IP addresses at three levels: the form's exact fields
 * without a network, the effect on a test service's account, and the outcome when the service
 * refuses or misbehaves. Data functions supply the rows, and init sets up the account before each
 * one. The tests start a job, wait for it, and then compare its error and the service's own state.
 * cleanup undoes the faults and the time scale, which outlive a single test.
 */
#include "web_api/accessrestrictionswebapi.h"
#include "web_api/webapiresponsejob.h"

#include "webapitestsupport.h"

#include "test_support/peakmemory.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"
#include "test_support/testtime.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>

#include <memory>

using namespace web_api_test;

class tst_AccessRestrictionsWebApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // addresses blocked by an earlier one.
    void init();
    void requestForms_data();
    void requestForms();
    void blockAndUnblockOnTheService();
    void failuresGiveTheServiceText_data();
    void failuresGiveTheServiceText();
    void hostileServerEndsTheJobAsAFailure_data();
    void hostileServerEndsTheJobAsAFailure();
    // Also called after a test that failed half-way, so the settings are restored there too.
    void cleanup();
};

namespace {

// In the order setupBaseParams adds them; requestForms compares the names as an ordered list.
const QString CommonFields[]
    = { QStringLiteral("companyLogin"), QStringLiteral("operatorLogin"), QStringLiteral("operatorPasswordMd5Hash") };

// Asks for the account state anew on each call, so a result taken before an operation does not
// show its effect. A state without this member reads as an empty array.
QJsonArray blockedAddresses()
{
    return accountState().value(QStringLiteral("blocked_addresses")).toArray();
}

} // namespace

void tst_AccessRestrictionsWebApi::init()
{
    QString errorText;
    // A failure here makes Qt Test skip the test function for this row, so the checks do not run
    // against an account that was not set up.
    QVERIFY2(setUpAccount(&errorText), qPrintable(errorText));
}

void tst_AccessRestrictionsWebApi::requestForms_data()
{
    QTest::addColumn<QString>("operation");
    // The two lists run in parallel: the value at index i belongs to the field at index i.
    QTest::addColumn<QStringList>("expectedOwnFields");
    QTest::addColumn<QStringList>("expectedOwnValues");

    // The values are those before form encoding, so "&" stands as it is, while the quotes around
    // "more" carry the escapes JSON needs.
    QTest::newRow("create") << "create" << QStringList { "params", "human-readable-json", "method" }
                            << QStringList { "{\n    \"description\": \"spam & \\\"more\\\"\",\n    \"ipAddress\": \"203.0.113.7\"\n}\n",
                                   "false", "post" };
    // Removal sends neither a description nor "human-readable-json"; the comparison of names would
    // catch either one being added.
    QTest::newRow("remove") << "remove" << QStringList { "params", "method" }
                            << QStringList { "{\n    \"ipAddress\": \"203.0.113.7\"\n}\n", "delete" };
}

// Works on the built request alone and starts no job. The path is compared by its end because the
// base address may bring a prefix of its own.
void tst_AccessRestrictionsWebApi::requestForms()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, expectedOwnFields);
    QFETCH(QStringList, expectedOwnValues);

    // Mixed case in both logins shows that only the operator's is lowered.
    const AccessRestrictionsWebApi api(QStringLiteral("AcMe"), QStringLiteral("John.DOE"), QStringLiteral("secret"));
    const QString ip = QStringLiteral("203.0.113.7");
    const WebApiRequest request
        = operation == QLatin1String("create") ? api.createRequest(ip, QStringLiteral("spam & \"more\"")) : api.removeRequest(ip);

    // The company keeps its case; the operator login is lower case in the path and the form.
    QVERIFY(request.url().path().endsWith(
        QStringLiteral("/api/account/v1/companies/AcMe/operators/john.doe/access-restrictions/messenger/ip-addresses")));
    QCOMPARE(request.url().scheme(), QStringLiteral("https"));
    QStringList expectedNames(std::begin(CommonFields), std::end(CommonFields));
    expectedNames += expectedOwnFields;
    // Compares names and order together, so a field that is missing, added or moved fails here.
    QCOMPARE(request.fieldNames(), expectedNames);
    QCOMPARE(request.field(QStringLiteral("companyLogin")), QStringLiteral("AcMe"));
    QCOMPARE(request.field(QStringLiteral("operatorLogin")), QStringLiteral("john.doe"));
    // The same digest that the request class's own test expects for "secret".
    QCOMPARE(request.field(QStringLiteral("operatorPasswordMd5Hash")), QStringLiteral("5eb65d433a752f20d1da4eb86c784c8a"));
    for (int i = 0; i < expectedOwnFields.size(); ++i)
        QCOMPARE(request.field(expectedOwnFields.at(i)), expectedOwnValues.at(i));
}

// Blocks an address and unblocks it again, reading the service's list after each step. The second
// half also shows that a finished job can be used after its web API object is gone.
void tst_AccessRestrictionsWebApi::blockAndUnblockOnTheService()
{
    auto api = std::make_unique<AccessRestrictionsWebApi>(Company, OperatorLogin, Password);
    WebApiResponseJob* created = api->create(QStringLiteral("203.0.113.7"), QStringLiteral("spam & more = 1+1"));
    QCOMPARE(created->parent(), api.get());
    // The answer can only be handled once the event loop runs, which happens in the wait below.
    QVERIFY(!created->isFinished());
    QVERIFY(waitForJob(created));
    QCOMPARE(created->networkError(), QNetworkReply::NoError);
    QCOMPARE(created->errorString(), QString());
    // The description holds "&", "=" and "+", which have a meaning of their own in a form body.
    // Left unencoded, "&" would end the field early and "+" would arrive as a space.
    QCOMPARE(blockedAddresses(),
        (QJsonArray { QJsonObject {
            { QStringLiteral("ip_address"), QStringLiteral("203.0.113.7") },
            { QStringLiteral("description"), QStringLiteral("spam & more = 1+1") },
        } }));

    // The job outlives the web API object, as the controller keeps it.
    WebApiResponseJob* removed = api->remove(QStringLiteral("203.0.113.7"));
    // Must come before both the unique_ptr and api.reset(). While api is still the parent,
    // deleting it would delete the job, and the unique_ptr would then delete it a second time.
    removed->setParent(nullptr);
    std::unique_ptr<WebApiResponseJob> removedOwner(removed);
    QVERIFY(waitForJob(removed));
    // Done only after the job has finished; the checks below then read the job without its former
    // parent.
    api.reset();
    QVERIFY(removed->isFinished());
    QCOMPARE(removed->networkError(), QNetworkReply::NoError);
    QCOMPARE(blockedAddresses(), QJsonArray());
}

void tst_AccessRestrictionsWebApi::failuresGiveTheServiceText_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("expectedError");
    QTest::addColumn<QString>("expectedText");

    // The row's password is used only by the second web API object; the preparing request always
    // has the right one.
    QTest::newRow("wrong password") << "wrong"
                                    << "create"
                                    << "203.0.113.8" << int(QNetworkReply::ContentAccessDenied)
                                    << "Wrong company login, operator login or password.";
    // The address that the test function blocks before it runs the row's operation.
    QTest::newRow("already blocked") << Password << "create"
                                     << "203.0.113.9" << int(QNetworkReply::ContentConflictError) << "The IP address is already blocked.";
    // Differs from the prepared address, so there is nothing to remove.
    QTest::newRow("not blocked") << Password << "remove"
                                 << "203.0.113.10" << int(QNetworkReply::ContentNotFoundError) << "The IP address is not blocked.";
    QTest::newRow("invalid address") << Password << "create"
                                     << "not-an-ip" << int(QNetworkReply::ProtocolInvalidOperationError) << "Invalid IP address.";
}

// Expects a refused request to end with both the matching network error and the service's own
// wording as the error text.
void tst_AccessRestrictionsWebApi::failuresGiveTheServiceText()
{
    QFETCH(QString, password);
    QFETCH(QString, operation);
    QFETCH(QString, ip);
    QFETCH(int, expectedError);
    QFETCH(QString, expectedText);

    AccessRestrictionsWebApi setUp(Company, OperatorLogin, Password);
    WebApiResponseJob* first = setUp.create(QStringLiteral("203.0.113.9"), QString());
    QVERIFY(waitForJob(first));
    QCOMPARE(first->networkError(), QNetworkReply::NoError);

    // A second object is needed because the password is fixed at construction.
    AccessRestrictionsWebApi api(Company, OperatorLogin, password);
    WebApiResponseJob* job = operation == QLatin1String("create") ? api.create(ip, QString()) : api.remove(ip);
    QVERIFY(waitForJob(job));
    QCOMPARE(int(job->networkError()), expectedError);
    QCOMPARE(job->errorString(), expectedText);
}

void tst_AccessRestrictionsWebApi::cleanup()
{
    // Faults stay set on the shared service, and the time scale is static, so without this the
    // next test would start with a misbehaving service and shortened limits.
    TestService::shared()->control().clearFaults();
    WebApiResponseJob::setTimeScale(1);
}

void tst_AccessRestrictionsWebApi::hostileServerEndsTheJobAsAFailure_data()
{
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<int>("expectedError");
    // The service carried the request out before its answer went wrong.
    QTest::addColumn<bool>("carriedOut");
    // A header is refused at its limit, long before it costs memory.
    QTest::addColumn<long>("maxPeakKib");

    // A twentieth of the schedule (times the test time factor): 750 ms without
    // progress, 1.5 s in all.
    QTest::newRow("hangs") << QJsonObject { { "fail", "hang" } } << int(QNetworkReply::TimeoutError) << false << 64L * 1024;
    // Both redirect rows expect the job to stop at the redirect itself, with no address blocked.
    QTest::newRow("redirects to another host") << QJsonObject { { "fail", "redirect" }, { "to", "other_host" } }
                                               << int(QNetworkReply::InsecureRedirectError) << false << 64L * 1024;
    QTest::newRow("redirects to plain HTTP") << QJsonObject { { "fail", "redirect" }, { "to", "plain_http" } }
                                             << int(QNetworkReply::InsecureRedirectError) << false << 64L * 1024;
    // 300,000,000 bytes are about 286 MiB, against a permitted growth of 64 MiB, so a job that
    // kept the whole body would fail the row. The address is blocked all the same: the service
    // acts before it answers.
    QTest::newRow("answers 300 MB") << QJsonObject { { "fail", "huge_body" }, { "bytes", 300 * 1000 * 1000 } }
                                    << int(QNetworkReply::UnknownContentError) << true << 64L * 1024;
    // The limit is 2 MiB here, far tighter than for a body. The L suffix matters in each row,
    // since Qt Test requires the value's type to match the column's long.
    QTest::newRow("answers with a 300 MB header") << QJsonObject { { "fail", "huge_header" }, { "bytes", 300 * 1000 * 1000 } }
                                                  << int(QNetworkReply::ProtocolFailure) << true << 2L * 1024;
    // The status is 400, yet the expected error is the one for an oversized body, the same as in
    // the row without a status.
    QTest::newRow("fails with 300 MB") << QJsonObject { { "fail", "huge_body" }, { "bytes", 300 * 1000 * 1000 }, { "status", 400 } }
                                       << int(QNetworkReply::UnknownContentError) << true << 64L * 1024;
}

// Makes the service misbehave in one way per row and checks that the job still ends, in bounded
// time and memory, with an error and a text.
void tst_AccessRestrictionsWebApi::hostileServerEndsTheJobAsAFailure()
{
    QFETCH(QJsonObject, fault);
    QFETCH(int, expectedError);
    QFETCH(bool, carriedOut);
    QFETCH(long, maxPeakKib);

    // The job's own time limits are the test's deadlines here: on a busy
    // machine the hostile answers take longer to arrive, so they stretch too.
    WebApiResponseJob::setTimeScale(0.05 * test_time::factor());
    const TestServiceControl control = TestService::shared()->control();
    // Set before the request is posted, so that it is this request that meets the fault.
    QVERIFY(control.setFaults(QJsonObject { { "web_api", fault } }));
    // Created ahead of the request so that the measured growth covers the whole exchange.
    const PeakMemoryGrowth growth;
    auto api = std::make_unique<AccessRestrictionsWebApi>(Company, OperatorLogin, Password);
    WebApiResponseJob* job = api->create(QStringLiteral("203.0.113.7"), QString());
    // Guards the time scale as well. With a time factor of 1 the stall limit is 750 ms; unscaled
    // it would be 15 s (750 ms / 0.05), well past the 5 s allowed below.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(waitForJob(job));
    QCOMPARE(int(job->networkError()), expectedError);
    // Only its presence is checked, as these failures bring no service message to compare with.
    QVERIFY(!job->errorString().isEmpty());
    // Generous bounds: the precise figures are the benchmark's.
    QVERIFY2(clock.elapsed() < test_time::scaled(5000), qPrintable(QString::number(clock.elapsed())));
    TALVORA_VERIFY_PEAK_GROWTH(growth, maxPeakKib);
    // The password digest went nowhere else.
    QCOMPARE(blockedAddresses().size(), carriedOut ? 1 : 0);
    // Asks the service whether a redirected web API request ever reached it. Checked for every
    // row, not just the two that redirect.
    QCOMPARE(control.get(QStringLiteral("/control/violations?kind=web_api_redirect_followed")).toObject().value("items").toArray(),
        QJsonArray());
}

TALVORA_TEST_CLASS(tst_AccessRestrictionsWebApi)
#include "tst_accessrestrictionswebapi.moc"
