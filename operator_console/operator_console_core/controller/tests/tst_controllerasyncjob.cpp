/*
 * Sends requests through the controller and checks the job that each one returns: it starts out
 * running, signals its end once and keeps its state and error text afterwards. A test builds a
 * WebApiFixture, sends a request and blocks in waitFor() until the job ends; the tests that change
 * the account also read it back from the service through account(). init() sets the account up
 * again before every test function and data row. initTestCase() has to pass first, since the later
 * steps use TestService::shared() without a null check of their own.
 */
#include "controllerfixture.h"

#include "controller/controllerasyncjob.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"

#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace controller_test;

// The five web API operations against the local test service's account web API.
class tst_ControllerAsyncJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void blockedAddresses_data();
    void blockedAddresses();
    void cannedResponses();
    void outcomeOutlivesTheRequest();

private:
    static bool waitFor(ControllerAsyncJob* job);
    static QJsonObject account();
};

namespace {

// The account set up in init() uses these values, and they have to match the credentials the
// fixture hands to the controller; otherwise even the rows that expect success would be refused.
const QString Company = QStringLiteral("AcmeWeb");
const QString OperatorLogin = QStringLiteral("John.Doe");
const QString Password = QStringLiteral("s3cret");

// Creates the controller at once, for tests that have no option to set beforehand.
struct WebApiFixture : ControllerFixture
{
    WebApiFixture() { create(); }
};

} // namespace

void tst_ControllerAsyncJob::initTestCase()
{
    if (TestService::shared() == nullptr)
        QFAIL("the local test service did not start");
    // The controller's web API clients find it through the environment.
    QVERIFY(qEnvironmentVariable("TALVORA_WEB_API_URL").startsWith(QLatin1String("https://")));
}

void tst_ControllerAsyncJob::init()
{
    const QJsonObject account {
        { QStringLiteral("company"), Company },
        { QStringLiteral("operators"),
            QJsonArray { QJsonObject {
                { QStringLiteral("login"), OperatorLogin },
                { QStringLiteral("password"), Password },
                { QStringLiteral("nickname"), QStringLiteral("John") },
            } } },
        { QStringLiteral("blocked_addresses"),
            QJsonArray { QJsonObject {
                { QStringLiteral("ip_address"), QStringLiteral("203.0.113.9") },
                { QStringLiteral("description"), QStringLiteral("spam") },
            } } },
    };
    QVERIFY(TestService::shared()->control().createAccount(account));
}

// Returns true if the job signals finished exactly once. Call it right after sending the request,
// with no event processing in between, because the spy misses a signal emitted before it is
// attached.
bool tst_ControllerAsyncJob::waitFor(ControllerAsyncJob* job)
{
    QSignalSpy finished(job, &ControllerAsyncJob::finished);
    if (!finished.wait(test_time::scaled(10000)))
        return false;
    // Let the web API object go, as it does one turn later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Keeps events running a little longer so that a second finished signal would be counted and
    // turn the result into false.
    QTest::qWait(20);
    return finished.size() == 1;
}

// Asks the service for its present view of the account, so each call sees the effect of the
// requests completed before it.
QJsonObject tst_ControllerAsyncJob::account()
{
    return TestService::shared()->control().get(QStringLiteral("/control/accounts/") + Company).toObject();
}

void tst_ControllerAsyncJob::blockedAddresses_data()
{
    // isCreate picks the request to send, and ipAddress is both its argument and the address
    // looked up afterwards. The column types must match the QFETCH types, hence the int casts of
    // the states.
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("isCreate");
    QTest::addColumn<QString>("ipAddress");
    QTest::addColumn<int>("expectedState");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("block") << Password << true << "198.51.100.1" << int(ControllerAsyncJob::Succeeded) << "";
    QTest::newRow("unblock") << Password << false << "203.0.113.9" << int(ControllerAsyncJob::Succeeded) << "";
    // 400 with {"errorDescription": ...}
    QTest::newRow("bad request") << Password << true << "not-an-ip" << int(ControllerAsyncJob::Failed) << "Invalid IP address.";
    QTest::newRow("duplicate") << Password << true << "203.0.113.9" << int(ControllerAsyncJob::Failed)
                               << "The IP address is already blocked.";
    QTest::newRow("not blocked") << Password << false << "198.51.100.2" << int(ControllerAsyncJob::Failed)
                                 << "The IP address is not blocked.";
    // The address is well formed and not yet blocked, so the password is the one thing that can
    // make this row fail.
    QTest::newRow("wrong password") << "wrong" << true << "198.51.100.3" << int(ControllerAsyncJob::Failed)
                                    << "Wrong company login, operator login or password.";
}

