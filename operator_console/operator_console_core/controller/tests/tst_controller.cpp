/*
 * Runs a real controller and model over a fake network that records commands, with a clock that
 * moves only by hand. Each test builds its own fixture, puts rooms and messages straight into the
 * model, calls the controller and compares the return value, the recorded commands, the log and
 * the model. A LogCapture starts after the setup, so that only the action's own log lines are
 * compared. takeSent() also empties the record, so a later comparison sees only what was sent
 * since.
 */
#include "controllerfixture.h"

#include "controller/impl/msg.h"
#include "controller/impl/textmessagedeliverymanager.h"
#include "controller/impl/typingmanager.h"
#include "model_core/displayeventlist.h"
#include "model_core/operatorpool.h"
#include "model_entities/operator.h"
#include "model_entities/roomtalker.h"
#include "model_entities/roomtalkerlist.h"
#include "model_events/appealtousermodelevent.h"
#include "network_core/networkcommandfactory.h"

#include "qtaux_core_base/outsidetext.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QTest>

#include <vector>

using namespace controller_test;
using controller_impl::ControllerImpl;

// The operator's actions against a fake connection: which command goes out,
// what is refused and logged, and what the controller marks in the model.
class tst_Controller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownsItsNeedsAndManagers();
    // Qt Test calls the slot with the _data suffix first and then runs the test of the same name
    // once for each row it added.
    void messageText_data();
    void messageText();
    void blankMessageEndsTypingOnly();
    void proactiveInvitation();
    void proactiveInvitationCompanyCheck_data();
    void proactiveInvitationCompanyCheck();
    void notSignedInRefusesAndTells_data();
    void notSignedInRefusesAndTells();
    void editAndDeleteOwnMessagesOnly_data();
    void editAndDeleteOwnMessagesOnly();
    void acceptVisitorCall_data();
    void acceptVisitorCall();
    void leaveRoom();
    void invitation();
    void translationSettings_data();
    void translationSettings();
    void unknownRoomIsLoggedAndNothingSent_data();
    void unknownRoomIsLoggedAndNothingSent();
};

namespace {

// A message with this author number is the operator's own; the authors 8 and 0 used further down
// are a colleague and a visitor.
constexpr qint64 MyOperatorNumber = 7;
// Stands in a POPUP command where a MESSAGE has its room id.
constexpr qint64 VisitorId = 4242;

// The sign-in state and the operator's number are in place before create(), so the controller and
// its managers start inside a session. Building them sends nothing: messageText finds its MESSAGE
// as the only command recorded.
struct SignedInFixture : ControllerFixture
{
    SignedInFixture()
    {
        network->setStateSilently(NetworkState::LoggedIn);
        model->m_myOperatorNumber = MyOperatorNumber;
        create();
    }

    // Picks the commands of one name, so that a test can count them whatever else was sent. The
    // record is left as it is, unlike with takeSent().
    QStringList sentNamed(const QString& name) const
    {
        QStringList result;
        for (const NetworkCommand& command : network->commands) {
            if (command.name() == name)
                result.append(FakeNetwork::describe(command));
        }
        return result;
    }

    // The room is looked up under the fixed ProactiveRoomId, not under the visitor's number. The
    // capture ends with this helper, so call it before the test starts its own LogCapture.
    Room* createProactiveRoom()
    {
        LogCapture quiet; // The visitor is not in the pool; the model says so.
        model->roomPool->createProactiveRoom(VisitorId);
        return model->roomPool->findRoomByRoomId(Room::ProactiveRoomId);
    }
};

// The text is the third argument, after the room id and the client time.
QString messageArgument(const NetworkCommand& command)
{
    QString text;
    command.args().getString(2, &text);
    return text;
}

} // namespace

