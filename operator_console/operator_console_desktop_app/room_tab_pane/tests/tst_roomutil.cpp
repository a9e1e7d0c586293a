/*
 * Checks how RoomUtil orders rooms by new messages and how it finds the newest message written by
 * someone else. Each data row describes its rooms as short strings, which addRoom() turns into
 * model rooms with filled message pools. The tests then pass those rooms or messages to RoomUtil
 * with the fixture's context, which lets it tell the operator's own lines from the others. Room
 * ids start at 10, so an id minus 10 is the room's index in its row.
 */
#include "room_tab_pane/src/impl/roomutil.h"
#include "room_tab_pane/tests/roomtabpanefixture.h"

#include "test_support/testrunner.h"

#include <QTest>

using namespace room_tab_pane_test;

namespace {

// A room as "status:messages": the status "regular", "calling" or "missed";
// the messages as author letter and time, comma-separated, in id order:
// v a visitor, m the operator, c a colleague, s the server's system line
// (author -1, session -1, "System"), x a system-typed line with the nickname
// "system", a another system-typed line with an author.
void addRoom(RoomTabPaneFixture& f, qint64 roomId, const QString& description)
{
    const QString status = description.section(QLatin1Char(':'), 0, 0);
    // A status other than "calling" or "missed" falls through to Regular, so a misspelt one in a
    // row goes unnoticed.
    model_fixtures::addRoom(f.model, roomId, RoomRelationType::Talker,
        status == QLatin1String("calling")      ? RoomStatus::VisitorCalling
            : status == QLatin1String("missed") ? RoomStatus::VisitorMissed
                                                : RoomStatus::Regular);
    const QString messages = description.section(QLatin1Char(':'), 1);
    // Ids count from 1 in each room and follow the order of the text, whatever the times say:
    // "v10,m90" gives message 1 at time 10 and message 2 at time 90.
    qint64 id = 1;
    // Skipping empty parts makes "regular:" a room without messages and keeps at(0) below from
    // meeting an empty string.
    for (const QString& message : messages.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QChar who = message.at(0);
        const qint64 time = message.mid(1).toLongLong();
        // These defaults describe a visitor's line; the branches below replace them for the other
        // letters.
        qint64 author = VisitorNumber;
        qint64 session = VisitorSessionId;
        QString nick = QStringLiteral("Anna");
        TextMessageType::Value type = TextMessageType::VisitorMessage;
        if (who == QLatin1Char('m')) {
            author = MyOperatorNumber;
            session = MySessionId;
            type = TextMessageType::OperatorMessage;
        } else if (who == QLatin1Char('c')) {
            author = 8;
            session = 800;
            type = TextMessageType::OperatorMessage;
        } else if (who == QLatin1Char('s') || who == QLatin1Char('x')) {
            author = -1;
            session = -1;
            // The nickname's case is the only difference between s and x, so a row using both
            // tests just that comparison.
            nick = who == QLatin1Char('s') ? QStringLiteral("System") : QStringLiteral("system");
            type = TextMessageType::SystemMessage;
        } else if (who == QLatin1Char('a')) {
            // Same nickname, session and type as the server's line; only the author differs.
            author = 99;
            session = -1;
            nick = QStringLiteral("System");
            type = TextMessageType::SystemMessage;
        }
        f.model->roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(
            TextMessage(id++, roomId, author, time, time, session, nick, 0, QStringLiteral("t"), QString(), type, 1));
    }
}

} // namespace

class tst_RoomUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortRoomsByNewMessages_data();
    void sortRoomsByNewMessages();
    void newestOtherUserMessage_data();
    void newestOtherUserMessage();
};

