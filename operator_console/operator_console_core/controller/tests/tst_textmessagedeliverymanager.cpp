#include "controllerfixture.h"

#include "controller/impl/textmessagedeliverymanager.h"
#include "model_core/displayeventlist.h"
#include "network_core/networkcommandfactory.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace controller_impl;
using namespace controller_test;

namespace {

constexpr qint64 Me = 7;
constexpr qint64 RoomId = 10;

/// A signed-in console with one room of two messages, ids 100 and 101.
struct DeliveryFixture : ControllerFixture
{
    DeliveryFixture()
    {
        TextMessageDeliveryManager::setSettleMillis(10);
        network->setStateSilently(NetworkState::LoggedIn);
        create();
        signIn();
    }
    ~DeliveryFixture() { TextMessageDeliveryManager::setSettleMillis(TextMessageDeliveryManager::SettleMillis); }

    TextMessageDeliveryManager* manager() const { return controller->textMessageDeliveryManager(); }

    /// The state a sign-in loads: the room and the service's messages in it.
    void signIn(const QList<QPair<qint64, QString>>& myMessages = {})
    {
        model->clear();
        model->onStartOperatorConsoleStateLoading(Me, 500, QStringLiteral("Me"), QStringLiteral("up"), false);
        addRoom(RoomId);
        serviceMessage(100, 3, QStringLiteral("hello"), TextMessageType::VisitorMessage);
        serviceMessage(101, Me, QStringLiteral("welcome"));
        for (const auto& [id, text] : myMessages)
            serviceMessage(id, Me, text);
        model->onEndOperatorConsoleStateLoading();
    }

    void serviceMessage(qint64 id, qint64 authorId, const QString& text, TextMessageType::Value type = TextMessageType::OperatorMessage)
    {
        model->roomPool->findRoomByRoomId(RoomId)->textMessagePool->createTextMessage(
            TextMessage(id, RoomId, authorId, 1000, 1000, authorId * 100, QStringLiteral("nick"), 0, text, QString(), type, 1));
    }

    /// The session ends with these commands unconfirmed, and the next one
    /// signs in with the service's messages given.
    void loseSession(const UnconfirmedCommandList& unconfirmed, const QList<QPair<qint64, QString>>& myMessagesAtSignIn = {})
    {
        network->setState(NetworkState::GettingChatWebConfig);
        Q_EMIT network->commandsUnconfirmed(unconfirmed);
        model->clear();
        network->setState(NetworkState::LoggedIn);
        signIn(myMessagesAtSignIn);
    }

    /// Lets things settle: the settling wait is a timer, which a busy machine
    /// may run long after its time.
    void waitForSettling()
    {
        QTest::qWait(100);
        if (!QTest::qWaitFor([this] { return !manager()->isSettling(); }, test_time::scaled(5000)))
            qWarning() << "Still settling";
    }

    /// The texts of the MESSAGE commands sent once things have settled; the
    /// last one's network string goes to `last`.
    QStringList settledMessages(QString* last = nullptr)
    {
        waitForSettling();
        QStringList texts;
        for (const NetworkCommand& command : std::exchange(network->commands, {})) {
            QString text;
            if (command.name() == QLatin1String("MESSAGE") && command.args().getString(2, &text)) {
                texts.append(text);
                if (last)
                    *last = command.toNetworkString();
            }
        }
        return texts;
    }

    QString lastNetworkString() const { return network->commands.last().toNetworkString(); }

    QStringList undeliveredTexts() const
    {
        QStringList texts;
        for (const UndeliveredTextMessage& line : model->roomPool->findRoomByRoomId(RoomId)->undeliveredTextMessages)
            texts.append(line.text);
        return texts;
    }
};

} // namespace

/// No line the operator sends is lost without a word or created twice.
class tst_TextMessageDeliveryManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineComesBackFromTheService();
    void lostSessionDecidesBySign_data();
    void lostSessionDecidesBySign();
    void sameTextTwiceIsNotTakenForTheFirst();
    void lineThatNeverGoesThroughIsShownAndSentAgainOnRequest();
    void lineWrittenWhileTheConnectionIsDownWaitsForTheSignIn();
    void lineOfARoomThatIsGoneOrASignOutIsNotDelivered();
    void editsAndDeletionsGoAgainWhenStillNeeded();
    void invitationThatDidNotArriveIsTold();
};

void tst_TextMessageDeliveryManager::lineComesBackFromTheService()
{
    DeliveryFixture f;
    QVERIFY(f.controller->sendTextMessageToChatServer(QStringLiteral("  Hi there "), RoomId));
    QCOMPARE(f.manager()->pendingCount(), 1);
    // Another author's message, or an older message of mine, is not it.
    f.serviceMessage(102, 3, QStringLiteral("Hi there"), TextMessageType::VisitorMessage);
    QCOMPARE(f.manager()->pendingCount(), 1);
    f.serviceMessage(103, Me, QStringLiteral("Hi there"));
    QCOMPARE(f.manager()->pendingCount(), 0);
}