// Uses the plain fixture without create(), because createInstance() makes the controller here and
// takes the needs as its child. The fixture's own controller pointer stays empty, so nothing is
// deleted a second time at the end.
void tst_Controller::ownsItsNeedsAndManagers()
{
    ControllerFixture f;
    // A QPointer turns null when its object is deleted, which is how the last check sees that the
    // needs went with the controller.
    QPointer<ControllerNeeds> needs = f.needs;
    QObject parent;
    QPointer<Controller> controller = Controller::createInstance(f.needs, &parent);
    QVERIFY(qobject_cast<ControllerImpl*>(controller.data()) != nullptr);
    QCOMPARE(f.needs->parent(), controller.data());
    // Created in this order, so a state change reaches them in this order.
    QStringList managers;
    // children() holds every direct child, so a timer or another helper parented to the controller
    // would also land in this list and fail the comparison.
    for (QObject* child : controller->children()) {
        if (child != f.needs)
            managers.append(QString::fromLatin1(child->metaObject()->className()));
    }
    QCOMPARE(managers,
        (QStringList { "controller_impl::OperatorAuthenticationWatcher", "controller_impl::OperatorPresenceManager",
            "controller_impl::SyncManager", "controller_impl::VisitorMonitoringOnOffManager",
            "controller_impl::TextMessageDeliveryManager" }));
    // Deleting a child takes it out of its parent's list, so the parent on the stack does not
    // delete it again.
    delete controller.data();
    QVERIFY(needs.isNull());
}

void tst_Controller::messageText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The limit counts UTF-16 units: a plain letter takes one, the smile takes two as a surrogate
    // pair.
    const QString a20000(20000, QLatin1Char('a'));
    const QString smile = QStringLiteral("\U0001F600");
    QTest::newRow("20000 units go whole") << a20000 << a20000;
    QTest::newRow("20001 units are cut to 20000") << a20000 + QLatin1Char('b') << a20000;
    // With 3 blanks before and 2 after, the raw text has 20005 units. Cutting it at 20000 before
    // trimming would leave only 19997 letters.
    QTest::newRow("trimmed before the count") << QStringLiteral("  \t") + a20000 + QStringLiteral("\n ") << a20000;
    // The smile takes units 20000 and 20001, so a plain cut at 20000 would keep half of the pair.
    // The whole pair has to go, which leaves 19999 units, one short of the limit.
    const QString pairAcrossTheLimit = QString(19999, QLatin1Char('a')) + smile + QLatin1Char('z');
    QTest::newRow("a pair across the limit stays out whole") << pairAcrossTheLimit << QString(19999, QLatin1Char('a'));
    // Here 19998 letters and the 2 units of the smile fill the limit exactly, so only the final
    // letter is cut.
    const QString pairBeforeTheLimit = QString(19998, QLatin1Char('a')) + smile + QLatin1Char('z');
    QTest::newRow("a pair just before the limit stays in") << pairBeforeTheLimit << QString(19998, QLatin1Char('a')) + smile;
    QTest::newRow("inner blanks stay") << QStringLiteral(" a  b ") << QStringLiteral("a  b");
}

void tst_Controller::messageText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    SignedInFixture f;
    f.addRoom(10);
    QVERIFY(f.controller->sendTextMessageToChatServer(text, 10));
    // One command in all: the operator never typed in this room, so the send has no typing notice
    // to end.
    QCOMPARE(f.network->commands.size(), 1);
    const NetworkCommand& command = f.network->commands.first();
    QCOMPARE(command.name(), QStringLiteral("MESSAGE"));
    QCOMPARE(command.args().count(), 3);
    qint64 roomId = 0;
    qint64 timeMillis = 0;
    QVERIFY(command.args().getInt64(0, &roomId));
    QVERIFY(command.args().getInt64(1, &timeMillis));
    QCOMPARE(roomId, 10);
    // Nothing advances the clock in this test, so the client time has to be the fake start to the
    // millisecond.
    QCOMPARE(timeMillis, FakeClock::Start);
    QCOMPARE(messageArgument(command), expected);
}

void tst_Controller::blankMessageEndsTypingOnly()
{
    SignedInFixture f;
    f.addRoom(10);
    // The edit has to come first: a send lowers the typing flag only if it is up, and otherwise no
    // TYPING command would follow.
    f.controller->onTextEditedInMessageInputArea(10);
    QCOMPARE(f.network->takeSent(), QStringList { "TYPING 10|1" });

    LogCapture log;
    // A text that is empty after trimming is no error: the call returns true, nothing is logged
    // and no MESSAGE goes out.
    QVERIFY(f.controller->sendTextMessageToChatServer(QStringLiteral(" \t\r\n "), 10));
    QCOMPARE(f.network->takeSent(), QStringList { "TYPING 10|0" });
    QCOMPARE(log.count(), 0);
}

