/*
 * Checks how a Room reacts to changes of its status, talkers, relation type and flags, seen
 * through its recorded events, the display event list and the log. Most cases build a Model,
 * prepare a room, attach the recorder after that and then call the setters. Some setters stay
 * quiet when a value repeats, others announce each call, and a few log a misuse. Names and notices
 * depend on telling operators from visitors, so those cases first fill the operator pool with the
 * session ids that the talkers use.
 */
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"
#include "modelfixtures.h"

#include "model_core/displayeventlist.h"
#include "model_core/textmessagepool.h"

#include <QTest>

using namespace model_fixtures;
using T = ModelEventType;

class tst_Room : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusChange_data();
    void statusChange();
    void displayName_data();
    void displayName();
    void departedTalkersStayOffline();
    void anOfflineTalkerInTheServersListIsLogged();
    void relationTypeChangeCarriesNewThenOld();
    void notificationsThatRepeat();
    void proactivePending();
    void roomStateLoadedOnce();
    void acceptVisitorCallAvailable_data();
    void acceptVisitorCallAvailable();
};

namespace {

constexpr qint64 AnnSessionId = 100;
// The operator reports in these tests contain no such session id, so a talker carrying it does not
// pass for a colleague.
constexpr qint64 BobVisitorSessionId = 5000;

/// A model with me and a colleague, Ann, as operators.
void setUpOperators(Model* model)
{
    // Number 7 and MySessionId appear again in the report below, so the model's idea of me and my
    // entry in the pool agree.
    model->onStartOperatorConsoleStateLoading(7, MySessionId, "Me", "", false);
    reportOperators(model->operatorPool,
        { anOperator(7, "Me", OperatorPresenceStatus::Online, MySessionId),
            anOperator(1, "Ann", OperatorPresenceStatus::Online, AnnSessionId) });
}

} // namespace

Q_DECLARE_METATYPE(RoomTalkerList)

void tst_Room::statusChange_data()
{
    // The int columns hold RoomStatus values; by the row names 1 is regular, 2 calling and 3
    // missed. An empty text means that no notice is expected, and the severity of -1 is then not
    // looked at.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("visitorOnline");
    QTest::addColumn<QString>("displayText");
    QTest::addColumn<int>("severity");

    // The characters U+2068 and U+2069 isolate the nickname, so that a name written right to left
    // does not disturb the rest of the sentence.
    QTest::newRow("calling to missed") << 2 << 3 << true << QStringLiteral("Visitor call missed. Nickname: \u2068Bob\u2069.")
                                       << int(DisplayEventSeverity::Warn);
    QTest::newRow("regular to missed") << 1 << 3 << true << QStringLiteral("Visitor call missed. Nickname: \u2068Bob\u2069.")
                                       << int(DisplayEventSeverity::Warn);
    // Without a visitor the notice leaves out the nickname; the names of the operators in the room
    // must not take its place.
    QTest::newRow("missed without a visitor online") << 2 << 3 << false << "Visitor call missed." << int(DisplayEventSeverity::Warn);
    QTest::newRow("calling to regular") << 2 << 1 << true << QStringLiteral("Visitor call accepted. Nickname: \u2068Bob\u2069.")
                                        << int(DisplayEventSeverity::Info);
    // Going to regular counts as accepting a call when the room was calling, not when the call had
    // been missed.
    QTest::newRow("missed to regular") << 3 << 1 << true << "" << -1;
    QTest::newRow("regular to calling") << 1 << 2 << true << "" << -1;
}