void tst_TextMessageDeliveryManager::lostSessionDecidesBySign_data()
{
    QTest::addColumn<bool>("mayHaveArrived");
    QTest::addColumn<bool>("heldAtTheSignIn");
    QTest::addColumn<QStringList>("sentAgain");

    QTest::newRow("certainly not arrived") << false << false << QStringList { "Hi" };
    QTest::newRow("perhaps arrived, and it did") << true << true << QStringList();
    QTest::newRow("perhaps arrived, and it did not") << true << false << QStringList { "Hi" };
}

void tst_TextMessageDeliveryManager::lostSessionDecidesBySign()
{
    QFETCH(bool, mayHaveArrived);
    QFETCH(bool, heldAtTheSignIn);
    QFETCH(QStringList, sentAgain);

    DeliveryFixture f;
    f.controller->sendTextMessageToChatServer(QStringLiteral("Hi"), RoomId);
    const QString sent = f.lastNetworkString();
    f.network->commands.clear();
    QList<QPair<qint64, QString>> atSignIn;
    if (heldAtTheSignIn)
        atSignIn.append({ 102, QStringLiteral("Hi") });
    f.loseSession({ { sent, mayHaveArrived } }, atSignIn);
    QCOMPARE(f.settledMessages(), sentAgain);
    // The line goes again as written: the same room, time and text.
    QCOMPARE(f.manager()->pendingCount(), sentAgain.size());
    QVERIFY(f.undeliveredTexts().isEmpty());
}

void tst_TextMessageDeliveryManager::sameTextTwiceIsNotTakenForTheFirst()
{
    DeliveryFixture f;
    f.controller->sendTextMessageToChatServer(QStringLiteral("ok"), RoomId);
    f.controller->sendTextMessageToChatServer(QStringLiteral("ok"), RoomId);
    const QString second = f.lastNetworkString();
    f.network->commands.clear();
    // The first comes back; the second's session ends without its confirmation.
    f.serviceMessage(102, Me, QStringLiteral("ok"));
    QCOMPARE(f.manager()->pendingCount(), 1);
    // The service's state holds one "ok" of mine newer than what the room
    // held: the first line's, so the second goes again.
    f.loseSession({ { second, true } }, { { 102, QStringLiteral("ok") } });
    QCOMPARE(f.settledMessages(), QStringList { "ok" });
}

void tst_TextMessageDeliveryManager::lineThatNeverGoesThroughIsShownAndSentAgainOnRequest()
{
    DeliveryFixture f;
    LogCapture log;
    f.controller->sendTextMessageToChatServer(QStringLiteral("Hi"), RoomId);
    QString sent = f.lastNetworkString();
    f.network->commands.clear();
    // Each session ends without it.
    for (int send = 2; send <= TextMessageDeliveryManager::MaxSends; ++send) {
        f.loseSession({ { sent, false } });
        QCOMPARE(f.settledMessages(&sent), QStringList { "Hi" });
        QVERIFY(f.undeliveredTexts().isEmpty());
    }
    f.loseSession({ { sent, true } });
    QCOMPARE(f.settledMessages(), QStringList());
    QCOMPARE(f.undeliveredTexts(), QStringList { "Hi" });
    QVERIFY(log.anyLineContains(QStringLiteral("A message to room 10 is not delivered after its last send")));

    // The operator sends it again: a new try.
    const qint64 id = f.model->roomPool->findRoomByRoomId(RoomId)->undeliveredTextMessages.first().id;
    QVERIFY(!f.controller->sendUndeliveredTextMessageAgain(RoomId, id + 1));
    QVERIFY(f.controller->sendUndeliveredTextMessageAgain(RoomId, id));
    QCOMPARE(f.settledMessages(), QStringList { "Hi" });
    QVERIFY(f.undeliveredTexts().isEmpty());
    QCOMPARE(f.manager()->pendingCount(), 1);

    // Or discards it; and one that turns up after all leaves the list too.
    f.network->setState(NetworkState::SteadyOffline);
    f.controller->sendTextMessageToChatServer(QStringLiteral("one"), RoomId);
    f.controller->sendTextMessageToChatServer(QStringLiteral("two"), RoomId);
    QCOMPARE(f.undeliveredTexts(), (QStringList { "one", "two" }));
    const UndeliveredTextMessageList lines = f.model->roomPool->findRoomByRoomId(RoomId)->undeliveredTextMessages;
    QVERIFY(f.controller->discardUndeliveredTextMessage(RoomId, lines.first().id));
    QVERIFY(!f.controller->discardUndeliveredTextMessage(RoomId, lines.first().id));
    QCOMPARE(f.undeliveredTexts(), QStringList { "two" });
    f.serviceMessage(200, Me, QStringLiteral("two"));
    QVERIFY(f.undeliveredTexts().isEmpty());
}