// The first message of an invitation goes out as a POPUP and marks the room as pending; from then
// on the controller refuses further messages to it.
void tst_Controller::proactiveInvitation()
{
    SignedInFixture f;
    Room* room = f.createProactiveRoom();
    QVERIFY(room != nullptr);
    QVERIFY(!room->isProactivePending());

    QVERIFY(f.controller->sendTextMessageToChatServer(QStringLiteral(" Hello! "), Room::ProactiveRoomId));
    // The command is addressed to the visitor, 4242, since the service has yet to make a room for
    // the chat. The text is trimmed as in an ordinary message.
    QCOMPARE(f.network->takeSent(), QStringList { QStringLiteral("POPUP %1|%2|Hello!").arg(VisitorId).arg(FakeClock::Start) });
    QVERIFY(room->isProactivePending());

    LogCapture log;
    // Refused because of the pending mark alone: the room and the session are the same as for the
    // first message.
    QVERIFY(!f.controller->sendTextMessageToChatServer(QStringLiteral("Again"), Room::ProactiveRoomId));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Sending a message to the proactive pending room is prohibited." });
    QCOMPARE(f.network->takeSent(), QStringList());

    // Typing in the invitation goes nowhere.
    f.controller->onTextEditedInMessageInputArea(Room::ProactiveRoomId);
    QCOMPARE(f.network->takeSent(), QStringList());
}

// The refusal takes an exact match. The near misses differ only in letter case or by one trailing
// blank, and they must pass, so the comparison may neither fold case nor trim.
void tst_Controller::proactiveInvitationCompanyCheck_data()
{
    QTest::addColumn<QString>("companyLogin");
    QTest::addColumn<bool>("isRefused");

    QTest::newRow("the blocked account") << "talvora_test" << true;
    QTest::newRow("other letter case") << "Talvora_Test" << false;
    QTest::newRow("upper case") << "TALVORA_TEST" << false;
    QTest::newRow("with a blank") << "talvora_test " << false;
    QTest::newRow("another account") << "AcmeWeb" << false;
}

void tst_Controller::proactiveInvitationCompanyCheck()
{
    QFETCH(QString, companyLogin);
    QFETCH(bool, isRefused);

    // Declared before the fixture: its end deletes rooms, which still reaches the handler below.
    QList<std::pair<QString, QString>> appeals;
    SignedInFixture f;
    // Changed after the controller was built, so the login has to be read when the message is sent
    // and not kept from the start.
    f.needs->m_companyLogin = companyLogin;
    Room* room = f.createProactiveRoom();
    QObject::connect(f.model.get(), &Model::modelEvent, f.model.get(), [&appeals](const ModelEvent& event) {
        if (event.type() == ModelEventType::AppealToUserModelEvent) {
            // The cast relies on the type check just above; an event of another type must not get
            // here.
            const auto& appeal = static_cast<const AppealToUserModelEvent&>(event);
            appeals.append({ appeal.m_title, appeal.m_text });
        }
    });

    QCOMPARE(f.controller->sendTextMessageToChatServer(QStringLiteral("Hi"), Room::ProactiveRoomId), !isRefused);
    if (isRefused) {
        QCOMPARE(appeals.size(), 1);
        QCOMPARE(appeals.first().first, QStringLiteral("Chat invitation is blocked"));
        // The account name is wrapped by OutsideText::isolated() in the message, so the expected
        // text has to pass it through the same helper.
        QCOMPARE(appeals.first().second,
            QStringLiteral("Chat invitation feature is blocked for account: \"%1\".")
                .arg(OutsideText::isolated(QStringLiteral("talvora_test"))));
        QCOMPARE(f.sentNamed(QStringLiteral("POPUP")), QStringList());
        // A refused invitation must not be marked as pending, or the room would take no further
        // message.
        QVERIFY(!room->isProactivePending());
    } else {
        QCOMPARE(appeals.size(), 0);
        QCOMPARE(f.sentNamed(QStringLiteral("POPUP")).size(), 1);
        QVERIFY(room->isProactivePending());
    }
}

