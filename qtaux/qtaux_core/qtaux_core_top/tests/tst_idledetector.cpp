/*
 * Checks when IdleDetector turns idle, which reason it reports and how often it announces a
 * change. A test sets the idle time or the screen-saver flag on one shared fake platform, polls
 * the detector once by hand, then reads its state, reason and signal spy. The fake outlasts each
 * test, so its values are put back before every test and data row. The last test alone leaves the
 * polling to the detector's timer.
 */
#include "fakeidletimeplatform.h"

#include "qtaux_core_top/idledetector.h"
#include "qtaux_core_top/screensaverobserver.h"
#include "qtaux_core_top/userinputobserver.h"
#include "qtaux_core_top/usersessionobserver.h"

#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

#include <climits>

// The detector is driven poll by poll (its service slot) against a fake idle
// source; nothing waits for its timer.
class tst_IdleDetector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void reasonNames_data();
    void reasonNames();
    void inactivityNeedsMoreThanTheInterval_data();
    void inactivityNeedsMoreThanTheInterval();
    void inactivityThenScreenSaver();
    void lockRuleAloneNeverIdles();
    void everyRuleOffNeverEmits();
    void observersFollowThePlatform();
    void timerPollsOnItsOwn();

private:
    void setScreenSaver(bool active);
    static void poll(IdleDetector* detector);
    static FakeIdleTimePlatform& fakePlatform();

    // Refers to the function's static object, so values set here are the ones the installed
    // platform reports.
    FakeIdleTimePlatform& m_platform = fakePlatform();
};

FakeIdleTimePlatform& tst_IdleDetector::fakePlatform()
{
    // Outlives the class: the screen-saver observer keeps polling the
    // platform while the suite's later classes run, and must neither reach a
    // destroyed fake nor the real X server (whose absence it would log).
    static FakeIdleTimePlatform platform;
    return platform;
}

void tst_IdleDetector::initTestCase()
{
    // Installed before any test runs, because the observers ask the installed platform for their
    // readings.
    IdleTimePlatform::setInstance(&m_platform);
}

void tst_IdleDetector::cleanupTestCase()
{
    // The fake stays installed after this class, so it is left reporting fresh input and no screen
    // saver.
    m_platform.m_millis = 0;
    setScreenSaver(false);
}

void tst_IdleDetector::init()
{
    // Qt Test runs this before each data row as well, so no row inherits the idle time of the one
    // before.
    m_platform.m_millis = 0;
    setScreenSaver(false);
}

void tst_IdleDetector::setScreenSaver(bool active)
{
    m_platform.m_screenSaverActive = active;
    // The observer is made to look at once; otherwise the new flag would only show after its own
    // next check.
    ScreenSaverObserver::instance()->checkScreenSaverRunning();
}

void tst_IdleDetector::poll(IdleDetector* detector)
{
    // Called by name through the meta-object. Detector and test share a thread, so the slot has
    // finished when this returns and the caller can check the result straight away.
    QVERIFY(QMetaObject::invokeMethod(detector, "service"));
}

void tst_IdleDetector::reasonNames_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0 << "NotIdle";
    QTest::newRow("1") << 1 << "Inactivity";
    QTest::newRow("2") << 2 << "ScreenSaver";
    QTest::newRow("3") << 3 << "SystemLocked";
    // 4 is the first value past the known reasons and must give a null string, not merely an empty
    // one.
    QTest::newRow("outside") << 4 << QString();
}

void tst_IdleDetector::reasonNames()
{
    QFETCH(int, reason);
    QFETCH(QString, name);

    QCOMPARE(IdleDetector::idleReasonName(static_cast<IdleReason>(reason)), name);
    // QCOMPARE treats a null and an empty QString as equal, so nullness needs its own comparison.
    QCOMPARE(IdleDetector::idleReasonName(static_cast<IdleReason>(reason)).isNull(), name.isNull());
}

void tst_IdleDetector::inactivityNeedsMoreThanTheInterval_data()
{
    QTest::addColumn<int>("intervalSec"); // -1: the detector's own default
    QTest::addColumn<qint64>("lastIdleMillis");
    QTest::addColumn<qint64>("firstIdleMillis");

    // The limit itself still counts as active: 900 s is 900000 ms, and only 900001 ms is idle.
    QTest::newRow("default 900 s") << -1 << qint64(900000) << qint64(900001);
    QTest::newRow("15 min from the general options") << 15 * 60 << qint64(900000) << qint64(900001);
    QTest::newRow("0 s") << 0 << qint64(0) << qint64(1);
    // Seconds times 1000 must not overflow 32 bits.
    QTest::newRow("999 min") << 999 * 60 << qint64(59940000) << qint64(59940001);
    // The cast comes before the multiplication, so the test's own product, 2147483647000, is
    // computed in 64 bits.
    QTest::newRow("largest interval") << INT_MAX << qint64(INT_MAX) * 1000 << qint64(INT_MAX) * 1000 + 1;
}