void tst_TextMessageDeliveryManager::lineWrittenWhileTheConnectionIsDownWaitsForTheSignIn()
{
    // While a new session is being set up the rooms stay, and the operator writes on.
    DeliveryFixture f;
    f.network->setState(NetworkState::GettingChatWebConfig);
    QVERIFY(f.controller->sendTextMessageToChatServer(QStringLiteral("Hi"), RoomId));
    QVERIFY(f.network->commands.isEmpty());
    f.model->clear();
    f.network->setState(NetworkState::LoggedIn);
    f.signIn();
    QCOMPARE(f.settledMessages(), QStringList { "Hi" });
}

void tst_TextMessageDeliveryManager::lineOfARoomThatIsGoneOrASignOutIsNotDelivered()
{
    DeliveryFixture f;
    LogCapture log;
    f.controller->sendTextMessageToChatServer(QStringLiteral("Hi"), RoomId);
    const QString sent = f.lastNetworkString();
    f.network->commands.clear();
    // A sign-out: the line certainly not at the service is shown at once and
    // comes back with its room at the next sign-in.
    f.network->setState(NetworkState::SteadyOffline);
    Q_EMIT f.network->commandsUnconfirmed({ { sent, false } });
    f.model->clear();
    f.network->setState(NetworkState::LoggedIn);
    f.signIn();
    QCOMPARE(f.settledMessages(), QStringList());
    QCOMPARE(f.undeliveredTexts(), QStringList { "Hi" });
    QVERIFY(log.anyLineContains(QStringLiteral("A message to room 10 is not delivered at the sign-out")));

    // A room the next sign-in does not bring back takes its lines with it.
    f.controller->sendTextMessageToChatServer(QStringLiteral("Ho"), RoomId);
    const QString ho = f.lastNetworkString();
    f.network->commands.clear();
    f.network->setState(NetworkState::GettingChatWebConfig);
    Q_EMIT f.network->commandsUnconfirmed({ { ho, false } });
    f.model->clear();
    f.network->setState(NetworkState::LoggedIn);
    f.model->onStartOperatorConsoleStateLoading(Me, 500, QStringLiteral("Me"), QStringLiteral("up"), false);
    f.model->onEndOperatorConsoleStateLoading();
    QCOMPARE(f.settledMessages(), QStringList());
    QCOMPARE(f.manager()->pendingCount(), 0);
    QVERIFY(f.manager()->undelivered(RoomId).isEmpty());
    QVERIFY(log.anyLineContains(QStringLiteral("A message to room 10 is not delivered as its room is gone")));
}

void tst_TextMessageDeliveryManager::editsAndDeletionsGoAgainWhenStillNeeded()
{
    DeliveryFixture f;
    const QString edit = NetworkCommandFactory::editMessageCommand(RoomId, 101, QStringLiteral("welcome back")).toNetworkString();
    const QString editDone = NetworkCommandFactory::editMessageCommand(RoomId, 101, QStringLiteral("welcome")).toNetworkString();
    const QString deletion = NetworkCommandFactory::deleteMessageCommand(RoomId, 101).toNetworkString();
    const QString deletionDone = NetworkCommandFactory::deleteMessageCommand(RoomId, 99).toNetworkString();
    f.loseSession({ { edit, true }, { editDone, true }, { deletion, false }, { deletionDone, true } });
    f.waitForSettling();
    QStringList changes = f.network->sent();
    changes.removeIf([](const QString& sent) { return !sent.contains(QLatin1String("_MESSAGE ")); });
    QCOMPARE(changes, (QStringList { "EDIT_MESSAGE 10|101|welcome back", "DELETE_MESSAGE 10|101" }));
}

void tst_TextMessageDeliveryManager::invitationThatDidNotArriveIsTold()
{
    // The service makes an invitation's room: a lost invitation is not sent
    // twice, it is told.
    for (const bool arrived : { false, true }) {
        DeliveryFixture f;
        LogCapture quiet;
        const NetworkCommand popup = NetworkCommandFactory::popupCommand(4242, 1700000000000, QStringLiteral("May I help?"));
        f.manager()->onLineSent(popup, 0, 1700000000000, QStringLiteral("May I help?"));
        QList<QPair<qint64, QString>> atSignIn;
        if (arrived)
            atSignIn.append({ 102, QStringLiteral("May I help?") });
        f.loseSession({ { popup.toNetworkString(), true } }, atSignIn);
        QCOMPARE(f.settledMessages(), QStringList());
        QStringList events;
        for (const DisplayEvent& event : f.model->displayEventList->displayEvents)
            events.append(event.m_text);
        QCOMPARE(events,
            arrived ? QStringList()
                    : QStringList { QStringLiteral("The chat invitation was not delivered: \"\u2068May I help?\u2069\".") });
    }
}

TALVORA_TEST_CLASS(tst_TextMessageDeliveryManager)
#include "tst_textmessagedeliverymanager.moc"