// The column goesOut tells whether the four commands reach the network. It is true for two states,
// signed in and reconnecting.
void tst_Controller::notSignedInRefusesAndTells_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("goesOut");

    QTest::newRow("steady offline") << int(NetworkState::SteadyOffline) << false;
    QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline) << false;
    QTest::newRow("getting the configuration") << int(NetworkState::GettingChatWebConfig) << false;
    QTest::newRow("connecting") << int(NetworkState::Connecting) << false;
    QTest::newRow("authenticating") << int(NetworkState::Authenticating) << false;
    QTest::newRow("signed in") << int(NetworkState::LoggedIn) << true;
    // The connection keeps the command and sends it once the stream is back.
    QTest::newRow("reconnecting") << int(NetworkState::Reconnecting) << true;
}

void tst_Controller::notSignedInRefusesAndTells()
{
    QFETCH(int, state);
    QFETCH(bool, goesOut);

    SignedInFixture f;
    // Replaces the signed-in state that the fixture set, before any action is tried.
    f.network->setStateSilently(NetworkState::Value(state));
    f.addRoom(10);
    // The message is the operator's own, so an edit or deletion can fail only because of the
    // network state, not because of the author.
    f.addMessage(10, 100, 1, MyOperatorNumber);
    Room* proactive = f.createProactiveRoom();

    LogCapture log;
    // A message is never refused: while the connection is lost it waits for
    // the next sign-in, and after a sign-out it is shown as not delivered.
    QVERIFY(f.controller->sendTextMessageToChatServer(QStringLiteral("Hi"), 10));
    QCOMPARE(f.controller->sendTextMessageToChatServer(QStringLiteral("Hi"), Room::ProactiveRoomId), goesOut);
    QCOMPARE(f.controller->sendEditTextMessageCommandToChatServer(QStringLiteral("Hi"), 10, 100), goesOut);
    QCOMPARE(f.controller->sendDeleteTextMessageCommandToChatServer(10, 100), goesOut);
    // An invitation that did not go out leaves the invitation open.
    QCOMPARE(proactive->isProactivePending(), goesOut);

    // In the order of the calls above, which the comparison of the sent names depends on.
    QStringList names = { "MESSAGE", "POPUP", "EDIT_MESSAGE", "DELETE_MESSAGE" };
    QStringList sentNames;
    for (const NetworkCommand& command : f.network->commands)
        sentNames.append(command.name());
    QCOMPARE(sentNames, goesOut ? names : QStringList());
    // Steady offline stands apart from the other offline states: no sign-in is awaited, so the
    // held-back message is shown in its room as not delivered.
    const bool signedOut = state == NetworkState::SteadyOffline;
    QCOMPARE(f.model->roomPool->findRoomByRoomId(10)->undeliveredTextMessages.size(), signedOut ? 1 : 0);
    // The message and the invitation wait for the service to send them back;
    // a message held back waits for the next sign-in.
    QCOMPARE(f.controller->textMessageDeliveryManager()->pendingCount(), signedOut ? 0 : goesOut ? 2 : 1);
    QStringList expectedWarnings;
    if (signedOut)
        expectedWarnings.append(QStringLiteral("A message to room 10 is not delivered while signed out"));
    if (!goesOut) {
        // Skips MESSAGE, which is not refused in any state. Each offline state thus gives three
        // warnings, and steady offline four, with the one about the undelivered message first
        // because that message was tried first.
        for (const QString& name : names.mid(1)) {
            expectedWarnings.append(QStringLiteral("Tried to send %1 when not signed in, networkState=%2")
                                        .arg(name, NetworkState(NetworkState::Value(state)).name()));
        }
    }
    QCOMPARE(log.texts(QtWarningMsg), expectedWarnings);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
}

// Each row tries an edit and then a deletion of message 100, so the expected lists hold two
// entries or none, in that order.
void tst_Controller::editAndDeleteOwnMessagesOnly_data()
{
    QTest::addColumn<qint64>("authorId");
    QTest::addColumn<QStringList>("expectedSent");
    QTest::addColumn<QStringList>("expectedCritical");

    QTest::newRow("own message") << MyOperatorNumber << QStringList { "EDIT_MESSAGE 10|100|  as typed  ", "DELETE_MESSAGE 10|100" }
                                 << QStringList();
    QTest::newRow("a colleague's message") << qint64(8) << QStringList()
                                           << QStringList { "Can't edit TextMessage that belongs to other user, textMessageId=100",
                                                  "Can't delete TextMessage that belongs to other user, textMessageId=100" };
    QTest::newRow("a visitor's message") << qint64(0) << QStringList()
                                         << QStringList { "Can't edit TextMessage that belongs to other user, textMessageId=100",
                                                "Can't delete TextMessage that belongs to other user, textMessageId=100" };
}