void tst_Room::statusChange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, visitorOnline);
    QFETCH(QString, displayText);
    QFETCH(int, severity);
    Model model(nullptr);
    setUpOperators(&model);
    Room* room = addRoom(&model, 1, RoomRelationType::Talker, RoomStatus::Value(from));
    // Both talkers are operators. Where the row wants a visitor, the next call brings in Bob, and
    // Ann drops out of the server's list.
    room->setOnlineTalkers({ talker(MySessionId, "Me"), talker(AnnSessionId, "Ann") });
    if (visitorOnline)
        room->setOnlineTalkers({ talker(MySessionId, "Me"), talker(BobVisitorSessionId, "Bob") });
    const qsizetype displayEventsBefore = model.displayEventList->displayEvents.size();
    ModelEventRecorder recorder(&model);

    room->setRoomStatus(RoomStatus::Value(to));

    const QList<DisplayEvent>& displayEvents = model.displayEventList->displayEvents;
    if (displayText.isEmpty()) {
        QCOMPARE(displayEvents.size(), displayEventsBefore);
        QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::RoomStatusChangedModelEvent }));
    } else {
        QCOMPARE(displayEvents.size(), displayEventsBefore + 1);
        QCOMPARE(displayEvents.last().m_text, displayText);
        QCOMPARE(int(displayEvents.last().m_severity.m_value), severity);
        // The notice comes first, so the events table has it when the room's change arrives.
        QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::DisplayEventListUpdatedModelEvent, T::RoomStatusChangedModelEvent }));
    }
    // The status event is the last one with or without a notice before it.
    const auto& event = recorder.at<RoomStatusChangedModelEvent>(recorder.count() - 1);
    QCOMPARE(event.m_roomId, 1);
    QCOMPARE(int(event.m_newRoomStatus.m_value), to);
    QCOMPARE(int(event.m_oldRoomStatus.m_value), from);

    // Setting the status the room already has gives neither a notice nor an event.
    recorder.clear();
    room->setRoomStatus(RoomStatus::Value(to));
    QCOMPARE(recorder.count(), 0);
}

void tst_Room::displayName_data()
{
    QTest::addColumn<RoomTalkerList>("talkers");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("visitorMessage");
    QTest::addColumn<QString>("expected");

    const RoomTalker me = talker(MySessionId, "Me");
    const RoomTalker ann = talker(AnnSessionId, "Ann");
    const RoomTalker cid = talker(300, "Cid");
    const RoomTalker bob = talker(BobVisitorSessionId, "Bob");

    QTest::newRow("private chat of two operators") << RoomTalkerList { me, ann } << 1 << false << "Ann";
    // My own entry is skipped and the others keep their order, so Ann, me, Cid becomes "Ann, Cid".
    QTest::newRow("several colleagues, in list order") << RoomTalkerList { ann, me, cid } << 1 << false << "Ann, Cid";
    QTest::newRow("only me") << RoomTalkerList { me } << 1 << false << "Room 1";
    QTest::newRow("a visitor talker") << RoomTalkerList { me, bob } << 1 << false << "Room 1";
    // A visitor among the talkers rules out a name made of colleagues, even when that visitor is
    // offline.
    QTest::newRow("an offline visitor talker") << RoomTalkerList { me, talker(BobVisitorSessionId, "Bob", false) } << 1 << false
                                               << "Room 1";
    // One visitor message is enough for the plain name, though no visitor is among the talkers.
    QTest::newRow("a visitor wrote here") << RoomTalkerList { me, ann } << 1 << true << "Room 1";
    // The talkers are those of the first row; the status alone brings back the plain name.
    QTest::newRow("visitor calling") << RoomTalkerList { me, ann } << 2 << false << "Room 1";
    QTest::newRow("visitor missed") << RoomTalkerList { me, ann } << 3 << false << "Room 1";
}

void tst_Room::displayName()
{
    QFETCH(RoomTalkerList, talkers);
    QFETCH(int, status);
    QFETCH(bool, visitorMessage);
    QFETCH(QString, expected);
    Model model(nullptr);
    setUpOperators(&model);
    // Reports again with Cid added under session 300, which the row with several colleagues needs.
    reportOperators(model.operatorPool,
        { anOperator(7, "Me", OperatorPresenceStatus::Online, MySessionId),
            anOperator(1, "Ann", OperatorPresenceStatus::Online, AnnSessionId),
            anOperator(3, "Cid", OperatorPresenceStatus::Online, 300) });
    Room* room = addRoom(&model, 1, RoomRelationType::Talker, RoomStatus::Value(status));
    if (visitorMessage)
        room->textMessagePool->createTextMessage(message(1, 1, BobVisitorSessionId, TextMessageType::VisitorMessage));
    // Sets the field directly, so the list is used exactly as the row gives it, without the
    // merging and logging that setOnlineTalkers does.
    room->onlineTalkers = talkers;

    QCOMPARE(room->composeDisplayName(), expected);
}

