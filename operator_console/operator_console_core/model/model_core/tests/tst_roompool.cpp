/*
 * Exercises the room pool of a Model by comparing the exact sequence of model events that each
 * call raises, then reading back the state of the rooms. Each test builds its own Model and fills
 * it through the fixtures. A ModelEventRecorder collects only what is raised after it is attached,
 * so it comes after the set-up unless creation itself is under test. LogCapture does the same for
 * log lines, which lets a test demand one particular message or complete silence. Expected lists
 * are ordered, so a change in the order of events fails a test just as a lost event does.
 */
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"
#include "modelfixtures.h"

#include "model_core/textmessagepool.h"

#include <QPointer>
#include <QTest>

#include <limits>

using namespace model_fixtures;
using T = ModelEventType;

// Qt Test runs each private slot as a test of its own, except that a slot ending in _data only
// supplies the rows for the slot of the same name without that ending.
class tst_RoomPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createAndLookUp();
    void creatingAnExistingRoomWithTheSameRelationIsLogged();
    void creatingAnExistingRoomWithAnotherRelationUpdatesIt();
    void deleteRoom();
    void proactiveRoomReplacesTheEarlierOne();
    void proactiveRoomRefused_data();
    void proactiveRoomRefused();
    void endRoomStateLoadingAnnouncesOnlyRoomsStillLoading();
    void findPrivateRoom();
    void eventsOfRoomsAndTheirMessagesReachTheModel();
};

// The recorder is attached before any room exists, because the creation events are part of what is
// checked.
void tst_RoomPool::createAndLookUp()
{
    Model model(nullptr);
    ModelEventRecorder recorder(&model);

    addRoom(&model, 3, RoomRelationType::Talker);
    addRoom(&model, 1, RoomRelationType::Monitor);
    addRoom(&model, 2, RoomRelationType::Talker);

    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::RoomCreatedModelEvent, T::RoomCreatedModelEvent, T::RoomCreatedModelEvent }));
    QCOMPARE(recorder.at<RoomCreatedModelEvent>(0).m_roomId, 3);
    // The pool keeps the order of creation: a pool sorted by id would return 1, 2, 3 here.
    QCOMPARE(model.roomPool->roomIds(), (QList<qint64> { 3, 1, 2 }));
    QVERIFY(model.roomPool->contains(1));
    QVERIFY(!model.roomPool->contains(4));
    // Looking up an unknown id gives a null pointer and not an empty room, so callers have to test
    // the result.
    QVERIFY(model.roomPool->findRoomByRoomId(4) == nullptr);
    const Room* room = model.roomPool->findRoomByRoomId(2);
    QCOMPARE(room->name, "Room 2");
    QCOMPARE(room->displayName, "Room 2");
    QCOMPARE(room->secondText, "second");
    QCOMPARE(room->uploadPathSegment, "upload");
    QCOMPARE(room->visitorId, 0);
    // Rooms 3 and 2 were added as Talker and room 1 as Monitor, hence a count of 2 here and a list
    // of one below.
    QCOMPARE(model.roomPool->roomsCountByRoomRelationType(RoomRelationType::Talker), 2);
    const QList<Room*> monitored = model.roomPool->roomsByRoomRelationType(RoomRelationType::Monitor);
    QCOMPARE(monitored.size(), 1);
    QCOMPARE(monitored.first()->roomId, 1);
}

// A second creation with an unchanged relation is treated as an error: it is logged as critical
// and none of the new values is taken over, not even the name or the status.
void tst_RoomPool::creatingAnExistingRoomWithTheSameRelationIsLogged()
{
    Model model(nullptr);
    addRoom(&model, 1);
    ModelEventRecorder recorder(&model);
    LogCapture log;

    model.roomPool->createOrUpdateRoom(1, RoomRelationType::Talker, "Other", "other", RoomStatus::VisitorCalling, "x", false);

    QCOMPARE(recorder.count(), 0);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Room with roomId=1 already exists" });
    const Room* room = model.roomPool->findRoomByRoomId(1);
    QCOMPARE(room->name, "Room 1");
    QCOMPARE(room->roomStatus, RoomStatus::Regular);
    QCOMPARE(model.roomPool->rooms().size(), 1);
}