void tst_ControllerAsyncJob::blockedAddresses()
{
    QFETCH(QString, password);
    QFETCH(bool, isCreate);
    QFETCH(QString, ipAddress);
    QFETCH(int, expectedState);
    QFETCH(QString, expectedError);

    WebApiFixture f;
    // The fixture has already created its controller here, so the "wrong password" row relies on
    // the password being read no earlier than the request.
    f.needs->m_operatorPassword = password;
    // Capturing starts before the request goes out, so messages logged while sending count as well
    // as those logged while waiting.
    LogCapture log;
    ControllerAsyncJob* job = isCreate ? f.controller->sendCreateBlockedIPRequestToChatServer(ipAddress, QStringLiteral("why"))
                                       : f.controller->sendDeleteBlockedIPRequestToChatServer(ipAddress);
    // As a child of the controller, the job stays valid for the rest of the test; the raw pointer
    // is read again long after finished.
    QCOMPARE(job->parent(), f.controller.get());
    QCOMPARE(job->state(), int(ControllerAsyncJob::Running));
    QVERIFY(waitFor(job));
    QCOMPARE(job->state(), expectedState);
    QCOMPARE(job->errorString(), expectedError);
    // A failure is the job's to tell; the controller logs nothing of it.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
    QCOMPARE(log.texts(QtWarningMsg), QStringList());
    // Later turns change nothing.
    QTest::qWait(20);
    QCOMPARE(job->state(), expectedState);

    bool isBlocked = false;
    for (const QJsonValue& entry : account().value(QStringLiteral("blocked_addresses")).toArray())
        isBlocked = isBlocked || entry.toObject().value(QStringLiteral("ip_address")).toString() == ipAddress;
    // After a success the address is listed if it was to be blocked and gone if it was to be
    // unblocked, so isBlocked equals isCreate. Failed rows are left out because the rule does not
    // hold there: "duplicate" is a failed create whose address is on the list anyway, while
    // "not-an-ip" is not.
    if (expectedState == ControllerAsyncJob::Succeeded)
        QCOMPARE(isBlocked, isCreate);
}

// Takes one canned response through its whole life. The steps build on each other: the update and
// both deletes need the id_hash that the service gave the entry created first.
void tst_ControllerAsyncJob::cannedResponses()
{
    WebApiFixture f;
    ControllerAsyncJob* created
        = f.controller->sendCreateCannedResponseRequestToChatServer(QStringLiteral("Hi"), QStringLiteral("Hello & welcome"));
    QVERIFY(waitFor(created));
    QCOMPARE(created->state(), int(ControllerAsyncJob::Succeeded));
    const QJsonArray canned = account().value(QStringLiteral("canned_responses")).toArray();
    QCOMPARE(canned.size(), 1);
    const QJsonObject entry = canned.first().toObject();
    const QString idHash = entry.value(QStringLiteral("id_hash")).toString();
    QVERIFY(!idHash.isEmpty());
    // The ampersand would show a text that was cut or altered on its way into the request.
    QCOMPARE(entry.value(QStringLiteral("text")).toString(), QStringLiteral("Hello & welcome"));

    ControllerAsyncJob* updated
        = f.controller->sendUpdateCannedResponseRequestToChatServer(idHash, QStringLiteral("Hey"), QStringLiteral("x"));
    QVERIFY(waitFor(updated));
    QCOMPARE(updated->state(), int(ControllerAsyncJob::Succeeded));
    QCOMPARE(updated->errorString(), QString());

    ControllerAsyncJob* removed = f.controller->sendDeleteCannedResponseRequestToChatServer(idHash);
    QVERIFY(waitFor(removed));
    QCOMPARE(removed->state(), int(ControllerAsyncJob::Succeeded));
    QCOMPARE(account().value(QStringLiteral("canned_responses")).toArray().size(), 0);

    // The same hash a second time: the entry is gone now, so the service's refusal has to come
    // back as the job's error text.
    ControllerAsyncJob* missing = f.controller->sendDeleteCannedResponseRequestToChatServer(idHash);
    QVERIFY(waitFor(missing));
    QCOMPARE(missing->state(), int(ControllerAsyncJob::Failed));
    QCOMPARE(missing->errorString(), QStringLiteral("Canned response not found."));
}

void tst_ControllerAsyncJob::outcomeOutlivesTheRequest()
{
    WebApiFixture f;
    // QPointer turns null when the job is destroyed, which lets the last checks tell a surviving
    // job from a dangling pointer.
    QPointer<ControllerAsyncJob> job = f.controller->sendCreateBlockedIPRequestToChatServer(QStringLiteral("not-an-ip"), QString());
    // Re-parented by the caller, as a progress widget does.
    QObject holder;
    // The parent changes while the request is still running, so the end of the request must reach
    // the job without help from its former parent. The holder is declared after the fixture and so
    // goes first at the end of the test, taking the job with it.
    job->setParent(&holder);
    QVERIFY(waitFor(job));
    // The web API object, with its network access manager and reply, is gone by now.
    QCOMPARE(job->state(), int(ControllerAsyncJob::Failed));
    QCOMPARE(job->errorString(), QStringLiteral("Invalid IP address."));
    // Destroying the controller deletes its remaining children. The job would be among them but
    // for the new parent, and its outcome has to stay readable.
    f.controller.reset();
    QVERIFY(!job.isNull());
    QCOMPARE(job->state(), int(ControllerAsyncJob::Failed));
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
TALVORA_TEST_CLASS(tst_ControllerAsyncJob)
#include "tst_controllerasyncjob.moc"