void tst_RoomUtil::sortRoomsByNewMessages_data()
{
    QTest::addColumn<QStringList>("rooms");
    // Indices into the row's rooms, in the order the sort should return them.
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("none") << QStringList {} << QList<int> {};
    QTest::newRow("one") << QStringList { "regular:" } << QList<int> { 0 };
    // Rooms 1 and 3 lead with times of only 1 and 2, in pool order. The regular ones follow,
    // newest first: 60 before 50, hence 2, 0.
    QTest::newRow("calling and missed first, in pool order, however old")
        << QStringList { "regular:v50", "calling:v1", "regular:v60", "missed:v2" } << QList<int> { 1, 3, 2, 0 };
    // The reply at 90 is the operator's own, so room 0 counts with 10 and loses to 20.
    QTest::newRow("the newest message of someone else counts, not the operator's reply")
        << QStringList { "regular:v10,m90", "regular:v20" } << QList<int> { 1, 0 };
    QTest::newRow("a colleague's message counts") << QStringList { "regular:v10", "regular:c30" } << QList<int> { 1, 0 };
    QTest::newRow("only own and system lines after others, empty rooms last")
        << QStringList { "regular:", "regular:m99,s100", "regular:v5" } << QList<int> { 2, 1, 0 };
    QTest::newRow("a lowercase \"system\" line is someone's message")
        << QStringList { "regular:s100", "regular:x50" } << QList<int> { 1, 0 };
    QTest::newRow("a system line with an author is someone's message")
        << QStringList { "regular:m100", "regular:a50" } << QList<int> { 1, 0 };
    // Missed room 3 comes first, then 4 (time 9, its own reply ignored) and 2 (time 7), then 1
    // with only an own line, and empty room 0 last.
    QTest::newRow("groups A to D together") << QStringList { "regular:", "regular:m5", "regular:v7", "missed:", "regular:v9,m10" }
                                            << QList<int> { 3, 4, 2, 1, 0 };
}

void tst_RoomUtil::sortRoomsByNewMessages()
{
    QFETCH(QStringList, rooms);
    QFETCH(QList<int>, expected);
    RoomTabPaneFixture f(QStringLiteral("room-util-sort"));
    QList<Room*> input;
    for (int i = 0; i < rooms.size(); ++i) {
        addRoom(f, 10 + i, rooms.at(i));
        input.append(f.model->roomPool->findRoomByRoomId(10 + i));
    }
    // This copy lets the last check prove that the sort returned a new list and left its argument
    // alone.
    const QList<Room*> before = input;
    QList<qint64> sorted;
    for (const Room* room : RoomUtil::sortRoomsByNewMessages(f.context.get(), input))
        sorted.append(room->roomId - 10);
    // Widened to qint64 because QCOMPARE needs the same type on both sides.
    QList<qint64> wanted(expected.cbegin(), expected.cend());
    QCOMPARE(sorted, wanted);
    QCOMPARE(input, before);
}

void tst_RoomUtil::newestOtherUserMessage_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<qint64>("expectedTime");
    QTest::newRow("none") << "regular:" << qint64(-1);
    QTest::newRow("own and system lines only") << "regular:m1,s2" << qint64(-1);
    // The lines at 3 and 4 are newer, but they are the operator's and the server's, so the
    // colleague's at 2 wins.
    QTest::newRow("the last of several") << "regular:v1,c2,m3,s4" << qint64(2);
}

void tst_RoomUtil::newestOtherUserMessage()
{
    QFETCH(QString, room);
    QFETCH(qint64, expectedTime);
    RoomTabPaneFixture f(QStringLiteral("room-util-newest"));
    addRoom(f, 10, room);
    const TextMessage found = RoomUtil::findNewestOtherUserTextMessage(
        f.context.get(), f.model->roomPool->findRoomByRoomId(10)->textMessagePool->textMessageList);
    // An expected time of -1 stands for a null message, whose time is then not compared.
    QCOMPARE(found.m_isNull, expectedTime == -1);
    if (expectedTime != -1)
        QCOMPARE(found.m_createdUtcMillis, expectedTime);
}

TALVORA_TEST_CLASS(tst_RoomUtil)

#include "tst_roomutil.moc"
