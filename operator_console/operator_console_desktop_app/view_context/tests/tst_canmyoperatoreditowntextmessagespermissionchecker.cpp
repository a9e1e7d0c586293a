/*
 * Asks the permission checker about one message of one room at a time, on a context filled by the
 * fixture. One data-driven test walks the three-newest limit over a mixed history. Another puts
 * the session or the room into a state that must refuse and checks which reason is given, if there
 * is one. The last asks for a missing room and captures the log. The expected texts come from Msg
 * and ModelError themselves, so the tests check the choice of reason and not its wording.
 */
#include "viewcontextfixture.h"

#include "model_core/modelerror.h"
#include "model_core/visitorpool.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "view_context/canmyoperatoreditowntextmessagespermissionchecker.h"
#include "view_context/src/impl/msg.h"

#include <QTest>

using namespace view_context_test;
using view_context_impl::Msg;

class tst_CanMyOperatorEditOwnTextMessagesPermissionChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its _data slot by name: the _data slot fills the rows, then the
    // test runs once per row. Renaming one without the other breaks the pair.
    void onlyTheThreeNewestOwnOperatorMessages_data();
    void onlyTheThreeNewestOwnOperatorMessages();
    void refusals_data();
    void refusals();
    void unknownRoomIsLoggedAndItsTextIsTheReason();
};

namespace {

// Filled by position from braces. The id and the author have the same type, so swapping the two
// fields would still compile and silently exchange the values.
struct Message
{
    qint64 id;
    qint64 author;
    TextMessageType::Value type;
};

} // namespace

void tst_CanMyOperatorEditOwnTextMessagesPermissionChecker::onlyTheThreeNewestOwnOperatorMessages_data()
{
    QTest::addColumn<qint64>("messageId");
    QTest::addColumn<bool>("allowed");
    // Own messages 10, 20, 40, 60, 70; a colleague's 30, a visitor's 50, an own system line 80.
    QTest::newRow("newest own") << qint64(70) << true;
    // Counting back over own operator messages gives 70, 60, 40. The visitor's 50 takes no place,
    // so 40 is still the third.
    QTest::newRow("third newest own, others between") << qint64(40) << true;
    // 20 is the fourth in that count, the first one beyond the limit.
    QTest::newRow("fourth newest own") << qint64(20) << false;
    QTest::newRow("oldest own") << qint64(10) << false;
    QTest::newRow("a colleague's") << qint64(30) << false;
    // 50 lies between the editable 40 and 60, so it is refused for whose it is and not for its
    // age.
    QTest::newRow("a visitor's") << qint64(50) << false;
    // 80 is the newest line and has the own operator as author, so its type alone refuses it. It
    // must not use up a place either, or 40 would drop out of the three.
    QTest::newRow("own system line") << qint64(80) << false;
    // 65 falls inside the editable range of ids, which shows that the message has to exist and not
    // just be recent enough by number.
    QTest::newRow("no such message") << qint64(65) << false;
}

void tst_CanMyOperatorEditOwnTextMessagesPermissionChecker::onlyTheThreeNewestOwnOperatorMessages()
{
    QFETCH(qint64, messageId);
    QFETCH(bool, allowed);
    ViewContextFixture f(QStringLiteral("editNewest"));
    f.signIn();
    f.addRoom(1);
    const Message messages[] = {
        { 10, MyOperatorNumber, TextMessageType::OperatorMessage },
        { 20, MyOperatorNumber, TextMessageType::OperatorMessage },
        { 30, 8, TextMessageType::OperatorMessage },
        { 40, MyOperatorNumber, TextMessageType::OperatorMessage },
        { 50, 0, TextMessageType::VisitorMessage },
        { 60, MyOperatorNumber, TextMessageType::OperatorMessage },
        { 70, MyOperatorNumber, TextMessageType::OperatorMessage },
        { 80, MyOperatorNumber, TextMessageType::SystemMessage },
    };
    // Added oldest first, so the order of arrival and the order of ids agree.
    for (const Message& m : messages)
        f.addMessage(1, m.id, m.author, m.type);

    const auto checker = CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(f.context.get(), 1, messageId);
    QCOMPARE(checker.isAllowed, allowed);
    // The same text serves each refusal in this table, also for a foreign or missing message. An
    // allowed edit carries an empty reason.
    QCOMPARE(checker.reason, allowed ? QString() : Msg::you_can_edit_only_3_latest_messages());
}