// With a different relation the same call is a legitimate update, and it changes the existing room
// in place.
void tst_RoomPool::creatingAnExistingRoomWithAnotherRelationUpdatesIt()
{
    Model model(nullptr);
    // The room starts as monitored, with a visitor calling and its state loaded, so that name,
    // status and relation all differ from the values passed to the update.
    Room* room = addRoom(&model, 1, RoomRelationType::Monitor, RoomStatus::VisitorCalling, true);
    ModelEventRecorder recorder(&model);

    // The operator joins the chat they watched.
    model.roomPool->createOrUpdateRoom(1, RoomRelationType::Talker, "Renamed", "new second", RoomStatus::Regular, "new upload", false);

    // The Room object must stay the same one, since pointers obtained before the update would
    // otherwise be left behind.
    QCOMPARE(model.roomPool->findRoomByRoomId(1), room);
    // Name, status (with the accepted call logged first), then relation.
    QCOMPARE(recorder.names(),
        ModelEventRecorder::names({ T::RoomDisplayNameChangedModelEvent, T::DisplayEventListUpdatedModelEvent,
            T::RoomStatusChangedModelEvent, T::RoomRelationTypeChangedModelEvent }));
    QCOMPARE(room->name, "Renamed");
    // The second text and the upload path change without an event of their own; the four events
    // above cover only name, accepted call, status and relation.
    QCOMPARE(room->secondText, "new second");
    QCOMPARE(room->uploadPathSegment, "new upload");
    QCOMPARE(room->roomRelationType, RoomRelationType::Talker);
    // The room was added as loaded, and an update must not put it back into the loading state.
    QVERIFY(room->m_isRoomStateLoaded);
}

void tst_RoomPool::deleteRoom()
{
    Model model(nullptr);
    addRoom(&model, 1);
    addRoom(&model, 2);
    // A QPointer becomes null when its object is destroyed, so the check below proves that the
    // Room itself is gone by the time deleteRoom returns, not merely taken out of the list.
    QPointer<Room> room = model.roomPool->findRoomByRoomId(1);
    ModelEventRecorder recorder(&model);

    // Deleting an id the pool does not hold is a no-op without an event.
    model.roomPool->deleteRoom(42);
    QCOMPARE(recorder.count(), 0);
    model.roomPool->deleteRoom(1);

    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::RoomDeletedModelEvent }));
    QCOMPARE(recorder.at<RoomDeletedModelEvent>(0).m_roomId, 1);
    QVERIFY(room.isNull());
    QCOMPARE(model.roomPool->roomIds(), QList<qint64> { 2 });
}

// The pool holds at most one proactive room, so inviting visitor 6 silently drops the invitation
// for visitor 5.
void tst_RoomPool::proactiveRoomReplacesTheEarlierOne()
{
    Model model(nullptr);
    // Neither visitor is in a room and the operator is not away, which are the conditions for an
    // invitation to be accepted.
    addVisitor(&model, 5);
    addVisitor(&model, 6);
    ModelEventRecorder recorder(&model);
    LogCapture log;

    model.roomPool->createProactiveRoom(5);
    // Discards the creation event of the first invitation, leaving only the replacement to
    // compare.
    recorder.clear();
    model.roomPool->createProactiveRoom(6);

    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::RoomDeletedModelEvent, T::RoomCreatedModelEvent }));
    // Old and new room share the largest qint64 as their id. The deletion must therefore be
    // announced first, or a listener that goes by id would drop the new room.
    QCOMPARE(recorder.at<RoomDeletedModelEvent>(0).m_roomId, std::numeric_limits<qint64>::max());
    QCOMPARE(recorder.at<RoomCreatedModelEvent>(1).m_roomId, std::numeric_limits<qint64>::max());
    QCOMPARE(model.roomPool->rooms().size(), 1);
    const Room* room = model.roomPool->rooms().first();
    QVERIFY(room->isProactive());
    QCOMPARE(room->visitorId, 6);
    QCOMPARE(room->roomRelationType, RoomRelationType::Talker);
    QCOMPARE(room->name, "INVITATION");
    QCOMPARE(room->secondText, "INVITATION");
    QCOMPARE(room->roomStatus, RoomStatus::Regular);
    QVERIFY(room->uploadPathSegment.isEmpty());
    // Unlike the rooms added as loaded, an invitation starts with its state not loaded.
    QVERIFY(!room->m_isRoomStateLoaded);
    QCOMPARE(model.roomPool->proactiveRoomByVisitorId(6), room);
    // The lookup goes by the visitor of the current invitation, so the replaced visitor 5 is no
    // longer found.
    QVERIFY(model.roomPool->proactiveRoomByVisitorId(5) == nullptr);
    QCOMPARE(log.count(), 0);
}

