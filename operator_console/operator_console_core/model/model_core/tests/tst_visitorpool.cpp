/*
 * Checks the rules by which the visitor pool takes in, updates and drops visitors, and the events
 * it raises for them. While monitoring is off, only visitors who are in a room are accepted;
 * switching it off drops the others, at once or after a delay. Time comes from a replaceable
 * function, so expiry and update times are tested without waiting, whereas the switch-off delay
 * uses a real QTimer and needs the event loop. Further tests cover the loading progress and the
 * count of visitors on the site. Some tests set or read the pool's fields directly to reach states
 * that its methods would not leave behind.
 */
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"
#include "modelfixtures.h"

#include <QDateTime>
#include <QTest>
#include <QTimer>

using namespace model_fixtures;
using T = ModelEventType;

class tst_VisitorPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void updatesWhileMonitoringIsOff_data();
    void updatesWhileMonitoringIsOff();
    void anUpdateAnnouncesTheVisitorAsItWas();
    void aNewVisitorWithoutPagesIsNotAdded();
    void pageUpdates();
    void silentVisitorsExpireTogether();
    void switchOffIsScheduledOnce();
    void switchOffHappensAfterTheDelay();
    void switchingOffDropsVisitorsWithoutARoom();
    void loading();
    void loadingProgressPercent_data();
    void loadingProgressPercent();
    void onSiteVisitors();
    void onSiteCountFollowsTheVisitors();
};

namespace {

// In milliseconds, the unit of the pool's times. Tests write later moments as offsets from it,
// which keeps the limits exact.
constexpr qint64 Now = 1'700'000'000'000;

/// A model with room 1 holding visitor 6; the pool's clock stands still at Now.
void setUp(Model* model)
{
    model->visitorPool->setNowFunction([] { return Now; });
    addRoom(model, 1);
    // The relation is stored before the pool holds visitor 6, and it is what admits that visitor
    // while monitoring is off.
    model->visitorToRoomRelations->update({ { 6, 1 } });
}

} // namespace

// Both visitors are unknown to the pool; they differ only in that setUp() placed 6 in room 1.
void tst_VisitorPool::updatesWhileMonitoringIsOff_data()
{
    QTest::addColumn<qint64>("visitorId");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("a visitor in no room") << qint64(5) << false;
    QTest::newRow("a visitor in a room") << qint64(6) << true;
}

void tst_VisitorPool::updatesWhileMonitoringIsOff()
{
    QFETCH(qint64, visitorId);
    QFETCH(bool, accepted);
    Model model(nullptr);
    setUp(&model);
    ModelEventRecorder recorder(&model);
    LogCapture log;

    model.visitorPool->addOrUpdateVisitor(snapshot(visitorId));

    // The time is stamped for a refused snapshot as well, unlike for a refused page update, which
    // leaves it alone.
    QCOMPARE(model.visitorPool->m_lastVisitorUpdateMillis, Now);
    QCOMPARE(model.visitorPool->contains(visitorId), accepted);
    if (accepted) {
        QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::VisitorPoolUpdatedModelEvent }));
        QCOMPARE(recorder.at<VisitorPoolUpdatedModelEvent>(0).m_createdVisitorIds, QList<qint64> { visitorId });
        QCOMPARE(log.count(), 0);
    } else {
        QCOMPARE(recorder.count(), 0);
        // The refused update is dropped with a warning and not queued for the time when monitoring
        // comes on.
        QCOMPARE(log.texts(QtWarningMsg), QStringList { "Visitor without Room update while visitor monitoring is off." });
    }
}