void tst_CanMyOperatorEditOwnTextMessagesPermissionChecker::refusals_data()
{
    // The situation is a key that refusals() compares with literals. A misspelt one would set up
    // an ordinary signed-in room, and the check for a refusal would then fail.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("reason");
    QTest::newRow("offline") << "offline" << Msg::you_must_be_logged_in_to_perform_this_action();
    QTest::newRow("reconnecting") << "reconnecting" << Msg::you_must_be_logged_in_to_perform_this_action();
    QTest::newRow("state still loading") << "loading" << Msg::you_must_be_logged_in_to_perform_this_action();
    QTest::newRow("no permission") << "no permission" << Msg::this_option_is_currently_disabled_for_you();
    // This row and the next are refused with an empty reason, so callers must look at isAllowed
    // and not at whether a reason is present.
    QTest::newRow("monitored room") << "monitored" << QString();
    QTest::newRow("pending invitation") << "pending" << QString();
}

void tst_CanMyOperatorEditOwnTextMessagesPermissionChecker::refusals()
{
    QFETCH(QString, situation);
    QFETCH(QString, reason);
    ViewContextFixture f(QStringLiteral("editRefusals"));
    // Signing in comes first, so that the one situation set up below is what stands in the way.
    f.signIn();
    qint64 roomId = 1;
    if (situation == QLatin1String("offline"))
        f.network->setStateSilently(NetworkState::SteadyOffline);
    else if (situation == QLatin1String("reconnecting"))
        f.network->setStateSilently(NetworkState::Reconnecting);
    else if (situation == QLatin1String("loading"))
        f.model->isOperatorConsoleStateLoaded = false;
    else if (situation == QLatin1String("no permission"))
        f.model->myOperatorPermissions->setEditMyOperatorTextMessagesPermissionGranted(false);

    if (situation == QLatin1String("pending")) {
        model_fixtures::addVisitor(f.model, 5);
        f.model->roomPool->createProactiveRoom(5);
        // The pool files an invitation room under this fixed id, so the message and the question
        // below have to use it in place of 1.
        roomId = Room::ProactiveRoomId;
        f.model->roomPool->findRoomByRoomId(roomId)->setProactivePending();
    } else {
        f.addRoom(roomId, situation == QLatin1String("monitored") ? RoomRelationType::Monitor : RoomRelationType::Talker);
    }
    // One message, by default the own operator's, is the newest there is. In an ordinary room it
    // would be editable, so the refusal must come from the situation.
    f.addMessage(roomId, 100);

    const auto checker = CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(f.context.get(), roomId, 100);
    QVERIFY(!checker.isAllowed);
    QCOMPARE(checker.reason, reason);
}

void tst_CanMyOperatorEditOwnTextMessagesPermissionChecker::unknownRoomIsLoggedAndItsTextIsTheReason()
{
    ViewContextFixture f(QStringLiteral("editNoRoom"));
    f.signIn();
    // Must exist before the call below, or the logged error would be missed.
    LogCapture log;
    const auto checker = CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(f.context.get(), 404, 1);
    QVERIFY(!checker.isAllowed);
    QCOMPARE(checker.reason, ModelError::msgRoomNotFoundByRoomId(404));
    // Compares the whole list, so exactly one critical line may be logged.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { ModelError::msgRoomNotFoundByRoomId(404) });
}

TALVORA_TEST_CLASS(tst_CanMyOperatorEditOwnTextMessagesPermissionChecker)

#include "tst_canmyoperatoreditowntextmessagespermissionchecker.moc"
