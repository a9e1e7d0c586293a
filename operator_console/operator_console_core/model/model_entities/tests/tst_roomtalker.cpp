/*
 * Checks how a room talker and its details are printed, and how a talker is looked up in a list by
 * session id. Details are an ordered sequence of key and value pairs, and a list may hold the same
 * session id twice, so the tests fix which entry wins. A failed lookup yields a null talker, which
 * callers recognise by its flag.
 */
#include "test_support/testrunner.h"

#include "model_entities/roomtalker.h"
#include "model_entities/roomtalkerdetails.h"
#include "model_entities/roomtalkerlist.h"

#include <QTest>

class tst_RoomTalker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toString_data();
    void toString();
    void detailsKeepDuplicateKeysInOrder();
    void findBySessionId_data();
    void findBySessionId();
};

namespace {

// Two entries, so that the separator between details shows up in the printed text.
RoomTalkerDetails visitorDetails()
{
    RoomTalkerDetails details;
    details.append("Name", "Ann");
    details.append("E-mail", "ann@example.com");
    return details;
}

} // namespace

void tst_RoomTalker::toString_data()
{
    QTest::addColumn<RoomTalker>("talker");
    QTest::addColumn<QString>("expected");

    // Outside any namespace the label keeps the return type of toString().
    QTest::newRow("null") << RoomTalker() << "QString RoomTalker[Null]";
    QTest::newRow("online with details")
        << RoomTalker(42, "Ann", visitorDetails(), true)
        << "QString RoomTalker[m_sessionId=42, m_nickName=Ann, m_talkerDetails=TalkerDetails[Name=Ann, E-mail=ann@example.com], "
           "m_isOnline=true]";
    // Empty details print as an empty pair of brackets, not as Null, and a negative session id is
    // printed as it is.
    QTest::newRow("left, no details") << RoomTalker(-5, "Bob", RoomTalkerDetails(),
        false) << "QString RoomTalker[m_sessionId=-5, m_nickName=Bob, m_talkerDetails=TalkerDetails[], m_isOnline=false]";
}

void tst_RoomTalker::toString()
{
    QFETCH(RoomTalker, talker);
    QFETCH(QString, expected);

    QCOMPARE(talker.toString(), expected);
}

// The details must not become a map: a second "b" is neither merged with the first nor sorted next
// to it, and the size counts it separately.
void tst_RoomTalker::detailsKeepDuplicateKeysInOrder()
{
    RoomTalkerDetails details;
    details.append("b", "1");
    details.append("a", "2");
    details.append("b", "3");
    QCOMPARE(details.size(), 3);
    QCOMPARE(details.toString(), "TalkerDetails[b=1, a=2, b=3]");
}

void tst_RoomTalker::findBySessionId_data()
{
    QTest::addColumn<RoomTalkerList>("talkers");
    QTest::addColumn<qint64>("sessionId");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("nickName");

    // The two entries for session 1 differ in nickname and online flag. The expected "first" is
    // the offline one, so position in the list decides, not who is online.
    const RoomTalkerList twiceTheSameSession {
        RoomTalker(1, "first", RoomTalkerDetails(), false),
        RoomTalker(2, "other", RoomTalkerDetails(), true),
        RoomTalker(1, "second", RoomTalkerDetails(), true),
    };
    QTest::newRow("the first of two entries") << twiceTheSameSession << qint64(1) << true << "first";
    QTest::newRow("single entry") << twiceTheSameSession << qint64(2) << true << "other";
    QTest::newRow("missing") << twiceTheSameSession << qint64(3) << false << "";
    // Looks for 0, the number an unset id would have, to show that an empty list does not produce
    // a match by accident.
    QTest::newRow("empty list") << RoomTalkerList() << qint64(0) << false << "";
}

void tst_RoomTalker::findBySessionId()
{
    QFETCH(RoomTalkerList, talkers);
    QFETCH(qint64, sessionId);
    QFETCH(bool, found);
    QFETCH(QString, nickName);

    const RoomTalker talker = talkers.findBySessionId(sessionId);
    QCOMPARE(!talker.m_isNull, found);
    // For a missing session the row expects an empty nickname; QString comparison treats null and
    // empty as equal, so this also holds for a default talker.
    QCOMPARE(talker.m_nickName, nickName);
    // contains() has to agree with findBySessionId() for each row, or callers that ask first and
    // fetch later would get a null talker.
    QCOMPARE(talkers.contains(sessionId), found);
    if (!found)
        QVERIFY(talker.toString().endsWith("[Null]"));
}

TALVORA_TEST_CLASS(tst_RoomTalker)
#include "tst_roomtalker.moc"