// The event carries a copy of the visitor from before the update, while the pool already holds the
// new state, so a listener can compare the two.
void tst_VisitorPool::anUpdateAnnouncesTheVisitorAsItWas()
{
    Model model(nullptr);
    setUp(&model);
    model.visitorPool->setVisitorMonitoringOn();
    model.visitorPool->addOrUpdateVisitor(snapshot(5, 1, 1));
    ModelEventRecorder recorder(&model);

    VisitorSnapshot later = snapshot(5, 1, 2);
    later.m_ipAddress = "198.51.100.7";
    model.visitorPool->addOrUpdateVisitor(later);

    QCOMPARE(recorder.count(), 1);
    const auto& event = recorder.at<VisitorPoolUpdatedModelEvent>(0);
    QVERIFY(event.m_createdVisitorIds.isEmpty());
    QVERIFY(event.m_deletedVisitors.isEmpty());
    QCOMPARE(event.m_oldUpdatedVisitors.size(), 1);
    // The old address and the single old page show that the copy was taken before the snapshot was
    // applied.
    QCOMPARE(event.m_oldUpdatedVisitors.first().m_ipAddress, "192.0.2.1");
    QCOMPARE(event.m_oldUpdatedVisitors.first().m_pages.m_pages.size(), 1);
    const Visitor* visitor = model.visitorPool->findVisitorByVisitorId(5);
    QCOMPARE(visitor->m_ipAddress, "198.51.100.7");
    // The second snapshot extends the page list from one page to two.
    QCOMPARE(visitor->m_pages.m_pages.size(), 2);
}

// Monitoring is on, so the empty page list is the only reason to refuse this visitor.
void tst_VisitorPool::aNewVisitorWithoutPagesIsNotAdded()
{
    Model model(nullptr);
    setUp(&model);
    model.visitorPool->setVisitorMonitoringOn();
    ModelEventRecorder recorder(&model);
    LogCapture log;

    model.visitorPool->addOrUpdateVisitor(snapshot(5, 0));

    QVERIFY(!model.visitorPool->contains(5));
    QCOMPARE(recorder.count(), 0);
    // The visitor's address and browser stay out of lines above debug.
    QCOMPARE(log.texts(QtWarningMsg), QStringList { "Invalid new visitor - at least one visitor navigation expected; visitorId=5" });
    // The full snapshot is logged as well, but only at the debug level.
    QCOMPARE(log.texts(QtDebugMsg),
        QStringList { "Invalid new visitor - at least one visitor navigation expected; visitorSnapshot=" + snapshot(5, 0).toString() });
}

// Three cases in a row on one recorder: an unknown visitor, an accepted update and a refused one.
// The clock moves between them so that a stamped time can be told from an untouched one.
void tst_VisitorPool::pageUpdates()
{
    Model model(nullptr);
    setUp(&model);
    model.visitorPool->setVisitorMonitoringOn();
    model.visitorPool->addOrUpdateVisitor(snapshot(5));
    model.visitorPool->setNowFunction([] { return Now + 10; });
    ModelEventRecorder recorder(&model);
    LogCapture log;

    // An unknown visitor: nothing at all, not even the time.
    model.visitorPool->updateVisitorNavigations(99, { WebPage(2, "https://example.com/2", 1, 2) });
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(model.visitorPool->m_lastVisitorUpdateMillis, Now);

    // Page 1 is already known, so its address is replaced, and page 2 is added. The list ends with
    // two pages, not three.
    model.visitorPool->updateVisitorNavigations(
        5, { WebPage(1, "https://example.com/1b", 1, 3), WebPage(2, "https://example.com/2", 1, 2) });
    QCOMPARE(model.visitorPool->m_lastVisitorUpdateMillis, Now + 10);
    QCOMPARE(recorder.count(), 1);
    // Here too the event holds the state before the update, with its single page.
    QCOMPARE(recorder.at<VisitorPoolUpdatedModelEvent>(0).m_oldUpdatedVisitors.first().m_pages.m_pages.size(), 1);
    const WebPageList& pages = model.visitorPool->findVisitorByVisitorId(5)->m_pages;
    QCOMPARE(pages.m_pages.size(), 2);
    QCOMPARE(pages.m_pages.first().m_url, "https://example.com/1b");
    QCOMPARE(log.count(), 0);

    // Refused while monitoring is off and the visitor is in no room; the time stays.
    model.visitorPool->m_isVisitorMonitoringOn = false;
    // The flag above is set directly because setVisitorMonitoringOff() would drop visitor 5, who
    // is in no room, and the update would then take the path for unknown visitors.
    model.visitorPool->setNowFunction([] { return Now + 20; });
    model.visitorPool->updateVisitorNavigations(5, { WebPage(3, "https://example.com/3", 1, 2) });
    // Still the one event of the accepted update, as the recorder was not cleared.
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(model.visitorPool->m_lastVisitorUpdateMillis, Now + 10);
    QCOMPARE(log.texts(QtWarningMsg), QStringList { "Visitor without Room update while visitor monitoring is off." });
}

