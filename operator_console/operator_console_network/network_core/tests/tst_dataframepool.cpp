/*
 * Tests the two pools of outgoing data and the set of received ids. DataFramePool keeps frames
 * until they are confirmed, hands out those that are due and repeats them after an interval;
 * DataFrameConfirmationPool gathers confirmations and releases them in batches. Both pools read
 * the time through a function from FakeClock, so a test can step exactly onto a time limit and
 * past it without waiting. Captured log lines show what is reported on delivery and on giving up,
 * and that a password stays out of them.
 */
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "network_core/dataframeconfirmationpool.h"
#include "network_core/dataframepool.h"
#include "network_core/receiveddataframeidset.h"

#include <QTest>

using namespace network_core_impl;

namespace {

// A clock the test moves by hand, starting at a realistic time.
struct FakeClock
{
    qint64 now = Q_INT64_C(1700000000000);

    // The function returned holds a pointer to this object, so a change of now reaches the pool at
    // once. The clock must outlive the pool and stay where it is: the tests declare it before the
    // pool, which is therefore destroyed first.
    NetworkClock clock()
    {
        return [this] { return now; };
    }
};

} // namespace

class tst_DataFramePool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameIsDueAtOnceThenAfterTheResendInterval();
    void resendIntervalCountsFromTheWrite();
    void onlyDueFramesAreSentInPoolOrder();
    void frameIsGivenUpAfterItsFifthSend_data();
    void frameIsGivenUpAfterItsFifthSend();
    void operatorsWordsStayAndExhaustTheSession();
    void confirmedFrameLeavesThePool();
    void clearDropsFramesSilently();
    void confirmationsLeaveInBatchesAfterTheTimeout();
    void forcedTimeoutSendsConfirmationsAtOnce();
    void largeBatchLeavesInPostsInOrder();
    void confirmationAfterAQuietSpellLeavesAtOnce();
    void receivedIdSetRemembersTheLastIds();
};

void tst_DataFramePool::frameIsDueAtOnceThenAfterTheResendInterval()
{
    FakeClock fake;
    DataFramePool pool(fake.clock());
    const DataFrame frame(1, QStringLiteral("PRESENCE 1 3"), false);
    pool.add(frame);

    QVERIFY(pool.isSendRequired());
    QCOMPARE(pool.createNetworkStringList(), QList<QString> { frame.toDataFrameString() });
    // Handing out the strings counts as the send, so the frame is no longer due although nobody
    // has confirmed it.
    QVERIFY(!pool.isSendRequired());
    QVERIFY(pool.createNetworkStringList().isEmpty());

    fake.now += DataFramePool::ResendIntervalMillis;
    // Exactly at the interval the frame still waits; it is due 1 ms later.
    QVERIFY(!pool.isSendRequired());
    fake.now += 1;
    QVERIFY(pool.isSendRequired());
    QCOMPARE(pool.createNetworkStringList(), QList<QString> { frame.toDataFrameString() });
    QVERIFY(!pool.isSendRequired());
}

void tst_DataFramePool::resendIntervalCountsFromTheWrite()
{
    // A post that waited for its connection is written only later: its frame
    // is not sent again a whole interval after the wait began, in a post of
    // its own right behind it, but an interval after the write.
    FakeClock fake;
    DataFramePool pool(fake.clock());
    const DataFrame frame(1, QStringLiteral("PRESENCE 1 3"), false);
    pool.add(frame);
    // The pool fills in the ids of the frames it hands out, and onWritten takes them back once the
    // post is written.
    QList<qint64> ids;
    QCOMPARE(pool.createNetworkStringList(&ids), QList<QString> { frame.toDataFrameString() });
    // Counted from the moment it was handed out, the frame would be due now; onWritten moves the
    // start of the interval to the present.
    fake.now += DataFramePool::ResendIntervalMillis + 1;
    pool.onWritten(ids);
    QVERIFY(!pool.isSendRequired());
    fake.now += DataFramePool::ResendIntervalMillis;
    QVERIFY(!pool.isSendRequired());
    fake.now += 1;
    QCOMPARE(pool.createNetworkStringList(), QList<QString> { frame.toDataFrameString() });
}