void tst_Controller::editAndDeleteOwnMessagesOnly()
{
    QFETCH(qint64, authorId);
    QFETCH(QStringList, expectedSent);
    QFETCH(QStringList, expectedCritical);

    SignedInFixture f;
    f.addRoom(10);
    f.addMessage(10, 100, 1, authorId);

    LogCapture log;
    // A row that expects no complaint is the own message, and both calls must then return true.
    const bool isOwn = expectedCritical.isEmpty();
    // An edit goes out as typed: no trimming, no cut.
    QCOMPARE(f.controller->sendEditTextMessageCommandToChatServer(QStringLiteral("  as typed  "), 10, 100), isOwn);
    QCOMPARE(f.controller->sendDeleteTextMessageCommandToChatServer(10, 100), isOwn);
    QCOMPARE(f.network->sent(), expectedSent);
    QCOMPARE(log.texts(QtCriticalMsg), expectedCritical);
    // Nothing is removed here: the server's event does that.
    QVERIFY(!f.model->roomPool->findRoomByRoomId(10)->textMessagePool->findTextMessageByTextMessageId(100).m_isNull);
}

// A calling or missed room is answered with ACCEPTVISCALL. A regular room that the operator only
// monitors is entered with JOIN_CHAT, and one where the operator already talks gets no command and
// no mark.
void tst_Controller::acceptVisitorCall_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("relation");
    QTest::addColumn<QStringList>("expectedSent");
    QTest::addColumn<bool>("isMarked");

    QTest::newRow("calling") << int(RoomStatus::VisitorCalling) << int(RoomRelationType::Talker) << QStringList { "ACCEPTVISCALL 10" }
                             << true;
    QTest::newRow("missed") << int(RoomStatus::VisitorMissed) << int(RoomRelationType::Monitor) << QStringList { "ACCEPTVISCALL 10" }
                            << true;
    QTest::newRow("regular, monitored") << int(RoomStatus::Regular) << int(RoomRelationType::Monitor) << QStringList { "JOIN_CHAT 10" }
                                        << true;
    QTest::newRow("regular, own") << int(RoomStatus::Regular) << int(RoomRelationType::Talker) << QStringList() << false;
}

void tst_Controller::acceptVisitorCall()
{
    QFETCH(int, status);
    QFETCH(int, relation);
    QFETCH(QStringList, expectedSent);
    QFETCH(bool, isMarked);

    // Declared before the fixture: its end deletes rooms, which still reaches the handler below.
    int markEvents = 0;
    SignedInFixture f;
    Room* room = f.addRoom(10, RoomRelationType::Value(relation), RoomStatus::Value(status));
    // Adds 1 for the wanted event and 0 for others, so a mark that is announced twice fails the
    // test as well.
    QObject::connect(f.model.get(), &Model::modelEvent, f.model.get(),
        [&markEvents](const ModelEvent& event) { markEvents += event.type() == ModelEventType::AcceptVisitorCallCommandSentModelEvent; });

    LogCapture log;
    QCOMPARE(f.controller->acceptVisitorCall(10), isMarked);
    QCOMPARE(f.network->sent(), expectedSent);
    QCOMPARE(room->m_isAcceptVisitorCallCommandSent, isMarked);
    QCOMPARE(markEvents, isMarked ? 1 : 0);
    // The own regular room is the one refusal among the rows, and it has to be logged.
    QCOMPARE(log.texts(QtCriticalMsg), isMarked ? QStringList() : QStringList { "Room 10 is already answered" });
}