void tst_IdleDetector::inactivityNeedsMoreThanTheInterval()
{
    QFETCH(int, intervalSec);
    QFETCH(qint64, lastIdleMillis);
    QFETCH(qint64, firstIdleMillis);

    IdleDetector detector(nullptr);
    // Leaves the default untouched for the -1 row, while 0 is passed on as a real interval.
    if (intervalSec >= 0)
        detector.setInactiveIntervalSec(intervalSec);
    QSignalSpy spy(&detector, &IdleDetector::idleStateChanged);

    m_platform.m_millis = lastIdleMillis;
    poll(&detector);
    QVERIFY(!detector.isIdle());
    QCOMPARE(detector.idleReasonAsString(), QStringLiteral("NotIdle"));
    QCOMPARE(spy.count(), 0);

    m_platform.m_millis = firstIdleMillis;
    poll(&detector);
    QVERIFY(detector.isIdle());
    QCOMPARE(detector.idleReasonAsString(), QStringLiteral("Inactivity"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);

    // The same reason again is no change.
    poll(&detector);
    QCOMPARE(spy.count(), 1);

    // Zero means input has just arrived. It is not idle even in the 0 s row, since 0 is not more
    // than 0.
    m_platform.m_millis = 0;
    poll(&detector);
    QVERIFY(!detector.isIdle());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

void tst_IdleDetector::inactivityThenScreenSaver()
{
    IdleDetector detector(nullptr);
    detector.setIdleWhenScreensaverIsActive(true);
    QSignalSpy spy(&detector, &IdleDetector::idleStateChanged);

    // Both rules apply now: 900001 ms passes the default 900 s and the screen saver runs.
    // Inactivity is the reason that must be reported.
    m_platform.m_millis = 900001;
    setScreenSaver(true);
    poll(&detector);
    QCOMPARE(detector.idleReasonAsString(), QStringLiteral("Inactivity"));

    // Input resumes while the screen saver still runs: idle for another reason,
    // announced again.
    m_platform.m_millis = 10;
    poll(&detector);
    QCOMPARE(detector.idleReasonAsString(), QStringLiteral("ScreenSaver"));

    setScreenSaver(false);
    poll(&detector);
    QCOMPARE(detector.idleReasonAsString(), QStringLiteral("NotIdle"));

    // Three changes of reason give three signals. The second carries true again, so a receiver can
    // see true twice without a false between them.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
    QCOMPARE(spy.at(2).at(0).toBool(), false);
}

void tst_IdleDetector::lockRuleAloneNeverIdles()
{
    IdleDetector detector(nullptr);
    detector.setIdleWhenInactive(false);
    detector.setIdleWhenSystemIsLocked(true);
    QSignalSpy spy(&detector, &IdleDetector::idleStateChanged);

    // Nearly 28 hours without input, far past the default interval, yet without effect because the
    // inactivity rule is off.
    m_platform.m_millis = 100000000;
    poll(&detector);
    QVERIFY(!UserSessionObserver::instance()->isSessionLocked());
    QVERIFY(!detector.isIdle());
    QCOMPARE(spy.count(), 0);
}

void tst_IdleDetector::everyRuleOffNeverEmits()
{
    IdleDetector detector(nullptr);
    detector.setIdleWhenInactive(false);
    detector.setIdleWhenScreensaverIsActive(false);
    detector.setIdleWhenSystemIsLocked(false);
    // With a zero interval, every idle time above 0 would count if the inactivity rule were still
    // consulted.
    detector.setInactiveIntervalSec(0);
    QSignalSpy spy(&detector, &IdleDetector::idleStateChanged);

    for (const qint64 millis : { qint64(0), qint64(1), qint64(900001), qint64(100000000) }) {
        m_platform.m_millis = millis;
        // Odd idle times switch the screen saver on: off at 0, on at 1 and 900001, off again at
        // 100000000. Both inputs thus vary while no rule may react.
        setScreenSaver(millis % 2 == 1);
        poll(&detector);
        QVERIFY(!detector.isIdle());
    }
    QCOMPARE(spy.count(), 0);
}

void tst_IdleDetector::observersFollowThePlatform()
{
    m_platform.m_millis = 12345;
    QCOMPARE(UserInputObserver::instance()->millisSinceLastUserInputEvent(), qint64(12345));

    ScreenSaverObserver* observer = ScreenSaverObserver::instance();
    QSignalSpy started(observer, &ScreenSaverObserver::screenSaverStarted);
    QSignalSpy stopped(observer, &ScreenSaverObserver::screenSaverStopped);
    setScreenSaver(true);
    // Repeating the same state must not announce a second start, which is why one start is
    // expected below.
    setScreenSaver(true);
    QVERIFY(observer->isScreenSaverRunning());
    setScreenSaver(false);
    QVERIFY(!observer->isScreenSaverRunning());
    QCOMPARE(started.count(), 1);
    QCOMPARE(stopped.count(), 1);
}

void tst_IdleDetector::timerPollsOnItsOwn()
{
    IdleDetector detector(nullptr);
    detector.setInactiveIntervalSec(0);
    // 5 ms is already more than the zero interval, so the first poll by the timer is enough to
    // turn the detector idle.
    m_platform.m_millis = 5;
    QSignalSpy spy(&detector, &IdleDetector::idleStateChanged);
    // Waiting runs the event loop, which the timer needs in order to fire. It ends at the first
    // signal; three poll intervals are only the upper limit.
    QVERIFY(spy.wait(test_time::scaled(IdleDetector::PollIntervalMs * 3)));
    QVERIFY(detector.isIdle());
}

TALVORA_TEST_CLASS(tst_IdleDetector)
#include "tst_idledetector.moc"
