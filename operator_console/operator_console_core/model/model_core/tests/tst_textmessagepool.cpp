/*
 * Checks how the message pool of a room stores, edits and removes messages and what it derives
 * from them. The pool keeps messages sorted by id whatever their order of arrival, and ignores an
 * id it already holds. Creating a message also raises the unread count of a room, so several tests
 * look at the Room as well as at its pool. The first three arguments of message() are the message
 * id, the room id and the session id of the author. Successful changes are checked through
 * recorded model events, rejected ones through the log.
 */
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"
#include "modelfixtures.h"

#include "model_core/textmessagepool.h"

#include <QTest>

using namespace model_fixtures;
using T = ModelEventType;

// The slots share no members: each one builds its own Model, so they can run alone or in any
// order.
class tst_TextMessagePool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aDuplicateIdIsIgnored();
    void lowerIdsAreSortedIn_data();
    void lowerIdsAreSortedIn();
    void unreadCount_data();
    void unreadCount();
    void anUnknownRoomInTheCountIsLogged();
    void updateAndRemove();
    void unknownIdsAreLoggedAtTheDebugLevel();
    void lastHumanMessage();
    void visitorAuthorshipFollowsEditsAndDeletions();
};

// Delivering a message again must change nothing: no event, no second unread count, no log line,
// and the first text stays.
void tst_TextMessagePool::aDuplicateIdIsIgnored()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    ModelEventRecorder recorder(&model);
    LogCapture log;

    room->textMessagePool->createTextMessage(message(10, 1, 5000, TextMessageType::VisitorMessage, "first"));
    room->textMessagePool->createTextMessage(message(10, 1, 5000, TextMessageType::VisitorMessage, "second"));
    // Id 5 sorts in front of 10, so its repetition below tests a duplicate that is not the last
    // message, whereas the repeated 10 was the last one.
    room->textMessagePool->createTextMessage(message(5, 1, 5000));
    room->textMessagePool->createTextMessage(message(5, 1, 5000));

    QCOMPARE(room->textMessagePool->textMessagesIds(), (QList<qint64> { 5, 10 }));
    QCOMPARE(room->textMessagePool->findTextMessageByTextMessageId(10).m_text, "first");
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::TextMessageCreatedModelEvent, T::TextMessageCreatedModelEvent }));
    // Four calls but two distinct ids, so two unread messages.
    QCOMPARE(room->newIncomingMessagesCount, 2);
    QCOMPARE(log.count(), 0);
}

// Each row is an order of arrival. Descending ids put every new message at the front, and in the
// third row 3 has to go between 2 and 4.
void tst_TextMessagePool::lowerIdsAreSortedIn_data()
{
    QTest::addColumn<QList<qint64>>("arrival");

    QTest::newRow("ascending") << QList<qint64> { 1, 2, 3, 4, 5 };
    QTest::newRow("descending") << QList<qint64> { 5, 4, 3, 2, 1 };
    QTest::newRow("a late one in the middle") << QList<qint64> { 1, 2, 4, 5, 3 };
    // The expected order is -7, 0, 3, max - 1. Ids must be compared and not subtracted, because
    // max - 1 minus -7 lies beyond the range of qint64.
    QTest::newRow("negative and huge ids") << QList<qint64> { 0, std::numeric_limits<qint64>::max() - 1, -7, 3 };
}