void tst_DataFramePool::onlyDueFramesAreSentInPoolOrder()
{
    FakeClock fake;
    DataFramePool pool(fake.clock());
    const DataFrame a(1, QStringLiteral("TYPING 1 42 1"), false);
    const DataFrame b(2, QStringLiteral("TYPING 2 42 0"), false);
    const DataFrame c(3, QStringLiteral("OPLOGOUT 3"), false);

    pool.add(a);
    QCOMPARE(pool.createNetworkStringList(), QList<QString> { a.toDataFrameString() });
    // Frame a goes out at 0 ms, b and c at 5000. At 10001 only a is due, as b and c have waited
    // 5001 ms; at 15001 b and c have waited 10001 ms and a only 5000. The steps need a resend
    // interval from 5001 to 10000 ms.
    fake.now += 5000;
    pool.add(b);
    pool.add(c);
    QCOMPARE(pool.createNetworkStringList(), (QList<QString> { b.toDataFrameString(), c.toDataFrameString() }));
    fake.now += 5001;
    QCOMPARE(pool.createNetworkStringList(), QList<QString> { a.toDataFrameString() });
    fake.now += 5000;
    QCOMPARE(pool.createNetworkStringList(), (QList<QString> { b.toDataFrameString(), c.toDataFrameString() }));
}

void tst_DataFramePool::frameIsGivenUpAfterItsFifthSend_data()
{
    QTest::addColumn<bool>("checkWithIsSendRequired");

    QTest::newRow("isSendRequired") << true;
    QTest::newRow("createNetworkStringList") << false;
}

// Giving up happens inside the calls that look for due frames, so the test runs once through each
// of them: either one alone must drop the frame and log it.
void tst_DataFramePool::frameIsGivenUpAfterItsFifthSend()
{
    QFETCH(bool, checkWithIsSendRequired);

    FakeClock fake;
    DataFramePool pool(fake.clock());
    const QString password = QStringLiteral("hunter2");
    // The login command carries the password in its text, so the warning about this frame is also
    // a test of the masking.
    pool.add(DataFrame(7, "OPLOGIN 5 acme john " + password + " 1", false));

    LogCapture log;
    for (int send = 1; send <= DataFramePool::MaxSendCount; ++send) {
        QVERIFY2(pool.isSendRequired(), qPrintable(QString::number(send)));
        QCOMPARE(pool.createNetworkStringList().size(), 1);
        fake.now += DataFramePool::ResendIntervalMillis + 1;
    }
    // The fifth send still gets its full interval to be confirmed.
    fake.now -= 1;
    // The clock is back exactly at the end of the interval: the frame is not due again, but it is
    // not given up either.
    QVERIFY(!pool.isSendRequired());
    QCOMPARE(pool.count(), 1);
    QVERIFY(log.texts(QtWarningMsg).isEmpty());

    fake.now += 1;
    if (checkWithIsSendRequired)
        QVERIFY(!pool.isSendRequired());
    else
        QVERIFY(pool.createNetworkStringList().isEmpty());
    QCOMPARE(pool.count(), 0);

    const QStringList warnings = log.texts(QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith("NETWORK_ERROR: Fail to deliver data frame: DataFrame[m_dataFrameId=7, "),
        qPrintable(warnings.first()));
    QVERIFY(warnings.first().endsWith(" ******]"));
    // The password must be missing from the whole captured log, not just from the warning.
    QVERIFY(!log.anyLineContains(password));
}

