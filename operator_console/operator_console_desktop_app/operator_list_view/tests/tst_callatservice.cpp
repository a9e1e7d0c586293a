/*
 * Exercises the call action over a real connection to a service running on this machine.
 * initTestCase() creates a company with two operators and sets Bob's presence; the test then signs
 * in as the other one, so the account has to exist first. What the action did is checked at both
 * ends: in the commands the service received, and in the rooms and the current room of the
 * client's context.
 */
#include "operator_list_view/operatorlistview.h"
#include "operator_list_view/src/impl/actions.h"
#include "operator_list_view/src/impl/operatorlistviewimpl.h"
#include "operator_list_view/src/impl/operatortablemodel.h"
#include "operator_list_view/src/impl/operatortableview.h"

#include "chat_server_event_handler/chatservereventhandler.h"
#include "config/loginconfig.h"
#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/tr.h"
#include "test_support/showntooltip.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace operator_list_view_impl;

namespace {

const QString Company = QStringLiteral("teamcall");
constexpr int SignInTimeoutMs = 20000;

// Needs a running service: initTestCase() checks shared() before its first use, and Qt Test skips
// the tests when initTestCase() fails.
TestServiceControl control()
{
    return TestService::shared()->control();
}

QString accountPath(const QString& rest)
{
    // "operators/bob/presence" gives "/control/accounts/teamcall/operators/bob/presence". Both
    // values go in with one arg() call, so a "%1" inside rest would stay as it is.
    return QStringLiteral("/control/accounts/%1/%2").arg(Company, rest);
}

} // namespace

// Calling a colleague from the Team page of a profile signed in to the local
// test service: one call command with his session id, and the private room
// the service opens, which the action then switches to.
class tst_CallAtService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void callingAnOnlineColleague();
};

void tst_CallAtService::initTestCase()
{
    Tr::setDisplayLanguage(Tr::English);
    QVERIFY2(TestService::shared() != nullptr, "the local test service did not start");
    QVERIFY(control().createAccount(QJsonObject { { "company", Company },
        { "operators",
            QJsonArray { QJsonObject { { "login", "op" }, { "password", "op's" }, { "nickname", "Op" } },
                QJsonObject { { "login", "bob" }, { "password", "bob's" }, { "nickname", "Bob" } } } } }));
    int status = 0;
    // Bob does not sign in here, so his presence is set from outside; for an offline colleague the
    // call would be disabled.
    control().post(accountPath(QStringLiteral("operators/bob/presence")), QJsonObject { { "presence", 1 } }, &status);
    // Integer division accepts each 2xx answer, as 204 / 100 is 2; a status still at 0 fails.
    QCOMPARE(status / 100, 2);
}

void tst_CallAtService::callingAnOnlineColleague()
{
    Profile* profile = view_context_test::freshProfile(QStringLiteral("team-call"));
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(Company);
    login.setOperatorLogin(QStringLiteral("op"));
    login.setOperatorPassword(QStringLiteral("op's"));
    login.saveTo(profile);
    auto context = std::make_unique<ViewContext>(profile, nullptr);
    // Declared after the context, so destroyed before it, together with the view made on it.
    QWidget host;
    auto* view = static_cast<OperatorListViewImpl*>(OperatorListView::createImpl(context.get(), &host));
    // What the main window's network event handler does with the server's events.
    QObject::connect(context->network, &Network::networkEvent, context.get(), [&context](const NetworkEvent& event) {
        // The type has to be checked before the cast, which itself checks nothing; events of other
        // types are ignored.
        if (event.type.value() == NetworkEventType::ChatServerNetworkEvent) {
            const auto& chatServerEvent = static_cast<const ChatServerNetworkEvent&>(event);
            context->chatServerEventHandler->onChatServerEvent(chatServerEvent.name, chatServerEvent.argsString);
        }
    });
    context->network->connectToChatServer();
    QTRY_VERIFY_WITH_TIMEOUT(context->model->isOperatorConsoleStateLoaded, SignInTimeoutMs);

    const Operator* bob = nullptr;
    // The test does not know the operator number the service gave Bob, so it finds him by
    // nickname.
    for (const Operator* anOperator : context->model->operatorPool->operators) {
        if (anOperator->m_nickName == QLatin1String("Bob"))
            bob = anOperator;
    }
    QVERIFY(bob);
    // Copied because the waits below process events that may change the pool; bob is not used
    // after them.
    const qint64 bobSessionId = bob->m_operatorSessionId;
    QVERIFY(bobSessionId > 0);
    OperatorTableView* table = view->tableView();
    table->selectRow(table->tableModel()->rowByOperatorNumber(bob->m_operatorNumber));
    CallToOperatorAction* call = view->actions()->callAction;
    QVERIFY(call->isEnabled());
    call->trigger();

    // The command travels over the network, so its arrival is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(control().receivedCommands(Company, QStringLiteral("CALLOP")).size(), 1, 10000);
    QCOMPARE(control().receivedCommands(Company, QStringLiteral("CALLOP")).first().at(0).toVariant().toLongLong(), bobSessionId);

    // The service opens the private room; the only room becomes the current one.
    QTRY_VERIFY_WITH_TIMEOUT(
        context->model->roomPool->findPrivateRoom(bobSessionId, context->model->m_myOperatorSessionId) != nullptr, 10000);
    const qint64 roomId = context->model->roomPool->findPrivateRoom(bobSessionId, context->model->m_myOperatorSessionId)->roomId;
    // The room becomes the current one when the window hears of it, which may be a turn after the pool has it.
    QTRY_COMPARE_WITH_TIMEOUT(context->currentRoomId(), roomId, 10000);
    QCOMPARE(shownToolTip(call->toolTip()),
        QStringLiteral("Cannot call to operator %1 because you are already in current room with this operator.")
            .arg(OutsideText::isolated(QStringLiteral("Bob"))));
    // With no current room the private room still exists, so the action offers to switch.
    // Triggering it must only change the current room: the service's count stays at the one
    // command of the first call.
    context->setCurrentRoom(-1);
    QCOMPARE(call->text(), QStringLiteral("Room"));
    call->trigger();
    QCOMPARE(context->currentRoomId(), roomId);
    QCOMPARE(control().receivedCommands(Company, QStringLiteral("CALLOP")).size(), 1);

    context->network->disconnectFromChatServer();
}

TALVORA_TEST_CLASS(tst_CallAtService)
#include "tst_callatservice.moc"