void tst_TextMessagePool::lowerIdsAreSortedIn()
{
    QFETCH(QList<qint64>, arrival);
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    ModelEventRecorder recorder(&model);

    for (qint64 id : arrival)
        room->textMessagePool->createTextMessage(message(id, 1, 5000));

    // The expected order is computed from the arrival list, so a new row needs no second column.
    QList<qint64> sorted = arrival;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(room->textMessagePool->textMessagesIds(), sorted);
    QCOMPARE(recorder.count(), arrival.size());
    // Events follow the order of arrival, not the sorted order, and carry the id just inserted and
    // not the position it got.
    for (int i = 0; i < arrival.size(); ++i) {
        const auto& event = recorder.at<TextMessageCreatedModelEvent>(i);
        QCOMPARE(event.m_textMessageId, arrival.at(i));
        QCOMPARE(event.m_roomId, 1);
    }
    // Each message must still be found by its id after later insertions have moved it.
    for (qint64 id : arrival)
        QCOMPARE(room->textMessagePool->findTextMessageByTextMessageId(id).m_textMessageId, id);
    // 100 occurs in no row. A failed lookup returns a message marked as null and not a pointer, so
    // callers check m_isNull.
    QVERIFY(room->textMessagePool->findTextMessageByTextMessageId(100).m_isNull);
}

// A message counts as unread when its room is loaded and somebody else wrote it. Qt Test needs
// each value to have exactly the type of its column, hence the casts to qint64 and int.
void tst_TextMessagePool::unreadCount_data()
{
    QTest::addColumn<bool>("roomLoaded");
    QTest::addColumn<qint64>("authorSessionId");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expected");

    QTest::newRow("a visitor's message") << true << qint64(5000) << int(TextMessageType::VisitorMessage) << 1;
    QTest::newRow("a colleague's message") << true << qint64(100) << int(TextMessageType::OperatorMessage) << 1;
    // A system message has author session 0, which is not mine, so it counts like one from a
    // person.
    QTest::newRow("a system message") << true << qint64(0) << int(TextMessageType::SystemMessage) << 1;
    QTest::newRow("my own message") << true << MySessionId << int(TextMessageType::OperatorMessage) << 0;
    // Messages that arrive while the room is still loading are history and must not show up as
    // new.
    QTest::newRow("history, while the room loads") << false << qint64(5000) << int(TextMessageType::VisitorMessage) << 0;
}

void tst_TextMessagePool::unreadCount()
{
    QFETCH(bool, roomLoaded);
    QFETCH(qint64, authorSessionId);
    QFETCH(int, type);
    QFETCH(int, expected);
    Model model(nullptr);
    // Makes MySessionId the model's own session. It has to come before the message, or the row
    // with my own message could not be told from one by a colleague.
    model.onStartOperatorConsoleStateLoading(7, MySessionId, "Me", "", false);
    Room* room = addRoom(&model, 1, RoomRelationType::Talker, RoomStatus::Regular, roomLoaded);

    room->textMessagePool->createTextMessage(message(1, 1, authorSessionId, TextMessageType::Value(type)));

    QCOMPARE(room->newIncomingMessagesCount, expected);
}

// The pool belongs to room 1 but the message names room 99. The message is stored all the same;
// only the room to count it in cannot be found, which is logged as critical.
void tst_TextMessagePool::anUnknownRoomInTheCountIsLogged()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    LogCapture log;

    room->textMessagePool->createTextMessage(message(1, 99, 5000));

    QCOMPARE(room->textMessagePool->textMessagesIds(), QList<qint64> { 1 });
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Room not found by roomId=99." });
}

void tst_TextMessagePool::updateAndRemove()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    for (qint64 id : { 1, 2, 3 })
        room->textMessagePool->createTextMessage(message(id, 1, 5000));
    // Attached after the three creations, so only the edit and the removal are recorded.
    ModelEventRecorder recorder(&model);

    room->textMessagePool->updateTextMessage(message(2, 1, 5000, TextMessageType::VisitorMessage, "edited"));
    room->textMessagePool->removeTextMessageByTextMessageId(1);

    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::TextMessageUpdatedModelEvent, T::TextMessageDeletedModelEvent }));
    QCOMPARE(recorder.at<TextMessageUpdatedModelEvent>(0).m_textMessageId, 2);
    QCOMPARE(recorder.at<TextMessageUpdatedModelEvent>(0).m_roomId, 1);
    QCOMPARE(recorder.at<TextMessageDeletedModelEvent>(1).m_textMessageId, 1);
    QCOMPARE(recorder.at<TextMessageDeletedModelEvent>(1).m_roomId, 1);
    // The edited message keeps its place, and removing 1 leaves the order of the rest alone.
    QCOMPARE(room->textMessagePool->textMessagesIds(), (QList<qint64> { 2, 3 }));
    QCOMPARE(room->textMessagePool->findTextMessageByTextMessageId(2).m_text, "edited");
}

