/*
 * Checks creating, changing and removing canned responses, first as bare forms and then against a
 * test service. requestForms compares the path, the field order and the values without starting a
 * job; the service tests wait for each job and read the stored responses back. init prepares the
 * account before each row. The id that update and remove need comes from the service's state, so
 * creation has to run first.
 */
#include "web_api/cannedresponseswebapi.h"
#include "web_api/webapiresponsejob.h"

#include "webapitestsupport.h"

#include "test_support/testrunner.h"

#include <QJsonArray>
#include <QTest>

#include <memory>

using namespace web_api_test;

class tst_CannedResponsesWebApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void requestForms_data();
    void requestForms();
    void createUpdateAndRemoveOnTheService();
    void failuresGiveTheServiceText_data();
    void failuresGiveTheServiceText();
};

namespace {

// "cannedResponseText" precedes "cannedResponseTitle" because members are sorted by name ("e"
// before "i"). The text's line break appears as the JSON escape \n, while the breaks between
// members are real ones.
const QString CannedParams
    = QStringLiteral("{\n    \"cannedResponseText\": \"Hello,\\nhow can I help?\",\n    \"cannedResponseTitle\": \"Greeting\"\n}\n");

// Returns just the responses owned by the test's operator, so others in the same account do not
// disturb the counts below.
QJsonArray ownCannedResponses()
{
    QJsonArray own;
    const QJsonArray all = accountState().value(QStringLiteral("canned_responses")).toArray();
    for (const QJsonValue& value : all) {
        // The owner is compared in lower case, the form in which AccountWebApi sends the operator
        // login.
        if (value.toObject().value(QStringLiteral("owner")).toString() == OperatorLogin.toLower())
            own.append(value);
    }
    return own;
}

} // namespace

void tst_CannedResponsesWebApi::init()
{
    QString errorText;
    // If the account cannot be set up, Qt Test skips the row instead of running it against
    // leftovers.
    QVERIFY2(setUpAccount(&errorText), qPrintable(errorText));
}

void tst_CannedResponsesWebApi::requestForms_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expectedPathEnd");
    // Names and values pair up by index, and the order of the names is itself part of the
    // expectation.
    QTest::addColumn<QStringList>("expectedOwnFields");
    QTest::addColumn<QStringList>("expectedOwnValues");

    // The path ends at the collection; the other two rows add the idHash as one more segment.
    QTest::newRow("create") << "create"
                            << "/api/account/v1/companies/AcMe/operators/john.doe/operator-canned-responses"
                            << QStringList { "params", "human-readable-json", "method" } << QStringList { CannedParams, "false", "post" };
    // No "params" and no "human-readable-json".
    QTest::newRow("remove") << "remove"
                            << "/api/account/v1/companies/AcMe/operators/john.doe/operator-canned-responses/c0ffee"
                            << QStringList { "companyCannedResponseIdHash", "method" } << QStringList { "c0ffee", "delete" };
    // "method" before "params".
    QTest::newRow("update") << "update"
                            << "/api/account/v1/companies/AcMe/operators/john.doe/operator-canned-responses/c0ffee"
                            << QStringList { "companyCannedResponseIdHash", "method", "params" }
                            << QStringList { "c0ffee", "put", CannedParams };
}

void tst_CannedResponsesWebApi::requestForms()
{
    QFETCH(QString, operation);
    QFETCH(QString, expectedPathEnd);
    QFETCH(QStringList, expectedOwnFields);
    QFETCH(QStringList, expectedOwnValues);

    // The password is empty on purpose, to show that the digest field is still sent and filled.
    const CannedResponsesWebApi api(QStringLiteral("AcMe"), QStringLiteral("John.DOE"), QString());
    const QString title = QStringLiteral("Greeting");
    const QString text = QStringLiteral("Hello,\nhow can I help?");
    const QString idHash = QStringLiteral("c0ffee");
    // Serves as the starting value for each row and is replaced for "remove" and "update". An
    // operation with any other name would be compared as a creation.
    WebApiRequest request = api.createRequest(title, text);
    if (operation == QLatin1String("remove"))
        request = api.removeRequest(idHash);
    else if (operation == QLatin1String("update"))
        request = api.updateRequest(idHash, title, text);

    QVERIFY2(request.url().path().endsWith(expectedPathEnd), qPrintable(request.url().path()));
    // A single ordered comparison covers the three identity fields and the operation's own, so it
    // also holds update to sending "method" ahead of "params".
    QCOMPARE(request.fieldNames(),
        QStringList({ QStringLiteral("companyLogin"), QStringLiteral("operatorLogin"), QStringLiteral("operatorPasswordMd5Hash") })
            + expectedOwnFields);
    QCOMPARE(request.field(QStringLiteral("companyLogin")), QStringLiteral("AcMe"));
    QCOMPARE(request.field(QStringLiteral("operatorLogin")), QStringLiteral("john.doe"));
    // An empty password: the digest of no bytes.
    QCOMPARE(request.field(QStringLiteral("operatorPasswordMd5Hash")), QStringLiteral("d47674ac2c7e54972b55dccb0338e717"));
    // Values are read back by name and before form encoding, so the JSON is compared as plain
    // text.
    for (int i = 0; i < expectedOwnFields.size(); ++i)
        QCOMPARE(request.field(expectedOwnFields.at(i)), expectedOwnValues.at(i));
}

