/*
 * Tests timers that share one context per thread and fire on its common ticks. A started timer
 * sits in the context's GreenTimerMap under its due time until a tick takes it out and fires it;
 * among equal due times the last one started comes first. Most tests run the real event loop and
 * therefore check time windows, while the order inside the map is tested directly with made-up
 * keys. Tests that rely on the order within one pass start their timers through
 * startInSameMillisecond().
 */
#include "qtaux_core_middle/greentimer.h"
#include "qtaux_core_middle/greentimercontext.h"
#include "qtaux_core_middle/greentimermap.h"

#include "test_support/testrunner.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using green_timer_impl::GreenTimerContext;
using green_timer_impl::GreenTimerMap;

namespace {

// Starts both timers within one millisecond of the clock the context reads,
// so that their due times are equal.
bool startInSameMillisecond(GreenTimer* first, GreenTimer* second)
{
    // The number of attempts is bounded, so a very slow machine gives a failed test and not an
    // endless loop. Each new attempt starts both timers again.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        first->start();
        second->start();
        // The same reading before and after means that no millisecond boundary fell between the
        // two starts.
        if (QDateTime::currentMSecsSinceEpoch() == before)
            return true;
    }
    return false;
}

class Receiver : public QObject
{
    Q_OBJECT

public:
    void onTimeout() { ++m_calls; }
    int m_calls = 0;
};

} // namespace

class tst_GreenTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleShotFiresOnceWithinWindow_data();
    void singleShotFiresOnceWithinWindow();
    void repeatingTimerKeepsFiring();
    void mapOrdersByDueThenNewestFirst();
    void sameMillisecondTimersFireOnOneTickLastStartedFirst();
    void deletedScheduledTimerNeverFires();
    void timerDeletedByAnotherInSamePassIsSkipped();
    void singleShotHelperCallsMemberOnceAndCleansUp();
};

void tst_GreenTimer::singleShotFiresOnceWithinWindow_data()
{
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<qint64>("earliest");
    QTest::addColumn<qint64>("latest");

    // Due 25 ms early, fired on the first 50 ms tick after that; the upper
    // bound leaves one tick of lateness for a loaded machine.
    QTest::newRow("100 ms") << Q_INT64_C(100) << Q_INT64_C(74) << Q_INT64_C(175);
    // The next tick is at most 50 ms away, and one tick of lateness makes 100.
    QTest::newRow("0 ms fires on the next tick") << Q_INT64_C(0) << Q_INT64_C(0) << Q_INT64_C(100);
}

void tst_GreenTimer::singleShotFiresOnceWithinWindow()
{
    QFETCH(qint64, interval);
    QFETCH(qint64, earliest);
    QFETCH(qint64, latest);

    GreenTimer timer;
    timer.setInterval(interval);
    timer.setSingleShot(true);
    qint64 firedAfter = -1;
    int fires = 0;
    QElapsedTimer clock;
    connect(&timer, &GreenTimer::timeout, this, [&] {
        // Only the first firing is timed; later ones still raise the count, which the last check
        // needs.
        if (fires++ == 0)
            firedAfter = clock.elapsed();
    });
    clock.start();
    timer.start();

    QTRY_COMPARE_WITH_TIMEOUT(fires, 1, 1000);
    // For 100 ms: due at 75, fired by 125 at the latest, and 175 with one late tick. The lower
    // bound of 74 leaves one millisecond of tolerance.
    QVERIFY2(firedAfter >= earliest && firedAfter <= latest, qPrintable(QString::number(firedAfter)));
    // Keeps the event loop running for longer than another interval, 250 ms for the 100 ms row, so
    // that an unwanted second firing would be counted.
    QTest::qWait(int(interval) + 150);
    QCOMPARE(fires, 1);
}

void tst_GreenTimer::repeatingTimerKeepsFiring()
{
    GreenTimer timer;
    timer.setInterval(100);
    QSignalSpy spy(&timer, &GreenTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    timer.start();

    // Returns as soon as the fourth firing is seen, so the clock read next is close to its time;
    // the window below works out at 300 to 700 ms.
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 4, 2000);
    // Each firing reschedules from its own tick, so four firings take about
    // four intervals, each within half a tick either way plus lateness.
    QVERIFY2(clock.elapsed() >= 4 * 75 && clock.elapsed() <= 4 * 175, qPrintable(QString::number(clock.elapsed())));
}