// Leaves four kinds of room in turn: an unanswered call, a regular chat, an invitation and a room
// while offline. The room disappears from the model each time; what differs is the command, the
// display event and the return value.
void tst_Controller::leaveRoom()
{
    SignedInFixture f;
    // Ann is a colleague, so the calling visitor is the second talker.
    Operator colleague(8, 800, QString(), "Ann", "Ann Full", "ann@example.com", "Sales", 0, OperatorPresenceStatus::Online);
    f.model->operatorPool->update(QList<Operator*> { &colleague });
    // The status VisitorCalling is what makes leaving this room an ignored call; room 20 has the
    // same relation but is regular.
    Room* calling = f.addRoom(10, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    // The talker 800 has Ann's session id, while 5000 belongs to no colleague, so the display
    // event has to name Vera although she comes second.
    calling->setOnlineTalkers(
        RoomTalkerList { RoomTalker(800, "Ann", RoomTalkerDetails(), true), RoomTalker(5000, "Visitor Vera", RoomTalkerDetails(), true) });
    f.addRoom(20);
    f.createProactiveRoom();
    // Taken after the setup, so that entries made while the rooms were created do not count.
    const int displayEventsBefore = int(f.model->displayEventList->displayEvents.size());

    QVERIFY(f.controller->leaveRoom(10));
    QCOMPARE(f.network->takeSent(), QStringList { "LEAVEROOM 10" });
    // The room goes at once, without waiting for an event from the server, unlike a deleted
    // message.
    QVERIFY(!f.model->roomPool->contains(10));
    QCOMPARE(f.model->displayEventList->displayEvents.size(), displayEventsBefore + 1);
    QCOMPARE(f.model->displayEventList->displayEvents.last().m_text,
        QStringLiteral("Visitor call ignored. Nickname: \"%1\".").arg(OutsideText::isolated(QStringLiteral("Visitor Vera"))));

    QVERIFY(f.controller->leaveRoom(20));
    QCOMPARE(f.network->takeSent(), QStringList { "LEAVEROOM 20" });
    // Still one more than before: leaving a regular chat adds no display event.
    QCOMPARE(f.model->displayEventList->displayEvents.size(), displayEventsBefore + 1);

    QVERIFY(f.controller->leaveRoom(Room::ProactiveRoomId));
    // An invitation that was never sent is unknown to the server, so closing it needs no command,
    // and the call still returns true.
    QCOMPARE(f.network->takeSent(), QStringList());
    QVERIFY(!f.model->roomPool->contains(Room::ProactiveRoomId));

    // Offline the room still goes; the caller learns the server was not told.
    f.addRoom(30);
    // The state changes only now, since the steps above need a session for their LEAVEROOM
    // commands.
    f.network->setStateSilently(NetworkState::SteadyOffline);
    LogCapture log;
    QVERIFY(!f.controller->leaveRoom(30));
    QVERIFY(!f.model->roomPool->contains(30));
    QCOMPARE(log.texts(QtWarningMsg).size(), 1);
}

// The first number is the colleague's session id, 800, not the operator number, 8. Each refused
// call has one wrong part, first the operator and then the room, so each log line has a single
// cause.
void tst_Controller::invitation()
{
    SignedInFixture f;
    Operator colleague(8, 800, QString(), "Ann", "Ann Full", "ann@example.com", "Sales", 0, OperatorPresenceStatus::Online);
    f.model->operatorPool->update(QList<Operator*> { &colleague });
    f.addRoom(10);

    LogCapture log;
    QVERIFY(f.controller->sendInvitation(800, 10));
    QVERIFY(!f.controller->sendInvitation(801, 10));
    QVERIFY(!f.controller->sendInvitation(800, 11));
    // One command for three calls: the two refused ones must not reach the network.
    QCOMPARE(f.network->sent(), QStringList { "INVOP 800|10" });
    QCOMPARE(log.texts(QtCriticalMsg),
        (QStringList { "Operator for invitation not found by sessionId: 801", "Room for invitation not found by roomId: 11" }));
}

// The rows are requests against a room whose translation is on with the language "de". The command
// carries the language before the switch, as in 10|de|0 for switching off.
void tst_Controller::translationSettings_data()
{
    QTest::addColumn<bool>("isAvailable");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("languageCode");
    QTest::addColumn<QStringList>("expectedSent");
    QTest::addColumn<QStringList>("expectedCritical");

    // Asking for what the room already has counts as success, but nothing is sent.
    QTest::newRow("unchanged") << true << true << "de" << QStringList() << QStringList();
    QTest::newRow("switched off") << true << false << "de" << QStringList { "CHANGE_ROOM_TRANSLATION_SETTINGS 10|de|0" } << QStringList();
    QTest::newRow("other language") << true << true << "fr" << QStringList { "CHANGE_ROOM_TRANSLATION_SETTINGS 10|fr|1" } << QStringList();
    // An empty code is refused even though translation is available and differs from the room's
    // "de".
    QTest::newRow("empty code") << true << true << "" << QStringList() << QStringList { "Invalid Language Code: 10" };
    QTest::newRow("not available") << false << false << "fr" << QStringList()
                                   << QStringList { "Room Translations is not enabled, roomId: 10" };
}

void tst_Controller::translationSettings()
{
    QFETCH(bool, isAvailable);
    QFETCH(bool, enabled);
    QFETCH(QString, languageCode);
    QFETCH(QStringList, expectedSent);
    QFETCH(QStringList, expectedCritical);

    SignedInFixture f;
    Room* room = f.addRoom(10);
    // The second and third values are the starting point the rows are compared with; changing them
    // here would change which rows count as a change.
    room->setRoomTranslationSettings(RoomTranslationSettings(isAvailable, true, QStringLiteral("de")));

    LogCapture log;
    // Success means that no complaint is expected, which includes the unchanged row with its empty
    // list of commands.
    QCOMPARE(f.controller->sendChangeRoomTranslationSettingsToChatServer(10, enabled, languageCode), expectedCritical.isEmpty());
    QCOMPARE(f.network->sent(), expectedSent);
    QCOMPARE(log.texts(QtCriticalMsg), expectedCritical);
    // The room follows the server's event, not the request.
    QCOMPARE(room->roomTranslationSettings.m_languageCode, QStringLiteral("de"));
}

// The number in the first column picks the call in the switch of the test. The messages differ
// slightly in their punctuation and are compared in full, so each row has its own spelling.
void tst_Controller::unknownRoomIsLoggedAndNothingSent_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("expectedCritical");

    QTest::newRow("send") << 0 << "Room not found by roomId=99";
    QTest::newRow("edit") << 1 << "Room not found by roomId=99";
    QTest::newRow("delete") << 2 << "Room not found by roomId: 99";
    QTest::newRow("accept") << 3 << "Room not found by roomId=99.";
    QTest::newRow("leave") << 4 << "Room not found by roomId=99.";
    QTest::newRow("translation") << 5 << "Room not found by roomId: 99";
    // The last two rows use room 10, which exists, so that the lookup gets past the room and fails
    // at the message.
    QTest::newRow("edit, unknown message") << 6 << "TextMessage not found by textMessageId=5";
    QTest::newRow("delete, unknown message") << 7 << "TextMessage not found by textMessageId: 5";
}