// An edit or a removal for an id the pool does not hold is no error: it leaves a debug line,
// raises no event, and the edit does not create the message.
void tst_TextMessagePool::unknownIdsAreLoggedAtTheDebugLevel()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    room->textMessagePool->createTextMessage(message(1, 1, 5000));
    ModelEventRecorder recorder(&model);
    LogCapture log;

    room->textMessagePool->updateTextMessage(message(2, 1, 5000));
    room->textMessagePool->removeTextMessageByTextMessageId(3);

    QCOMPARE(recorder.count(), 0);
    QCOMPARE(
        log.texts(QtDebugMsg), (QStringList { "TextMessage not found by textMessageId: 2", "TextMessage not found by textMessageId: 3" }));
    // The two debug lines are accounted for above, so a total of 2 means that nothing was logged
    // at another level.
    QCOMPARE(log.count(), 2);
    QCOMPARE(room->textMessagePool->textMessagesIds(), QList<qint64> { 1 });
}

void tst_TextMessagePool::lastHumanMessage()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    TextMessagePool* pool = room->textMessagePool;
    pool->createTextMessage(message(1, 1, 0, TextMessageType::SystemMessage));
    // With nothing but a system message the result is a null message, which callers must expect in
    // a new room.
    QVERIFY(pool->findLastHumanTextMessage().m_isNull);

    pool->createTextMessage(message(3, 1, 5000, TextMessageType::VisitorMessage));
    // Arrives after 3 but sorts before it. The last human message is the one with the highest id,
    // not the latest arrival, and system message 4 is skipped.
    pool->createTextMessage(message(2, 1, 100, TextMessageType::OperatorMessage));
    pool->createTextMessage(message(4, 1, 0, TextMessageType::SystemMessage));

    QCOMPARE(pool->findLastHumanTextMessage().m_textMessageId, 3);
}

// The answer has to follow each creation, type change and removal, not just the creation of
// messages.
void tst_TextMessagePool::visitorAuthorshipFollowsEditsAndDeletions()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    TextMessagePool* pool = room->textMessagePool;
    pool->createTextMessage(message(1, 1, 100, TextMessageType::OperatorMessage));
    QVERIFY(!pool->hasVisitorTextMessages());

    pool->createTextMessage(message(2, 1, 5000, TextMessageType::VisitorMessage));
    // This duplicate is ignored. If it were tallied, two visitor messages would be on record and
    // the edit below would bring them down only to one, so the answer would wrongly stay true.
    pool->createTextMessage(message(2, 1, 5000, TextMessageType::VisitorMessage));
    QVERIFY(pool->hasVisitorTextMessages());
    // An edit may change the type: message 2 stops being a visitor's message here and becomes one
    // again below.
    pool->updateTextMessage(message(2, 1, 5000, TextMessageType::SystemMessage));
    QVERIFY(!pool->hasVisitorTextMessages());
    pool->updateTextMessage(message(2, 1, 5000, TextMessageType::VisitorMessage));
    QVERIFY(pool->hasVisitorTextMessages());
    // Message 1 by the operator remains, so the pool is not empty but holds no visitor message any
    // more.
    pool->removeTextMessageByTextMessageId(2);
    QVERIFY(!pool->hasVisitorTextMessages());
}

TALVORA_TEST_CLASS(tst_TextMessagePool)

#include "tst_textmessagepool.moc"