void tst_VisitorPool::silentVisitorsExpireTogether()
{
    Model model(nullptr);
    setUp(&model);
    model.visitorPool->setVisitorMonitoringOn();
    for (qint64 id : { 5, 6, 7 })
        model.visitorPool->addOrUpdateVisitor(snapshot(id));
    // Visitor 6 is in a room: expiry spares no one.
    model.visitorPool->findVisitorByVisitorId(5)->m_pages.m_lastChangeUtcMillis = Now;
    // Writing the change times directly gives 5 and 6 the same age and makes 7 one millisecond
    // younger.
    model.visitorPool->findVisitorByVisitorId(6)->m_pages.m_lastChangeUtcMillis = Now;
    model.visitorPool->findVisitorByVisitorId(7)->m_pages.m_lastChangeUtcMillis = Now + 1;
    ModelEventRecorder recorder(&model);

    // Visitors 5 and 6 are now exactly ExpiryMillis old, which is not yet too old: the limit
    // itself still belongs to the valid time.
    model.visitorPool->setNowFunction([] { return Now + Visitor::ExpiryMillis; });
    model.visitorPool->onService();
    QCOMPARE(recorder.count(), 0);

    // One millisecond more takes 5 and 6 past the limit, while 7 only just reaches it and stays.
    model.visitorPool->setNowFunction([] { return Now + Visitor::ExpiryMillis + 1; });
    model.visitorPool->onService();

    // One event reports both expired visitors, not one event for each.
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::VisitorPoolUpdatedModelEvent }));
    const auto& event = recorder.at<VisitorPoolUpdatedModelEvent>(0);
    QVERIFY(event.m_createdVisitorIds.isEmpty());
    QVERIFY(event.m_oldUpdatedVisitors.isEmpty());
    QList<qint64> deletedIds;
    for (const Visitor& visitor : event.m_deletedVisitors)
        deletedIds.append(visitor.m_visitorId);
    // Sorted so that the check does not depend on the order in which the visitors were removed.
    std::sort(deletedIds.begin(), deletedIds.end());
    QCOMPARE(deletedIds, (QList<qint64> { 5, 6 }));
    QCOMPARE(model.visitorPool->m_visitors.keys(), QList<qint64> { 7 });
}

void tst_VisitorPool::switchOffIsScheduledOnce()
{
    Model model(nullptr);
    VisitorPool* pool = model.visitorPool;
    pool->setVisitorMonitoringOn();
    ModelEventRecorder recorder(&model);

    pool->scheduleSetVisitorMonitoringOff();
    // The QPointer keeps watching this timer after the pool has let go of it, which the checks
    // after the cancellation rely on.
    QPointer<QTimer> first = pool->m_setVisitorMonitoringOffTimer;
    QVERIFY(first);
    QVERIFY(first->isSingleShot());
    QCOMPARE(first->interval(), 60000);
    QVERIFY(first->isActive());

    // A second call does not postpone the first deadline.
    pool->scheduleSetVisitorMonitoringOff();
    // The same timer object is still in place, so repeated requests cannot put off the switch-off
    // for ever.
    QCOMPARE(pool->m_setVisitorMonitoringOffTimer, first.data());

    // Switching on again cancels it.
    pool->setVisitorMonitoringOn();
    QVERIFY(pool->m_setVisitorMonitoringOffTimer == nullptr);
    // The pool forgets the timer at once and also stops it, so it cannot fire in the time before
    // it is destroyed.
    QVERIFY(!first->isActive());
    QVERIFY(pool->isVisitorMonitoringOn());
    // Neither scheduling nor cancelling is announced, and switching on what is already on raises
    // no event either.
    QCOMPARE(recorder.count(), 0);
    // The timer object may outlive the cancellation until the event loop runs, which QTRY_VERIFY
    // allows for by processing events while it waits.
    QTRY_VERIFY(first.isNull());
}

