/*
 * Signs one console profile in to the shared local test service, sends a message and deletes it
 * through the confirmation panel. initTestCase() creates the account and its room over the
 * service's control interface, and the test signs in with the same company and login, so it
 * depends on that set-up. Server events reach the event handler through a lambda that the test
 * connects itself. The outcome is read at both ends: the commands the service recorded and the
 * message ids left in the room's pool.
 */
#include "chat_server_event_handler/chatservereventhandler.h"
#include "config/loginconfig.h"
#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"
#include "test_support/widgetinput.h"
#include "text_message_pane/src/impl/myoperatortextmessageactions.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace text_message_pane_impl;

namespace {

const QString Company = QStringLiteral("deleteown");
constexpr int SignInTimeoutMs = 20000;

// Dereferences the shared service unchecked, so initTestCase() has to verify first that it is not
// null.
TestServiceControl control()
{
    return TestService::shared()->control();
}

// With "rooms" this gives "/control/accounts/deleteown/rooms".
QString accountPath(const QString& rest)
{
    return QStringLiteral("/control/accounts/%1/%2").arg(Company, rest);
}


} // namespace

// Deleting one of the operator's own messages in a room at the local test
// service: the confirmation's "Yes" sends one delete command, and the
// message leaves the room when the service says it is gone.
class tst_DeleteAtService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void yesDeletesTheMessageAtTheService();
};

void tst_DeleteAtService::initTestCase()
{
    Tr::setDisplayLanguage(Tr::English);
    QVERIFY2(TestService::shared() != nullptr, "the local test service did not start");
    QVERIFY(control().createAccount(QJsonObject { { "company", Company },
        { "operators",
            QJsonArray { QJsonObject { { "login", "op" }, { "password", "op's" }, { "nickname", "Op" } },
                QJsonObject { { "login", "bob" }, { "password", "bob's" }, { "nickname", "Bob" } } } } }));
    // Starts at something other than 201, so a post that leaves it untouched fails the comparison
    // below.
    int status = 0;
    control().post(accountPath(QStringLiteral("rooms")), QJsonObject { { "operators", QJsonArray { "op", "bob" } } }, &status);
    QCOMPARE(status, 201);
}

void tst_DeleteAtService::yesDeletesTheMessageAtTheService()
{
    Profile* profile = view_context_test::freshProfile(QStringLiteral("delete-at-service"));
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(Company);
    login.setOperatorLogin(QStringLiteral("op"));
    login.setOperatorPassword(QStringLiteral("op's"));
    login.saveTo(profile);
    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    window.resize(640, 480);
    window.show();
    auto context = std::make_unique<ViewContext>(profile, nullptr);
    context->setMainWindow(&window);
    // What the main window's network event handler does with the server's events.
    QObject::connect(context->network, &Network::networkEvent, context.get(), [&context](const NetworkEvent& event) {
        // The cast below is valid only for this event type, so the type has to be compared first.
        if (event.type.value() == NetworkEventType::ChatServerNetworkEvent) {
            const auto& chatServerEvent = static_cast<const ChatServerNetworkEvent&>(event);
            context->chatServerEventHandler->onChatServerEvent(chatServerEvent.name, chatServerEvent.argsString);
        }
    });
    // Connected only after the lambda above is in place, so that no early event of the sign-in is
    // missed.
    context->network->connectToChatServer();
    // Set-up made exactly one room. Waiting for it keeps constFirst() below from being called on
    // an empty list.
    QTRY_VERIFY_WITH_TIMEOUT(
        context->model->isOperatorConsoleStateLoaded && context->model->roomPool->rooms().size() == 1, SignInTimeoutMs);
    Room* room = context->model->roomPool->rooms().constFirst();
    const qint64 roomId = room->roomId;
    // The room is listed before its own state has necessarily arrived, so this is a second wait.
    QTRY_VERIFY_WITH_TIMEOUT(room->m_isRoomStateLoaded, SignInTimeoutMs);

    QVERIFY(context->controller->sendTextMessageToChatServer(QStringLiteral("sent by mistake"), roomId));
    // The send call hands back no id, so the message's id is read from the pool once the message
    // appears there.
    QTRY_VERIFY_WITH_TIMEOUT(!room->textMessagePool->textMessagesIds().isEmpty(), 10000);
    const qint64 messageId = room->textMessagePool->textMessagesIds().constLast();

    MyOperatorTextMessageDeleteAction remove(context.get(), roomId, messageId, nullptr);
    // Triggering a disabled QAction does nothing, so the test waits until deleting is allowed.
    QTRY_VERIFY_WITH_TIMEOUT(remove.isEnabled(), 10000);
    remove.trigger();
    // The panel is looked up by action name, profile and message id together, so another message's
    // confirmation would not match.
    const ToolWidget* panel = ToolWidget::find(
        ToolWidgetKey(QStringLiteral("void text_message_pane_impl::MyOperatorTextMessageDeleteAction"), profile->profileName(), messageId));
    QVERIFY(panel != nullptr);
    auto* dialog = panel->findChild<TextMessageDeleteConfirmDialog*>();
    QVERIFY(dialog != nullptr);
    widget_input::click(dialog->buttons().at(0));

    QTRY_COMPARE_WITH_TIMEOUT(control().receivedCommands(Company, QStringLiteral("DELETE_MESSAGE")).size(), 1, 10000);
    // The arguments are the room id, then the message id. Going through QVariant reads them
    // whether the JSON holds numbers or strings.
    const QJsonArray args = control().receivedCommands(Company, QStringLiteral("DELETE_MESSAGE")).constFirst();
    QCOMPARE(args.at(0).toVariant().toLongLong(), roomId);
    QCOMPARE(args.at(1).toVariant().toLongLong(), messageId);
    QTRY_VERIFY_WITH_TIMEOUT(!room->textMessagePool->textMessagesIds().contains(messageId), 10000);

    context->network->disconnectFromChatServer();
    // Run while the window and the context still exist, since both are destroyed when the function
    // returns.
    widget_input::deliverDeferredDeletes();
}

TALVORA_TEST_CLASS(tst_DeleteAtService)
#include "tst_deleteatservice.moc"