// Follows one room through talkers arriving, leaving and coming back. The server's list holds
// those online now; the room adds the departed ones behind them, marked offline.
void tst_Room::departedTalkersStayOffline()
{
    Model model(nullptr);
    setUpOperators(&model);
    Room* room = addRoom(&model, 1);
    ModelEventRecorder recorder(&model);
    LogCapture log;

    room->setOnlineTalkers({ talker(MySessionId, "Me"), talker(AnnSessionId, "Ann") });
    QCOMPARE(room->displayName, "Ann");
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::TalkersUpdatedModelEvent, T::RoomDisplayNameChangedModelEvent }));

    recorder.clear();
    // An empty list removes nobody: both entries stay and turn offline. The name falls back to
    // "Room 1" because an offline colleague no longer counts for it.
    room->setOnlineTalkers({});
    QCOMPARE(room->onlineTalkers.size(), 2);
    QVERIFY(!room->onlineTalkers.at(0).m_isOnline);
    QVERIFY(!room->onlineTalkers.at(1).m_isOnline);
    QCOMPARE(room->displayName, "Room 1");
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::TalkersUpdatedModelEvent, T::RoomDisplayNameChangedModelEvent }));

    // Ann comes back: her online entry from the server replaces the offline one.
    recorder.clear();
    room->setOnlineTalkers({ talker(AnnSessionId, "Ann") });
    QCOMPARE(room->onlineTalkers.size(), 2);
    QCOMPARE(room->onlineTalkers.at(0).m_sessionId, AnnSessionId);
    QVERIFY(room->onlineTalkers.at(0).m_isOnline);
    QCOMPARE(room->onlineTalkers.at(1).m_sessionId, MySessionId);
    QVERIFY(!room->onlineTalkers.at(1).m_isOnline);
    QCOMPARE(room->displayName, "Ann");

    // An unchanged name is not announced again.
    recorder.clear();
    room->setOnlineTalkers({ talker(AnnSessionId, "Ann") });
    // The talkers are announced even when the list is the same; just the name's event is held
    // back.
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::TalkersUpdatedModelEvent }));
    // Keeping departed talkers is the normal course, not a fault to log.
    QCOMPARE(log.count(), 0);
}

void tst_Room::anOfflineTalkerInTheServersListIsLogged()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    LogCapture log;

    // The list passed in should hold online talkers, so an offline entry in it is reported as a
    // critical message.
    room->setOnlineTalkers({ talker(1, "Ann", false) });

    QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
    const QString line = log.texts(QtCriticalMsg).first();
    // Compares parts of the message and not all of it, so other fields in the talker's description
    // may change without breaking the test.
    QVERIFY2(line.startsWith("Offline talker: ") && line.contains("RoomTalker[") && line.contains("m_nickName=Ann"), qPrintable(line));
}

void tst_Room::relationTypeChangeCarriesNewThenOld()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1, RoomRelationType::Monitor);
    ModelEventRecorder recorder(&model);

    room->setRoomRelationType(RoomRelationType::Monitor);
    room->setRoomRelationType(RoomRelationType::Talker);

    // The first call repeats the type the room was created with, so just the second is announced.
    QCOMPARE(recorder.count(), 1);
    const auto& event = recorder.at<RoomRelationTypeChangedModelEvent>(0);
    QCOMPARE(event.type(), T::RoomRelationTypeChangedModelEvent);
    QCOMPARE(event.m_newRoomRelationType, RoomRelationType::Talker);
    QCOMPARE(event.m_oldRoomRelationType, RoomRelationType::Monitor);
}