void tst_GreenTimer::mapOrdersByDueThenNewestFirst()
{
    // These timers are never started and serve only as entries of a local map, apart from the
    // thread's context.
    GreenTimer a, b, c, d;
    GreenTimerMap map;
    map.reinsert(10, &a);
    map.reinsert(10, &b);
    map.reinsert(5, &c);
    map.reinsert(30, &d);
    map.reinsert(20, &d); // moves, does not duplicate
    QCOMPARE(map.size(), 4);

    // The bound is exclusive: c at 5 is taken, a and b at 10 stay.
    QCOMPARE(map.takeByKeyLessThan(10), QList<GreenTimer*>({ &c }));
    QCOMPARE(map.takeByKeyLessThan(20), QList<GreenTimer*>({ &b, &a })); // due 20 is not strictly below 20
    QVERIFY(map.contains(&d));
    map.remove(&d);
    // Removing a timer that is no longer in the map must change nothing.
    map.remove(&d);
    QCOMPARE(map.size(), 0);
    QVERIFY(map.takeByKeyLessThan(1000).isEmpty());
}

void tst_GreenTimer::sameMillisecondTimersFireOnOneTickLastStartedFirst()
{
    GreenTimer first;
    GreenTimer second;
    first.setInterval(100);
    second.setInterval(100);
    first.setSingleShot(true);
    second.setSingleShot(true);

    QStringList order;
    bool secondAlreadyTakenWhenFirstFired = false;
    connect(&first, &GreenTimer::timeout, this, [&] {
        order << QStringLiteral("first");
        // Still scheduled here would mean a later tick.
        secondAlreadyTakenWhenFirstFired = !GreenTimerContext::instanceForCurrentThread()->timerMap().contains(&second);
    });
    connect(&second, &GreenTimer::timeout, this, [&] { order << QStringLiteral("second"); });

    QVERIFY(startInSameMillisecond(&first, &second));
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 1000);
    // Started as first, second; with equal due times they fire in reverse.
    QCOMPARE(order, QStringList({ "second", "first" }));
    QVERIFY(secondAlreadyTakenWhenFirstFired);
}

void tst_GreenTimer::deletedScheduledTimerNeverFires()
{
    int fires = 0;
    auto timer = std::make_unique<GreenTimer>();
    timer->setInterval(50);
    connect(timer.get(), &GreenTimer::timeout, this, [&] { ++fires; });
    timer->start();
    // Kept only as a key to look up once the timer is gone; the test never dereferences it.
    const GreenTimer* address = timer.get();
    // Makes sure the timer was scheduled at all, otherwise its absence later would prove nothing.
    QVERIFY(GreenTimerContext::instanceForCurrentThread()->timerMap().contains(address));

    timer.reset();
    QVERIFY(!GreenTimerContext::instanceForCurrentThread()->timerMap().contains(address));
    // Four intervals of 50 ms, enough for an entry left behind to fire.
    QTest::qWait(200);
    QCOMPARE(fires, 0);
}

void tst_GreenTimer::timerDeletedByAnotherInSamePassIsSkipped()
{
    auto* victim = new GreenTimer(this);
    GreenTimer killer;
    victim->setInterval(0);
    killer.setInterval(0);
    int victimFires = 0;
    int killerFires = 0;
    connect(victim, &GreenTimer::timeout, this, [&] { ++victimFires; });
    // The killer repeats, so its slot can run again after the deletion. The guard is null by then,
    // and deleting a null pointer does nothing.
    QPointer<GreenTimer> guard(victim);
    connect(&killer, &GreenTimer::timeout, this, [&] {
        ++killerFires;
        delete guard.data();
    });

    // Started last, the killer comes first in the pass.
    QVERIFY(startInSameMillisecond(victim, &killer));
    QTRY_VERIFY_WITH_TIMEOUT(killerFires > 0, 1000);
    QVERIFY(guard.isNull());
    // The victim was due in the same pass, so the pass must notice that it has gone before firing
    // it.
    QCOMPARE(victimFires, 0);
}

void tst_GreenTimer::singleShotHelperCallsMemberOnceAndCleansUp()
{
    Receiver receiver;
    GreenTimer::singleShot(0, &receiver, &Receiver::onTimeout);
    // The helper's timer is a child of the receiver, which ties its life to the receiver's and
    // lets the test find it.
    QCOMPARE(receiver.findChildren<GreenTimer*>().size(), 1);

    QTRY_COMPARE_WITH_TIMEOUT(receiver.m_calls, 1, 1000);
    // Waited for separately, as the timer may outlive the call to the member for a moment.
    QTRY_VERIFY_WITH_TIMEOUT(receiver.findChildren<GreenTimer*>().isEmpty(), 1000);
    // Spans two more 50 ms ticks, on which a timer that kept repeating would call again.
    QTest::qWait(120);
    QCOMPARE(receiver.m_calls, 1);
}

TALVORA_TEST_CLASS(tst_GreenTimer)
#include "tst_greentimer.moc"