void tst_VisitorPool::switchOffHappensAfterTheDelay()
{
    Model model(nullptr);
    VisitorPool* pool = model.visitorPool;
    // Replaces the delay of 60000 ms, and is set before scheduling so that the timer starts with
    // the short one.
    pool->setVisitorMonitoringOffDelayMillis(20);
    pool->setVisitorMonitoringOn();
    ModelEventRecorder recorder(&model);

    pool->scheduleSetVisitorMonitoringOff();
    // Scheduling alone changes nothing; monitoring goes on until the timer fires.
    QVERIFY(pool->isVisitorMonitoringOn());

    QTRY_VERIFY(!pool->isVisitorMonitoringOn());
    QVERIFY(pool->m_setVisitorMonitoringOffTimer == nullptr);
    // The pool held no visitors, so no update event with deleted visitors precedes the other two,
    // in contrast to the next test.
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::VisitorPoolClearedModelEvent, T::VisitorMonitoringChangedModelEvent }));
}

void tst_VisitorPool::switchingOffDropsVisitorsWithoutARoom()
{
    Model model(nullptr);
    setUp(&model);
    model.visitorPool->setVisitorMonitoringOn();
    model.visitorPool->addOrUpdateVisitor(snapshot(5));
    model.visitorPool->addOrUpdateVisitor(snapshot(6));
    // Puts the pool into the middle of a loading, to show that switching off ends it and resets
    // the announced number.
    model.visitorPool->onStartLoading(10);
    ModelEventRecorder recorder(&model);

    model.visitorPool->setVisitorMonitoringOff();

    // Listeners first learn which visitors were dropped, then that the pool was cleared, and last
    // that monitoring is off.
    QCOMPARE(recorder.names(),
        ModelEventRecorder::names(
            { T::VisitorPoolUpdatedModelEvent, T::VisitorPoolClearedModelEvent, T::VisitorMonitoringChangedModelEvent }));
    const auto& updated = recorder.at<VisitorPoolUpdatedModelEvent>(0);
    QCOMPARE(updated.m_deletedVisitors.size(), 1);
    QCOMPARE(updated.m_deletedVisitors.first().m_visitorId, 5);
    // Visitor 6 stays because of the relation to room 1, and is not listed as deleted.
    QCOMPARE(model.visitorPool->m_visitors.keys(), QList<qint64> { 6 });
    QVERIFY(!model.visitorPool->isVisitorMonitoringOn());
    QVERIFY(!model.visitorPool->m_isLoading);
    QCOMPARE(model.visitorPool->m_visitorsToLoadCount, 0);

    recorder.clear();
    // Monitoring is already off, so a repeated call must not announce anything.
    model.visitorPool->setVisitorMonitoringOff();
    QCOMPARE(recorder.count(), 0);
}

void tst_VisitorPool::loading()
{
    Model model(nullptr);
    ModelEventRecorder recorder(&model);

    model.visitorPool->onStartLoading(3);
    QVERIFY(model.visitorPool->m_isLoading);
    QCOMPARE(model.visitorPool->m_visitorsToLoadCount, 3);
    // None of the three announced visitors has arrived. The end of loading is a signal of its own
    // and does not depend on the number received.
    model.visitorPool->onEndLoading();
    QVERIFY(!model.visitorPool->m_isLoading);

    QCOMPARE(
        recorder.names(), ModelEventRecorder::names({ T::VisitorPoolLoadingStartedModelEvent, T::VisitorPoolLoadingFinishedModelEvent }));
}

// The result is held * 100 / announced in whole numbers: 2 of 3 gives 66. It is not capped, so 3
// of 2 gives 150. An announced number of 0 gives 100, which also avoids dividing by zero.
void tst_VisitorPool::loadingProgressPercent_data()
{
    QTest::addColumn<bool>("loading");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("expected");

    // One of four would be 25 during loading; once loading has ended the result is 100 whatever
    // arrived.
    QTest::newRow("not loading") << false << 4 << 1 << 100;
    QTest::newRow("none announced") << true << 0 << 0 << 100;
    QTest::newRow("none arrived") << true << 4 << 0 << 0;
    QTest::newRow("rounded down") << true << 3 << 2 << 66;
    QTest::newRow("more than announced") << true << 2 << 3 << 150;
}