// A frame with the operator's own message is treated differently from a typing notice: after the
// last send it is kept, and hasExhaustedKeptFrame reports it.
void tst_DataFramePool::operatorsWordsStayAndExhaustTheSession()
{
    FakeClock fake;
    DataFramePool pool(fake.clock());
    pool.add(DataFrame(7, QStringLiteral("MESSAGE 5 42 1700000000000 .2.Hi"), false));
    pool.add(DataFrame(8, QStringLiteral("TYPING 6 42 1"), false));
    LogCapture log;
    for (int send = 1; send <= DataFramePool::MaxSendCount; ++send) {
        // The report must not come early: it stays false up to the fifth send, and both frames go
        // out each time.
        QVERIFY(!pool.hasExhaustedKeptFrame());
        QCOMPARE(pool.createNetworkStringList().size(), 2);
        fake.now += DataFramePool::ResendIntervalMillis + 1;
    }
    // The typing notice is given up as ever; the message stays, and the
    // connection learns that its session carries it no further.
    QVERIFY(pool.hasExhaustedKeptFrame());
    // The kept message remains due, whereas for a frame that is given up this call returns false.
    QVERIFY(pool.isSendRequired());
    QCOMPARE(pool.count(), 1);
    QCOMPARE(pool.dataFrames().first().dataFrameId(), 7);
    QCOMPARE(log.texts(QtWarningMsg).size(), 1);
    // A confirmation that arrives late still removes the message, and with it the reason for the
    // report.
    pool.deleteDataFrameByDataFrameId(7);
    QVERIFY(!pool.hasExhaustedKeptFrame());
}

void tst_DataFramePool::confirmedFrameLeavesThePool()
{
    FakeClock fake;
    DataFramePool pool(fake.clock());
    const DataFrame a(1, QStringLiteral("JOIN_CHAT 1 42"), false);
    const DataFrame b(2, QStringLiteral("JOIN_CHAT 2 43"), false);
    pool.add(a);
    pool.add(b);
    pool.createNetworkStringList();

    LogCapture log;
    pool.deleteDataFrameByDataFrameId(1);
    // An id that is not in the pool is ignored without a log line, so only one debug line is
    // expected below.
    pool.deleteDataFrameByDataFrameId(99);
    QCOMPARE(pool.count(), 1);
    const QStringList debugLines = log.texts(QtDebugMsg);
    QCOMPARE(debugLines.size(), 1);
    QVERIFY2(debugLines.first().startsWith("Delivered: DataFrame[m_dataFrameId=1, "), qPrintable(debugLines.first()));

    fake.now += DataFramePool::ResendIntervalMillis + 1;
    QCOMPARE(pool.createNetworkStringList(), QList<QString> { b.toDataFrameString() });
}

void tst_DataFramePool::clearDropsFramesSilently()
{
    FakeClock fake;
    DataFramePool pool(fake.clock());
    pool.add(DataFrame(1, QStringLiteral("VISMON 1 1"), false));
    // The capture starts after the add, so the count of 0 speaks for clear() and the check after
    // it: dropped frames are logged neither as delivered nor as failed.
    LogCapture log;
    pool.clear();
    QCOMPARE(pool.count(), 0);
    QVERIFY(!pool.isSendRequired());
    QCOMPARE(log.all().size(), 0);
}

void tst_DataFramePool::confirmationsLeaveInBatchesAfterTheTimeout()
{
    FakeClock fake;
    DataFrameConfirmationPool pool(fake.clock());
    pool.put(7);
    QVERIFY(!pool.isSendRequired());
    // The second confirmation arrives 1 ms before the time-out and leaves together with the first:
    // a later put does not start the wait again.
    fake.now += DataFrameConfirmationPool::SendTimeoutMillis - 1;
    pool.put(8);
    QVERIFY(!pool.isSendRequired());
    fake.now += 1;
    // The batch is due exactly at the time-out, while a frame in DataFramePool needs 1 ms more
    // than its interval.
    QVERIFY(pool.isSendRequired());
    // The first entry is compared with literal text, so a change in the form of a confirmation
    // fails here.
    QCOMPARE(pool.takeNetworkStringList(), (QList<QString> { "7 OK 1671781", DataFrameConfirmation(8).toNetworkString() }));
    QCOMPARE(pool.count(), 0);
    QVERIFY(!pool.isSendRequired());

    // The next batch waits a full time-out from the flush.
    pool.put(9);
    fake.now += DataFrameConfirmationPool::SendTimeoutMillis - 1;
    QVERIFY(!pool.isSendRequired());
    fake.now += 1;
    QVERIFY(pool.isSendRequired());
}

