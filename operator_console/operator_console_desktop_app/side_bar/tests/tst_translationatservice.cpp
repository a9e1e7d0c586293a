#include "side_bar/src/impl/roomautotranslationswidget.h"

#include "chat_server_event_handler/chatservereventhandler.h"
#include "config/loginconfig.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_entities/roomtranslationlanguagecoderegistry.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_middle/mcombobox.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

using side_bar_impl::RoomAutoTranslationsConfigurationWidget;
using side_bar_impl::RoomAutoTranslationsWidget;

namespace {

const QString Company = QStringLiteral("sidebartranslation");
const QString CommandName = QStringLiteral("CHANGE_ROOM_TRANSLATION_SETTINGS");
constexpr int SignInTimeoutMs = 20000;
constexpr int ReplyTimeoutMs = 10000;

TestServiceControl control()
{
    return TestService::shared()->control();
}

QString accountPath(const QString& rest)
{
    return QStringLiteral("/control/accounts/%1/%2").arg(Company, rest);
}


} // namespace

// The automatic translation section of a profile signed in to the local test
// service: what the operator changes reaches the service once, and what the
// service confirms or reports comes back into the controls without being sent again.
class tst_TranslationAtService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void roundTrip();
};

void tst_TranslationAtService::initTestCase()
{
    Tr::setDisplayLanguage(Tr::English);
    QVERIFY2(TestService::shared() != nullptr, "the local test service did not start");
    QVERIFY(control().createAccount(QJsonObject { { "company", Company },
        { "operators", QJsonArray { QJsonObject { { "login", "op" }, { "password", "op's" }, { "nickname", "Op" } } } } }));
    int status = 0;
    control().post(
        accountPath(QStringLiteral("populate")), QJsonObject { { "visitors", 1 }, { "rooms", 1 }, { "operator", "op" } }, &status);
    QCOMPARE(status / 100, 2);
}

void tst_TranslationAtService::roundTrip()
{
    Profile* profile = view_context_test::freshProfile(QStringLiteral("side-bar-translation-service"));
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(Company);
    login.setOperatorLogin(QStringLiteral("op"));
    login.setOperatorPassword(QStringLiteral("op's"));
    login.saveTo(profile);
    auto context = std::make_unique<ViewContext>(profile, nullptr);
    // What the main window's network event handler does with the server's events.
    QObject::connect(context->network, &Network::networkEvent, context.get(), [&context](const NetworkEvent& event) {
        if (event.type.value() == NetworkEventType::ChatServerNetworkEvent) {
            const auto& chatServerEvent = static_cast<const ChatServerNetworkEvent&>(event);
            context->chatServerEventHandler->onChatServerEvent(chatServerEvent.name, chatServerEvent.argsString);
        }
    });
    RoomAutoTranslationsWidget section(context.get(), nullptr);
    RoomAutoTranslationsConfigurationWidget* content = section.configurationWidget();
    MComboBox* box = content->languageBox();
    MCheckBox* translationSwitch = content->translationSwitch();
    QVERIFY(!content->isEnabled());

    context->network->connectToChatServer();
    QTRY_VERIFY_WITH_TIMEOUT(context->model->isOperatorConsoleStateLoaded, SignInTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!context->model->roomPool->rooms().isEmpty(), ReplyTimeoutMs);
    const qint64 roomId = context->model->roomPool->rooms().first()->roomId;
    context->setCurrentRoom(roomId);
    // The service has not offered translation for the room yet.
    QVERIFY(!content->isEnabled());

    int status = 0;
    const QString translationPath = accountPath(QStringLiteral("rooms/%1/translation").arg(roomId));
    control().post(translationPath, QJsonObject { { "available", true }, { "language", "de" }, { "enabled", false } }, &status);
    QCOMPARE(status / 100, 2);
    QTRY_VERIFY_WITH_TIMEOUT(content->isEnabled(), ReplyTimeoutMs);
    RoomTranslationLanguageCodeRegistry* registry = RoomTranslationLanguageCodeRegistry::instance();
    QCOMPARE(box->currentText(), registry->displayName(QStringLiteral("de")));
    QVERIFY(!translationSwitch->isChecked());

    // The room's own language with the switch as it is: nothing to send.
    content->onControlsStateChanged();
    // Another language: one command with the room, the code and the switch.
    box->setCurrentText(registry->displayName(QStringLiteral("fr")));
    QTRY_COMPARE_WITH_TIMEOUT(control().receivedCommands(Company, CommandName).size(), 1, ReplyTimeoutMs);
    QCOMPARE(control().receivedCommands(Company, CommandName).first(), QJsonArray({ QString::number(roomId), "fr", "0" }));
    // The service confirms.
    QTRY_COMPARE_WITH_TIMEOUT(
        context->model->roomPool->findRoomByRoomId(roomId)->roomTranslationSettings.m_languageCode, QStringLiteral("fr"), ReplyTimeoutMs);
    QCOMPARE(box->currentText(), registry->displayName(QStringLiteral("fr")));

    // A language the console does not know is learned and shown, and not sent back.
    const int entries = box->count();
    control().post(translationPath, QJsonObject { { "available", true }, { "language", "xx" }, { "enabled", true } }, &status);
    QCOMPARE(status / 100, 2);
    QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), QStringLiteral("XX"), ReplyTimeoutMs);
    QCOMPARE(box->count(), entries + 1);
    QVERIFY(translationSwitch->isChecked());

    // Switching rooms shows settings; it changes none.
    context->setCurrentRoom(-1);
    QVERIFY(!content->isEnabled());
    context->setCurrentRoom(roomId);
    QVERIFY(content->isEnabled());
    QCOMPARE(box->currentText(), QStringLiteral("XX"));

    context->network->disconnectFromChatServer();
    QCOMPARE(control().receivedCommands(Company, CommandName).size(), 1);
}

TALVORA_TEST_CLASS(tst_TranslationAtService)
#include "tst_translationatservice.moc"