// These three setters announce each call, even with an unchanged value, unlike setRoomStatus and
// setRoomRelationType.
void tst_Room::notificationsThatRepeat()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    ModelEventRecorder recorder(&model);

    room->setTypingNickNames("Bob");
    room->setTypingNickNames("Bob");
    room->setRoomTranslationSettings(RoomTranslationSettings(true, true, "de"));
    room->setRoomTranslationSettings(RoomTranslationSettings(true, true, "de"));
    room->setAcceptVisitorCallCommandSent();
    room->setAcceptVisitorCallCommandSent();

    QCOMPARE(recorder.names(),
        ModelEventRecorder::names({ T::TypingNickNamesUpdatedModelEvent, T::TypingNickNamesUpdatedModelEvent,
            T::RoomTranslationSettingsChangedModelEvent, T::RoomTranslationSettingsChangedModelEvent,
            T::AcceptVisitorCallCommandSentModelEvent, T::AcceptVisitorCallCommandSentModelEvent }));
    QCOMPARE(room->typingNickNames, "Bob");
    QCOMPARE(room->roomTranslationSettings.m_languageCode, "de");
    QVERIFY(room->m_isAcceptVisitorCallCommandSent);
}

void tst_Room::proactivePending()
{
    Model model(nullptr);
    // The proactive room is made for visitor 5, so that visitor is put into the model first.
    addVisitor(&model, 5);
    model.roomPool->createProactiveRoom(5);
    Room* proactive = model.roomPool->findRoomByRoomId(Room::ProactiveRoomId);
    Room* ordinary = addRoom(&model, 1);
    ModelEventRecorder recorder(&model);
    LogCapture log;

    QVERIFY(!proactive->isProactivePending());
    proactive->setProactivePending();
    proactive->setProactivePending();
    QVERIFY(proactive->isProactivePending());
    // Two calls give one event, since the second finds the flag already set.
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::RoomProactivePendingChangedModelEvent }));
    QCOMPARE(recorder.at<RoomProactivePendingChangedModelEvent>(0).m_roomId, Room::ProactiveRoomId);

    // An ordinary room refuses the flag: it stays false and the attempt is logged.
    ordinary->setProactivePending();
    QVERIFY(!ordinary->isProactivePending());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Only proactive room can be also proactive pending" });
}

void tst_Room::roomStateLoadedOnce()
{
    Model model(nullptr);
    // The last argument leaves the room's state not yet loaded, so the first call below is the
    // regular one.
    Room* room = addRoom(&model, 1, RoomRelationType::Talker, RoomStatus::Regular, false);
    LogCapture log;

    room->setRoomStateLoaded();
    QCOMPARE(log.count(), 0);
    // A second call is logged as an error, and the flag remains set.
    room->setRoomStateLoaded();

    QVERIFY(room->m_isRoomStateLoaded);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "m_isRoomStateLoaded already is true." });
}

// A call can be accepted while calling and also after it was missed, as long as the command has
// not been sent. The last row differs from the first in that point alone.
void tst_Room::acceptVisitorCallAvailable_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("commandSent");
    QTest::addColumn<bool>("expected");

    QTest::newRow("calling") << 2 << false << true;
    QTest::newRow("missed") << 3 << false << true;
    QTest::newRow("regular") << 1 << false << false;
    QTest::newRow("calling, already accepted") << 2 << true << false;
}

void tst_Room::acceptVisitorCallAvailable()
{
    QFETCH(int, status);
    QFETCH(bool, commandSent);
    QFETCH(bool, expected);
    Model model(nullptr);
    Room* room = addRoom(&model, 1, RoomRelationType::Talker, RoomStatus::Value(status));
    if (commandSent)
        room->setAcceptVisitorCallCommandSent();

    QCOMPARE(room->isAcceptVisitorCallAvailable(), expected);
}

TALVORA_TEST_CLASS(tst_Room)

#include "tst_room.moc"