void tst_DataFramePool::forcedTimeoutSendsConfirmationsAtOnce()
{
    FakeClock fake;
    DataFrameConfirmationPool pool(fake.clock());
    pool.put(7);
    fake.now += 1000;
    pool.put(8);
    QVERIFY(!pool.isSendRequired());
    pool.forseSendTimeout();
    QVERIFY(pool.isSendRequired());
    QCOMPARE(pool.takeNetworkStringList().size(), 2);

    // clear() restarts the time-out as a flush does.
    pool.put(9);
    // clear() must also undo the forced time-out, or confirmation 10 would be due at once.
    pool.forseSendTimeout();
    pool.clear();
    pool.put(10);
    QVERIFY(!pool.isSendRequired());
}

void tst_DataFramePool::largeBatchLeavesInPostsInOrder()
{
    FakeClock fake;
    DataFrameConfirmationPool pool(fake.clock());
    // Two full posts and a remainder of 3, so the last take is a partial one.
    const qsizetype total = 2 * DataFrameConfirmationPool::MaxPerPost + 3;
    for (qsizetype id = 1; id <= total; ++id)
        pool.put(id);
    pool.forseSendTimeout();

    // Each take is a post of its own; the rest stay due, with no new wait.
    QList<QString> sent;
    QList<qsizetype> postSizes;
    // The loop relies on a partial take leaving the pool due; if each take began a new wait, it
    // would end after the first post.
    while (pool.isSendRequired()) {
        const QList<QString> post = pool.takeNetworkStringList();
        postSizes.append(post.size());
        sent.append(post);
    }
    QCOMPARE(postSizes, (QList<qsizetype> { DataFrameConfirmationPool::MaxPerPost, DataFrameConfirmationPool::MaxPerPost, 3 }));
    QCOMPARE(sent.size(), total);
    for (qsizetype id = 1; id <= total; ++id)
        QCOMPARE(sent.at(id - 1), DataFrameConfirmation(id).toNetworkString());

    // Once the pool is empty the next batch waits a full time-out.
    pool.put(total + 1);
    // The take that emptied the pool began a new wait, so this confirmation is not due although
    // the earlier time-out was forced.
    QVERIFY(!pool.isSendRequired());
    fake.now += DataFrameConfirmationPool::SendTimeoutMillis;
    QVERIFY(pool.isSendRequired());
}

void tst_DataFramePool::confirmationAfterAQuietSpellLeavesAtOnce()
{
    FakeClock fake;
    DataFrameConfirmationPool pool(fake.clock());
    // The time-out runs even while the pool is empty, here from its creation, and not from the
    // first put. After 60000 ms it has passed, so a single confirmation leaves without delay.
    fake.now += 60000;
    QVERIFY(!pool.isSendRequired()); // nothing to send
    pool.put(7);
    QVERIFY(pool.isSendRequired());
}

void tst_DataFramePool::receivedIdSetRemembersTheLastIds()
{
    ReceivedDataFrameIdSet set;
    QVERIFY(set.contains(0)); // unused slots hold 0
    QVERIFY(!set.contains(1));

    const qint64 firstId = Q_INT64_C(1700000000001);
    // Adding as many ids as there are slots replaces every 0 and still keeps the first id.
    for (qint64 i = 0; i < ReceivedDataFrameIdSet::Capacity; ++i)
        set.add(firstId + i);
    QVERIFY(set.contains(firstId));
    QVERIFY(!set.contains(0));

    // One id more than fits pushes out the oldest one and no other.
    set.add(firstId + ReceivedDataFrameIdSet::Capacity);
    QVERIFY(!set.contains(firstId));
    QVERIFY(set.contains(firstId + 1));
    QVERIFY(set.contains(firstId + ReceivedDataFrameIdSet::Capacity));

    // After clear() the slots hold 0 again, so 0 counts as contained, as in a new set.
    set.clear();
    QVERIFY(!set.contains(firstId + 1));
    QVERIFY(set.contains(0));
}

TALVORA_TEST_CLASS(tst_DataFramePool)
#include "tst_dataframepool.moc"