void tst_VisitorPool::loadingProgressPercent()
{
    QFETCH(bool, loading);
    QFETCH(int, announced);
    QFETCH(int, held);
    QFETCH(int, expected);
    Model model(nullptr);
    // The visitors below are in no room, so without monitoring they would be refused and none
    // would be held.
    model.visitorPool->setVisitorMonitoringOn();
    model.visitorPool->onStartLoading(announced);
    for (int i = 1; i <= held; ++i)
        model.visitorPool->addOrUpdateVisitor(snapshot(i));
    if (!loading)
        model.visitorPool->onEndLoading();

    QCOMPARE(model.visitorPool->loadingProgressPercent(), expected);
}

void tst_VisitorPool::onSiteVisitors()
{
    Model model(nullptr);
    model.visitorPool->setVisitorMonitoringOn();
    model.visitorPool->addOrUpdateVisitor(snapshot(5));
    VisitorSnapshot left = snapshot(6);
    // Presence status 2 means that the visitor has left the site, so this visitor is kept out of
    // the list.
    left.m_presenceStatus = 2;
    model.visitorPool->addOrUpdateVisitor(left);

    const QList<Visitor*> onSite = model.visitorPool->onSiteVisitors();
    QCOMPARE(onSite.size(), 1);
    QCOMPARE(onSite.first()->m_visitorId, 5);
}

// Runs the count through each kind of change that can affect it: new visitors, a change of status
// in both directions, an unchanged update, clearing and expiry.
void tst_VisitorPool::onSiteCountFollowsTheVisitors()
{
    Model model(nullptr);
    setUp(&model); // Visitor 6 is in a room.
    VisitorPool* pool = model.visitorPool;
    pool->setVisitorMonitoringOn();
    auto withStatus = [](qint64 id, int status) {
        VisitorSnapshot s = snapshot(id);
        s.m_presenceStatus = status;
        return s;
    };
    // Compares the count with the length of the list, so the two cannot drift apart unnoticed. A
    // failing QCOMPARE returns from the lambda only, and the test carries on with the next step.
    auto check = [pool](int expected) {
        QCOMPARE(pool->onSiteVisitorCount(), expected);
        QCOMPARE(pool->onSiteVisitorCount(), int(pool->onSiteVisitors().size()));
    };

    pool->addOrUpdateVisitor(withStatus(5, 1));
    pool->addOrUpdateVisitor(withStatus(6, 2));
    pool->addOrUpdateVisitor(withStatus(7, 1));
    // Visitors 5 and 7 are on the site, 6 is not.
    check(2);
    pool->addOrUpdateVisitor(withStatus(6, 1)); // back on the site
    pool->addOrUpdateVisitor(withStatus(5, 2)); // left
    pool->addOrUpdateVisitor(withStatus(7, 1)); // the same again
    // One came back, one left and one was repeated, so the total is again 2. Counting the repeated
    // update of 7 as a new arrival would give 3.
    check(2);
    pool->clear(); // keeps only visitor 6, who is in a room
    check(1);
    pool->setVisitorMonitoringOn();
    // Visitor 8 is in no room and is accepted only because monitoring is on.
    pool->addOrUpdateVisitor(withStatus(8, 1));
    check(2);
    // Two expiry periods past the real time make every visitor too old, whether the last change
    // was stamped with the fixed Now or with the real clock.
    pool->setNowFunction([] { return QDateTime::currentMSecsSinceEpoch() + 2 * Visitor::ExpiryMillis; });
    pool->onService(); // everyone expires
    // Visitor 6 goes as well, since being in a room protects against clearing but not against
    // expiry.
    check(0);
}

TALVORA_TEST_CLASS(tst_VisitorPool)

#include "tst_visitorpool.moc"