// A relation of 0 means that the visitor is in no room; the other rows pass an enum value as an
// int, which the test casts back.
void tst_RoomPool::proactiveRoomRefused_data()
{
    QTest::addColumn<bool>("away");
    QTest::addColumn<int>("relation");
    QTest::addColumn<QString>("text");

    const QString awayText = "Initiating Proactive Chat is not possible when Operator Console is in Away status.\r\n\r\n"
                             "Please change the console status to Online first.";
    const QString chattingText = "Cannot initiate proactive chat.\r\n\r\nThis visitor is already chatting with other operator(s).";
    QTest::newRow("away") << true << 0 << awayText;
    // Both reasons to refuse apply here, and the text must be the one about the status, so that
    // check takes precedence.
    QTest::newRow("away wins over chatting") << true << int(RoomRelationType::Talker) << awayText;
    QTest::newRow("in my chat") << false << int(RoomRelationType::Talker) << chattingText;
    QTest::newRow("in a monitored chat") << false << int(RoomRelationType::Monitor) << chattingText;
}

void tst_RoomPool::proactiveRoomRefused()
{
    QFETCH(bool, away);
    QFETCH(int, relation);
    QFETCH(QString, text);
    Model model(nullptr);
    addVisitor(&model, 5);
    if (away)
        model.setMyOperatorPresenceStatus(OperatorPresenceStatus::Away);
    // The room has to exist before visitor 5 is related to it; each pair holds the visitor id and
    // then the room id.
    if (relation != 0) {
        addRoom(&model, 1, RoomRelationType::Value(relation));
        model.visitorToRoomRelations->update({ { 5, 1 } });
    }
    // Taken after the set-up, so it is empty in the row without a room and holds room 1 in the
    // others. A refusal must leave it as it was.
    const QList<qint64> roomsBefore = model.roomPool->roomIds();
    ModelEventRecorder recorder(&model);

    model.roomPool->createProactiveRoom(5);

    // A refusal reaches the user as a single event with title and text, and no room is created or
    // deleted on the way.
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::AppealToUserModelEvent }));
    const auto& appeal = recorder.at<AppealToUserModelEvent>(0);
    QCOMPARE(appeal.m_title, "Cannot Initiate Proactive Chat");
    QCOMPARE(appeal.m_text, text);
    QCOMPARE(model.roomPool->roomIds(), roomsBefore);
}

// Rooms 1 and 3 are still loading, one as Talker and one as Monitor, so the announcement depends
// on the loading state and not on the relation.
void tst_RoomPool::endRoomStateLoadingAnnouncesOnlyRoomsStillLoading()
{
    Model model(nullptr);
    addRoom(&model, 1, RoomRelationType::Talker, RoomStatus::Regular, false);
    addRoom(&model, 2, RoomRelationType::Talker, RoomStatus::Regular, true);
    addRoom(&model, 3, RoomRelationType::Monitor, RoomStatus::Regular, false);
    ModelEventRecorder recorder(&model);
    LogCapture log;

    model.roomPool->endRoomStateLoading();
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::RoomLoadedModelEvent, T::RoomLoadedModelEvent }));
    QCOMPARE(recorder.at<RoomLoadedModelEvent>(0).m_roomId, 1);
    QCOMPARE(recorder.at<RoomLoadedModelEvent>(1).m_roomId, 3);

    // The first call marked the rooms as loaded, so a repeated call finds nothing left to
    // announce.
    recorder.clear();
    model.roomPool->endRoomStateLoading();
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(log.count(), 0);
}

// A private room has exactly the two given talkers, in either order. Room 1 holds 300 and 100 too,
// but Bob is a third talker, so it is passed over.
void tst_RoomPool::findPrivateRoom()
{
    Model model(nullptr);
    addRoom(&model, 1)->setOnlineTalkers({ talker(100, "Ann"), talker(200, "Bob"), talker(300, "Cid") });
    addRoom(&model, 2)->setOnlineTalkers({ talker(100, "Ann"), talker(300, "Cid") });
    addRoom(&model, 3)->setOnlineTalkers({ talker(300, "Cid"), talker(100, "Ann") });

    // Rooms 2 and 3 both match and the earlier one is returned. The ids are passed in the reverse
    // of the order in which room 2 lists them.
    QCOMPARE(model.roomPool->findPrivateRoom(300, 100)->roomId, 2);
    // 100 and 200 meet only in room 1, which has three talkers.
    QVERIFY(model.roomPool->findPrivateRoom(100, 200) == nullptr);
}

// Listeners attach to the Model alone, so events raised by a Room or by its message pool have to
// be passed on to it.
void tst_RoomPool::eventsOfRoomsAndTheirMessagesReachTheModel()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    ModelEventRecorder recorder(&model);

    room->setTypingNickNames("Bob");
    room->textMessagePool->createTextMessage(message(10, 1, 5000));
    // Nothing that feeds the display name has changed, so this call adds no third event below.
    room->refreshDisplayName();

    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::TypingNickNamesUpdatedModelEvent, T::TextMessageCreatedModelEvent }));
}

TALVORA_TEST_CLASS(tst_RoomPool)

#include "tst_roompool.moc"
