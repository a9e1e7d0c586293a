/*
 * Checks how the operator pool turns a full report of operators into its own state, one pool event
 * and lines in the display event list. Each table row gives the operators held before and those in
 * the report; the test sends both through reportOperators and compares what was created, deleted
 * and changed. Further cases cover clear, the look-ups after session ids have changed, and the
 * list operations subtract and intersect.
 */
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"
#include "modelfixtures.h"

#include "model_core/displayeventlist.h"
#include "qtaux_core_base/outsidetext.h"

#include <QTest>

using namespace model_fixtures;
using T = ModelEventType;
using S = OperatorPresenceStatus;

class tst_OperatorPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void report_data();
    void report();
    void clearTakesEveryOnlineOperatorOffline();
    void lookUpsFollowChangedSessionIds();
    void subtractAndIntersectKeepTheOrderOfTheFirstList();
};

namespace {

// The event list's line: the nickname isolated from the sentence.
QString nowText(const char* nickname, const char* status)
{
    // Passing both texts to one arg() call fills the two places at once, so a "%2" inside a
    // nickname is not taken for a placeholder.
    return QStringLiteral("Operator %1 is now %2").arg(OutsideText::isolated(QString::fromUtf8(nickname)), QString::fromUtf8(status));
}

// Returns the texts from index from onwards. Callers pass the list's size taken before the step
// under test, which keeps the lines of the setup out; if nothing was added, the result is empty.
QStringList displayTexts(const Model& model, qsizetype from)
{
    QStringList texts;
    const QList<DisplayEvent>& events = model.displayEventList->displayEvents;
    for (qsizetype i = from; i < events.size(); ++i)
        texts.append(events.at(i).m_text);
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(QList<Operator>)

void tst_OperatorPool::report_data()
{
    QTest::addColumn<QList<Operator>>("before");
    QTest::addColumn<QList<Operator>>("report");
    QTest::addColumn<QList<qint64>>("created");
    QTest::addColumn<QList<qint64>>("deleted");
    QTest::addColumn<QList<qint64>>("changed");
    QTest::addColumn<QStringList>("displayTexts");

    const Operator ann = anOperator(1, "Ann", S::Online);
    const Operator bob = anOperator(2, "Bob", S::Away);
    const Operator cid = anOperator(3, "Cid", S::Offline);

    // Even a report without any difference is answered with a pool event, whose three lists are
    // then empty.
    QTest::newRow("identical report") << QList { ann, bob } << QList { ann, bob } << QList<qint64> {} << QList<qint64> {}
                                      << QList<qint64> {} << QStringList {};
    // Bob is simply missing from the report. As he was not offline before, his departure is shown
    // as going offline.
    QTest::newRow("an away operator leaves") << QList { ann, bob } << QList { ann } << QList<qint64> {} << QList<qint64> { 2 }
                                             << QList<qint64> {} << QStringList { nowText("Bob", "Offline") };
    // Cid was offline already, so his removal is in the pool event but gives no line.
    QTest::newRow("an offline operator leaves silently")
        << QList { ann, cid } << QList { ann } << QList<qint64> {} << QList<qint64> { 3 } << QList<qint64> {} << QStringList {};
    // Newly created operators get no line, whether Away like Bob or Online like Dee.
    QTest::newRow("a new online operator") << QList { ann } << QList { ann, bob, anOperator(4, "Dee", S::Online) } << QList<qint64> { 2, 4 }
                                           << QList<qint64> {} << QList<qint64> {} << QStringList {};
    // The line must use the new nickname together with the new status. The report also swaps the
    // two operators, which must not make Bob count as changed.
    Operator renamedAway = ann;
    renamedAway.m_nickName = "Annie";
    renamedAway.m_presenceStatus = S::Away;
    QTest::newRow("nickname and status change") << QList { ann, bob } << QList { bob, renamedAway } << QList<qint64> {} << QList<qint64> {}
                                                << QList<qint64> { 1 } << QStringList { nowText("Annie", "Away") };
    // A different room count makes the operator a changed one, while lines depend on the presence
    // status.
    Operator moreRooms = bob;
    moreRooms.m_roomCount = 3;
    QTest::newRow("a change without a status change")
        << QList { ann, bob } << QList { ann, moreRooms } << QList<qint64> {} << QList<qint64> {} << QList<qint64> { 2 } << QStringList {};
}

void tst_OperatorPool::report()
{
    QFETCH(QList<Operator>, before);
    QFETCH(QList<Operator>, report);
    QFETCH(QList<qint64>, created);
    QFETCH(QList<qint64>, deleted);
    QFETCH(QList<qint64>, changed);
    QFETCH(QStringList, displayTexts);
    Model model(nullptr);
    reportOperators(model.operatorPool, before);
    // The first report may have written lines too, so the comparison starts behind them.
    const qsizetype displayEventsBefore = model.displayEventList->displayEvents.size();
    // Remembers which object stood for each number, to tell later whether kept operators are still
    // the same objects.
    QHash<qint64, Operator*> poolBefore;
    for (Operator* held : model.operatorPool->operators)
        poolBefore.insert(held->m_operatorNumber, held);
    ModelEventRecorder recorder(&model);

    reportOperators(model.operatorPool, report);

    // The leading :: is needed because the fetched variable displayTexts hides the function of
    // that name.
    QCOMPARE(::displayTexts(model, displayEventsBefore), displayTexts);
    // Each line is announced by an event of its own, followed by a single pool event, which is
    // therefore the last one recorded.
    QCOMPARE(recorder.count(), displayTexts.size() + 1);
    const auto& event = recorder.at<OperatorPoolUpdatedModelEvent>(recorder.count() - 1);
    QCOMPARE(event.type(), T::OperatorPoolUpdatedModelEvent);
    QCOMPARE(event.m_createdOperatorNumbers, created);
    QCOMPARE(event.m_deletedOperatorNumbers, deleted);
    QList<qint64> changedNumbers;
    // The event carries the replaced state, not the new one: for the renamed operator it holds
    // Ann, Online, while the pool already has Annie, Away.
    for (const Operator& old : event.m_oldUpdatedOperators) {
        changedNumbers.append(old.m_operatorNumber);
        // The old state, as it was before the report.
        QVERIFY(before.contains(old));
    }
    QCOMPARE(changedNumbers, changed);
    // The pool holds the reported operators, the kept ones at their old place.
    QCOMPARE(model.operatorPool->operators.size(), report.size());
    // With equal sizes, finding each reported number also shows that nothing else is left in the
    // pool.
    for (const Operator& reported : report) {
        const Operator* held = model.operatorPool->findOperatorByOperatorNumber(reported.m_operatorNumber);
        QVERIFY(held != nullptr);
        QVERIFY(*held == reported);
    }
    // An operator that stays is updated in place, so pointers to it remain valid across a report.
    // The old pointers of deleted operators are left out of this check.
    for (auto it = poolBefore.cbegin(); it != poolBefore.cend(); ++it) {
        if (!deleted.contains(it.key()))
            QCOMPARE(model.operatorPool->findOperatorByOperatorNumber(it.key()), it.value());
    }
}

void tst_OperatorPool::clearTakesEveryOnlineOperatorOffline()
{
    Model model(nullptr);
    reportOperators(
        model.operatorPool, { anOperator(1, "Ann", S::Online), anOperator(2, "Bob", S::Online), anOperator(3, "Cid", S::Online) });
    const qsizetype displayEventsBefore = model.displayEventList->displayEvents.size();
    ModelEventRecorder recorder(&model);

    model.operatorPool->clear();

    QCOMPARE(displayTexts(model, displayEventsBefore),
        (QStringList { nowText("Ann", "Offline"), nowText("Bob", "Offline"), nowText("Cid", "Offline") }));
    // The three lines are announced before the pool event, so index 3 below is the pool event.
    QCOMPARE(recorder.names(),
        ModelEventRecorder::names({ T::DisplayEventListUpdatedModelEvent, T::DisplayEventListUpdatedModelEvent,
            T::DisplayEventListUpdatedModelEvent, T::OperatorPoolUpdatedModelEvent }));
    QCOMPARE(recorder.at<OperatorPoolUpdatedModelEvent>(3).m_deletedOperatorNumbers, (QList<qint64> { 1, 2, 3 }));
    QVERIFY(model.operatorPool->operators.isEmpty());
    QCOMPARE(model.operatorPool->countOperatorsBy(S::Online), 0);
}

void tst_OperatorPool::lookUpsFollowChangedSessionIds()
{
    Model model(nullptr);
    reportOperators(model.operatorPool, { anOperator(1, "Ann", S::Online, 100), anOperator(2, "Bob", S::Online, 200) });
    QCOMPARE(model.operatorPool->findOperatorByOperatorSessionId(100)->m_nickName, "Ann");

    // Ann keeps her number but moves from session 100 to 101, while Bob keeps his session and
    // changes status. The look-up by session id and the count by status both have to follow.
    reportOperators(model.operatorPool, { anOperator(1, "Ann", S::Online, 101), anOperator(2, "Bob", S::Away, 200) });

    // The old session id must stop leading to Ann, or a look-up would find her under both.
    QVERIFY(model.operatorPool->findOperatorByOperatorSessionId(100) == nullptr);
    QCOMPARE(model.operatorPool->findOperatorByOperatorSessionId(101)->m_operatorNumber, 1);
    QCOMPARE(model.operatorPool->countOperatorsBy(S::Online), 1);
    QCOMPARE(model.operatorPool->countOperatorsBy(S::Away), 1);

    model.operatorPool->deleteOperator(1);
    QVERIFY(model.operatorPool->findOperatorByOperatorNumber(1) == nullptr);
    QVERIFY(model.operatorPool->findOperatorByOperatorSessionId(101) == nullptr);
    // An unknown number is ignored; Bob remains as the one operator.
    model.operatorPool->deleteOperator(99);
    QCOMPARE(model.operatorPool->operators.size(), 1);
}

void tst_OperatorPool::subtractAndIntersectKeepTheOrderOfTheFirstList()
{
    // The numbers 3, 1, 2 are deliberately unsorted, so that a result in sorted order or in the
    // order of the second list would show up.
    Operator a = anOperator(3, "A", S::Online);
    Operator b = anOperator(1, "B", S::Online);
    Operator c = anOperator(2, "C", S::Online);
    Operator d = anOperator(4, "D", S::Online);
    const QList<Operator*> first { &a, &b, &c };
    const QList<Operator*> second { &d, &c, &a };

    QCOMPARE(OperatorPool::subtract(first, second), QList<qint64> { 1 });
    // A and C are in both lists. The first list has them as 3, 2, whereas the second list's order
    // would give 2, 3.
    QCOMPARE(OperatorPool::intersect(first, second), (QList<qint64> { 3, 2 }));
    QCOMPARE(OperatorPool::subtract(second, first), QList<qint64> { 4 });
}

TALVORA_TEST_CLASS(tst_OperatorPool)

#include "tst_operatorpool.moc"