// Takes one response through its whole life on the service: created, changed under the same id,
// then removed. Each step relies on the one before it.
void tst_CannedResponsesWebApi::createUpdateAndRemoveOnTheService()
{
    // The title has non-ASCII letters and "&"; the text adds "+", "=", "%" and a line break. Each
    // must be percent-encoded in the body to come back unchanged from the service.
    const QString title = QString::fromUtf8("Gr\u00fc\u00dfe & more");
    const QString text = QStringLiteral("1+1 = 2 & 50% off\nsecond line");
    auto api = std::make_unique<CannedResponsesWebApi>(Company, OperatorLogin, Password);
    WebApiResponseJob* created = api->create(title, text);
    QVERIFY(waitForJob(created));
    QCOMPARE(created->networkError(), QNetworkReply::NoError);
    QCOMPARE(created->errorString(), QString());
    // A snapshot of the service's state, so it has to be read again after the update.
    QJsonArray own = ownCannedResponses();
    // Checked before own.at(0) is used, since QJsonArray::at on an empty array gives an undefined
    // value and the checks below would then compare empty strings.
    QCOMPARE(own.size(), 1);
    QCOMPARE(own.at(0).toObject().value(QStringLiteral("title")).toString(), title);
    QCOMPARE(own.at(0).toObject().value(QStringLiteral("text")).toString(), text);
    // The service assigns this id, and the test learns it from the stored state.
    const QString idHash = own.at(0).toObject().value(QStringLiteral("id_hash")).toString();

    WebApiResponseJob* updated = api->update(idHash, QStringLiteral("Title"), QStringLiteral("Changed"));
    QVERIFY(waitForJob(updated));
    QCOMPARE(updated->networkError(), QNetworkReply::NoError);
    own = ownCannedResponses();
    // Still one response: the update changed the existing entry and did not add a second.
    QCOMPARE(own.size(), 1);
    QCOMPARE(own.at(0).toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Title"));
    QCOMPARE(own.at(0).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("Changed"));

    WebApiResponseJob* removed = api->remove(idHash);
    // Takes the job away from api before api.reset() below; otherwise the job would have two
    // owners and be deleted twice.
    removed->setParent(nullptr);
    std::unique_ptr<WebApiResponseJob> removedOwner(removed);
    QVERIFY(waitForJob(removed));
    // Safe for the checks that follow because the job has finished and no longer belongs to api.
    api.reset();
    QVERIFY(removed->isFinished());
    QCOMPARE(removed->networkError(), QNetworkReply::NoError);
    QCOMPARE(ownCannedResponses(), QJsonArray());
}

// Covers a refusal for the operator's identity and one for an unknown response. The last two rows
// use the right password, so the request gets as far as the lookup of the id.
void tst_CannedResponsesWebApi::failuresGiveTheServiceText_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("expectedError");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("wrong password") << "wrong"
                                    << "create" << int(QNetworkReply::ContentAccessDenied)
                                    << "Wrong company login, operator login or password.";
    QTest::newRow("update of an unknown id") << Password << "update" << int(QNetworkReply::ContentNotFoundError)
                                             << "Canned response not found.";
    QTest::newRow("remove of an unknown id") << Password << "remove" << int(QNetworkReply::ContentNotFoundError)
                                             << "Canned response not found.";
}

void tst_CannedResponsesWebApi::failuresGiveTheServiceText()
{
    QFETCH(QString, password);
    QFETCH(QString, operation);
    QFETCH(int, expectedError);
    QFETCH(QString, expectedText);

    CannedResponsesWebApi api(Company, OperatorLogin, password);
    // This test creates no response before the row's operation, so the service has none stored
    // under this id.
    const QString unknownId = QStringLiteral("0123456789abcdef01234567");
    // Every operation name leads to a job: whatever is neither "create" nor "update" is run as a
    // removal.
    WebApiResponseJob* job = nullptr;
    if (operation == QLatin1String("create"))
        job = api.create(QStringLiteral("t"), QStringLiteral("x"));
    else if (operation == QLatin1String("update"))
        job = api.update(unknownId, QStringLiteral("t"), QStringLiteral("x"));
    else
        job = api.remove(unknownId);
    // The job is a child of the local api object, so it has to be waited for and read before this
    // function returns.
    QVERIFY(waitForJob(job));
    QCOMPARE(int(job->networkError()), expectedError);
    QCOMPARE(job->errorString(), expectedText);
}

TALVORA_TEST_CLASS(tst_CannedResponsesWebApi)
#include "tst_cannedresponseswebapi.moc"
