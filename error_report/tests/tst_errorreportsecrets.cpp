/*
 * Signs an operator in to a test service, makes two web API calls, then submits an error report
 * through the dialog and inspects what the service received. The order matters: the account must
 * exist before the console signs in, and file logging must be on before the console starts,
 * because the session reaches the report through the log. The final check needs violations() to
 * come back empty; the checks before it show that the report did hold the session's log.
 */
#include "error_report/src/impl/errorreportdialogimpl.h"
#include "reportsupport.h"

#include "controller/controller.h"
#include "controller/controllerasyncjob.h"
#include "integration_tests/headlessconsole.h"
#include "model_core/model.h"
#include "network_core/network.h"
#include "qtaux_widgets_base/mbutton.h"

#include "test_support/testrunner.h"
#include "test_support/testservice.h"
#include "test_support/widgetinput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace error_report_impl;
using namespace error_report_test;

namespace {

const QString Company = QStringLiteral("acme");
const QString OperatorLogin = QStringLiteral("op");
// Characters that every encoding changes: a blank, a plus, a slash, a quote, a letter beyond ASCII.
const QString OperatorPassword = QStringLiteral("Pa55 word+1/'é");
constexpr int TimeoutMs = 20000;

// A null job gives false. The wait ends as soon as the job leaves Running, so a job that ends in a
// state other than Succeeded fails at once and not at the timeout.
bool finished(ControllerAsyncJob* job)
{
    return job && QTest::qWaitFor([job] { return job->state() != ControllerAsyncJob::Running; }, test_time::scaled(TimeoutMs))
        && job->state() == ControllerAsyncJob::Succeeded;
}

} // namespace

class tst_ErrorReportSecrets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportAfterSignInAndWebApiCallsHoldsNoPassword();
};

void tst_ErrorReportSecrets::reportAfterSignInAndWebApiCallsHoldsNoPassword()
{
    QString errorText;
    TestService* testService = service(&errorText);
    QVERIFY2(testService, qPrintable(errorText));
    QVERIFY(testService->control().createAccount(QJsonObject { { "company", Company },
        { "operators",
            QJsonArray { QJsonObject { { "login", OperatorLogin }, { "password", OperatorPassword } },
                QJsonObject { { "login", "bob" }, { "password", "Bob's own secret" } } } } }));
    QTemporaryDir logs;
    QVERIFY(logs.isValid());
    // Everything the console logs goes to the tail and to the files that the report carries.
    configureLogger(logs.path(), true);

    {
        // The inner block destroys the console before the dialog is created, so the report covers
        // a session that has ended.
        HeadlessConsole console(Company, OperatorLogin, OperatorPassword);
        console.network()->connectToChatServer();
        QTRY_VERIFY_WITH_TIMEOUT(console.model()->isOperatorConsoleStateLoaded, TimeoutMs);
        // The address doubles as a marker: finding it in the report later shows that this call was
        // logged and carried along.
        QVERIFY(
            finished(console.controller()->sendCreateBlockedIPRequestToChatServer(QStringLiteral("203.0.113.9"), QStringLiteral("spam"))));
        QVERIFY(finished(
            console.controller()->sendCreateCannedResponseRequestToChatServer(QStringLiteral("Greeting"), QStringLiteral("Hello"))));
        console.network()->logout();
        QTest::qWait(200);
    }

    QPointer<ErrorReportDialog> dialog = ErrorReportDialog::createInstance(testService->errorReportSubmitUrl(),
        QUrl(QStringLiteral("https://support.example/chat")),
        QStringLiteral("Account Name: ") + Company + QStringLiteral("\r\nOperator Login: ") + OperatorLogin + QStringLiteral("\r\n\r\n"),
        nullptr);
    dialog->show();
    widget_input::click(dialog->findChild<MButton*>(QStringLiteral("submitButton")));
    // Sending goes on in the event loop, so the result widget is looked up again on each poll
    // until it exists.
    QVERIFY(QTest::qWaitFor(
        [&dialog] { return dialog->findChild<QWidget*>(QStringLiteral("sendResultWidget")) != nullptr; }, test_time::scaled(TimeoutMs)));
    delete dialog.data();

    const QList<QJsonObject> reports = errorReports();
    // This also guards first() below, which must not be called on an empty list.
    QCOMPARE(reports.size(), 1);
    // The report did carry the session: the log files with the sign-in and the web API calls.
    const QString report = fields(reports.first()).value(1).second;
    QVERIFY(report.contains(QStringLiteral("\n-------------------- Log Files\n\n----------Log file: ")));
    QVERIFY(report.contains(QStringLiteral("203.0.113.9")));
    const QJsonArray found = violations();
    // On failure the message prints the list itself, as compact JSON.
    QVERIFY2(found.isEmpty(), QJsonDocument(found).toJson(QJsonDocument::Compact).constData());
    configureLogger();
}

TALVORA_TEST_CLASS(tst_ErrorReportSecrets)
#include "tst_errorreportsecrets.moc"