void tst_Controller::unknownRoomIsLoggedAndNothingSent()
{
    QFETCH(int, operation);
    QFETCH(QString, expectedCritical);

    SignedInFixture f;
    // A bystander for the calls to room 99, and the room of the two calls with an unknown message.
    f.addRoom(10);
    const int eventsBefore = int(f.model->displayEventList->displayEvents.size());
    LogCapture log;
    // Starts as true, so a row whose number has no case below fails at the check after the switch
    // instead of passing unnoticed.
    bool result = true;
    switch (operation) {
    case 0:
        result = f.controller->sendTextMessageToChatServer(QStringLiteral("Hi"), 99);
        break;
    case 1:
        result = f.controller->sendEditTextMessageCommandToChatServer(QStringLiteral("Hi"), 99, 5);
        break;
    case 2:
        result = f.controller->sendDeleteTextMessageCommandToChatServer(99, 5);
        break;
    case 3:
        result = f.controller->acceptVisitorCall(99);
        break;
    case 4:
        result = f.controller->leaveRoom(99);
        break;
    case 5:
        result = f.controller->sendChangeRoomTranslationSettingsToChatServer(99, true, QStringLiteral("de"));
        break;
    case 6:
        result = f.controller->sendEditTextMessageCommandToChatServer(QStringLiteral("Hi"), 10, 5);
        break;
    case 7:
        result = f.controller->sendDeleteTextMessageCommandToChatServer(10, 5);
        break;
    }
    QVERIFY(!result);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { expectedCritical });
    QCOMPARE(f.network->sent(), QStringList());
    // A failed call must leave the model alone: the other room stays, and no display event is
    // added, not even by leaving.
    QVERIFY(f.model->roomPool->contains(10));
    QCOMPARE(f.model->displayEventList->displayEvents.size(), eventsBefore);
}

// The class uses Q_OBJECT in a .cpp, so the output of moc has to be included at the end, where the
// class is already defined.
TALVORA_TEST_CLASS(tst_Controller)
#include "tst_controller.moc"
