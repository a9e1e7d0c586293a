/*
 * Checks the map items and update signals against a real chat model. Each test builds a
 * MapModelFixture, changes visitors, rooms or relations in the model, and reads what a signal spy
 * caught from the view model. Events sent by the model must reach the view model before the change
 * returns, since the tests compare right after it without waiting.
 */
#include "info_pane/src/impl/geolocationmapviewmodelimpl.h"

#include "model_core/roompool.h"
#include "model_core/visitorpool.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace info_pane_impl;
using geo_location_map_view_model::ViewModelUpdatedEvent;
using geo_location_map_view_model::VisitorItem;
using MapChatStatus = geo_location_map_view_model::VisitorChatStatus;

namespace {

struct MapModelFixture : view_context_test::ViewContextFixture
{
    MapModelFixture()
        : ViewContextFixture(QStringLiteral("map-view-model"))
        , viewModel(context.get(), nullptr)
        , updates(&viewModel, &GeoLocationMapViewModelImpl::viewModelUpdatedEvent)
    {
        qRegisterMetaType<ViewModelUpdatedEvent>();
        signIn();
    }

    // A presence of 1 puts the visitor on the site, 2 does not. Adding an id the pool already
    // holds is reported as an update rather than a creation, which the tests use to have a visitor
    // sent again.
    void addVisitor(qint64 id, int presence = 1)
    {
        VisitorSnapshot snapshot = model_fixtures::snapshot(id);
        snapshot.m_presenceStatus = presence;
        const bool wasOn = model->visitorPool->m_isVisitorMonitoringOn;
        // Monitoring is on just for the call, because without it the pool keeps no visitors; the
        // earlier value is then put back.
        model->visitorPool->m_isVisitorMonitoringOn = true;
        model->visitorPool->addOrUpdateVisitor(snapshot);
        model->visitorPool->m_isVisitorMonitoringOn = wasOn;
    }

    // At least one signal must have been caught, since last() needs a list that is not empty.
    ViewModelUpdatedEvent lastUpdate() const { return updates.last().first().value<ViewModelUpdatedEvent>(); }

    // Declared before the spy, which takes its address: members are initialised in the order of
    // declaration.
    GeoLocationMapViewModelImpl viewModel;
    QSignalSpy updates;
};

QList<qint64> idsOf(const QList<VisitorItem>& items)
{
    QList<qint64> ids;
    for (const VisitorItem& item : items)
        ids.append(item.visitorId);
    return ids;
}

} // namespace

// The map's view of the visitors: the items, their chat marks, and one
// update per change of the pool or of a visitor's room.
class tst_GeoLocationMapViewModelImpl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chatStatus_data();
    void chatStatus();
    void statusFollowsTheCurrentRoomOnlyWithTheNextEvent();
    void poolUpdates();
    void emptyUpdateStillEmits();
    void roomEventsResendTheVisitor();
    void visitorsLeavesOutThoseNotOnSite();
};

// A relation of 0 stands for a visitor without a room. The other rows give visitor 5 room 50 and
// vary the relation, whether the room is current, and whether the pool knows it at all.
void tst_GeoLocationMapViewModelImpl::chatStatus_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("roomMissing");
    QTest::addColumn<int>("expected");
    QTest::newRow("no room") << 0 << false << false << int(MapChatStatus::NotChattingOrInMyOtherRoom);
    QTest::newRow("my current room") << int(RoomRelationType::Talker) << true << false << int(MapChatStatus::ChattingInMyCurrentRoom);
    QTest::newRow("my other room") << int(RoomRelationType::Talker) << false << false << int(MapChatStatus::NotChattingOrInMyOtherRoom);
    QTest::newRow("monitored") << int(RoomRelationType::Monitor) << false << false << int(MapChatStatus::ChattingWithOtherOperator);
    // Being current does not help a monitored room: the first test in toVisitorItem asks for
    // Talker as well.
    QTest::newRow("monitored and current") << int(RoomRelationType::Monitor) << true << false
                                           << int(MapChatStatus::ChattingWithOtherOperator);
    // The visitor is recorded in room 50 but no such room exists, so he counts as chatting with
    // someone else.
    QTest::newRow("room not in the pool") << int(RoomRelationType::Talker) << false << true
                                          << int(MapChatStatus::ChattingWithOtherOperator);
}

void tst_GeoLocationMapViewModelImpl::chatStatus()
{
    QFETCH(int, relation);
    QFETCH(bool, current);
    QFETCH(bool, roomMissing);
    QFETCH(int, expected);
    MapModelFixture f;
    f.addVisitor(5);
    if (relation != 0) {
        // The relation is recorded either way; only the room itself is left out.
        if (!roomMissing)
            f.addRoom(50, RoomRelationType::Value(relation));
        f.model->visitorToRoomRelations->update({ { 5, 50 } });
        if (current)
            f.context->setCurrentRoom(50);
    }
    // The lookup cannot give null here, as visitor 5 was added above.
    const VisitorItem item = f.viewModel.toVisitorItem(*f.model->visitorPool->findVisitorByVisitorId(5));
    QCOMPARE(int(item.chatStatus.value), expected);
    QVERIFY(!item.isNull);
    QVERIFY(item.isOnSite);
    QCOMPARE(item.lastPageUrl, QStringLiteral("https://example.com/page1"));
}

// Visitor 5 is in room 50 and gets the current-room mark while 50 is current. Making 60 current
// sends nothing, and the next update of the visitor brings the new mark.
void tst_GeoLocationMapViewModelImpl::statusFollowsTheCurrentRoomOnlyWithTheNextEvent()
{
    MapModelFixture f;
    f.addVisitor(5);
    f.addRoom(50);
    f.addRoom(60);
    f.model->visitorToRoomRelations->update({ { 5, 50 } });
    f.context->setCurrentRoom(50);
    // Drops the signals from the setup, so that the count further down starts at zero.
    f.updates.clear();
    f.addVisitor(5);
    QCOMPARE(int(f.lastUpdate().updatedVisitors.first().chatStatus.value), int(MapChatStatus::ChattingInMyCurrentRoom));
    f.context->setCurrentRoom(60);
    // Still the one signal from the visitor's update, none from the change of room.
    QCOMPARE(f.updates.count(), 1);
    f.addVisitor(5);
    QCOMPARE(int(f.lastUpdate().updatedVisitors.first().chatStatus.value), int(MapChatStatus::NotChattingOrInMyOtherRoom));
}

// Each added visitor gives one signal with one inserted item. The last part sends an event by hand
// whose ids do not all match the pool.
void tst_GeoLocationMapViewModelImpl::poolUpdates()
{
    MapModelFixture f;
    f.addVisitor(1);
    f.addVisitor(2, 2);
    QCOMPARE(idsOf(f.updates.at(0).first().value<ViewModelUpdatedEvent>().insertedVisitors), QList<qint64> { 1 });
    const ViewModelUpdatedEvent second = f.lastUpdate();
    QCOMPARE(idsOf(second.insertedVisitors), QList<qint64> { 2 });
    // A visitor who is not on the site is still announced, and the item says so.
    QVERIFY(!second.insertedVisitors.first().isOnSite);

    // A created id the pool no longer holds is logged and left out.
    LogCapture log;
    // Taken out behind the pool's back, so no event tells the view model; the copy is made before
    // the delete because the event below needs it.
    Visitor* gone = f.model->visitorPool->m_visitors.take(2);
    const Visitor copy = *gone;
    delete gone;
    // Visitor 2 appears as created, deleted and updated at once, while only visitor 1 can still be
    // found.
    f.model->emitModelEvent(VisitorPoolUpdatedModelEvent({ 2, 1 }, { copy }, { copy }));
    const ViewModelUpdatedEvent third = f.lastUpdate();
    QCOMPARE(idsOf(third.insertedVisitors), QList<qint64> { 1 });
    QVERIFY(third.updatedVisitors.isEmpty());
    QCOMPARE(third.deletedVisitorIds, QList<qint64> { 2 });
    // One line for the created id and one for the updated copy; the deleted list needs no lookup
    // and logs nothing.
    QCOMPARE(log.countLinesContaining(QStringLiteral("Visitor not found by visitorId=2")), 2);
}

// An event without visitors still gives exactly one signal, with three empty lists.
void tst_GeoLocationMapViewModelImpl::emptyUpdateStillEmits()
{
    MapModelFixture f;
    f.model->emitModelEvent(VisitorPoolUpdatedModelEvent({}, {}, {}));
    QCOMPARE(f.updates.count(), 1);
    const ViewModelUpdatedEvent event = f.lastUpdate();
    QVERIFY(event.insertedVisitors.isEmpty() && event.updatedVisitors.isEmpty() && event.deletedVisitorIds.isEmpty());
}

// Room 50 has visitor 5 and room 70 has nobody, so only changes to room 50 may cause a signal.
void tst_GeoLocationMapViewModelImpl::roomEventsResendTheVisitor()
{
    MapModelFixture f;
    f.addVisitor(5);
    Room* room = f.addRoom(50);
    f.addRoom(70);
    f.model->visitorToRoomRelations->update({ { 5, 50 } });
    f.updates.clear();
    room->setRoomRelationType(RoomRelationType::Monitor);
    QCOMPARE(f.updates.count(), 1);
    QCOMPARE(int(f.lastUpdate().updatedVisitors.first().chatStatus.value), int(MapChatStatus::ChattingWithOtherOperator));

    // No visitor caught in that room: nothing.
    f.model->roomPool->findRoomByRoomId(70)->setRoomRelationType(RoomRelationType::Monitor);
    QCOMPARE(f.updates.count(), 1);

    // The relation still names the deleted room: the visitor is sent with status 3.
    room->setRoomRelationType(RoomRelationType::Talker);
    // The room was set back to Talker first, so the mark seen next comes from the deletion and not
    // from the earlier Monitor relation.
    f.model->roomPool->deleteRoom(50);
    QCOMPARE(int(f.lastUpdate().updatedVisitors.first().chatStatus.value), int(MapChatStatus::ChattingWithOtherOperator));
    QVERIFY(f.lastUpdate().insertedVisitors.isEmpty());
}

// Visitors 1 and 3 are on the site and 2 is not. The ids are sorted so that the pool's order does
// not matter.
void tst_GeoLocationMapViewModelImpl::visitorsLeavesOutThoseNotOnSite()
{
    MapModelFixture f;
    f.addVisitor(1);
    f.addVisitor(2, 2);
    f.addVisitor(3);
    QList<qint64> ids = idsOf(f.viewModel.visitors());
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<qint64> { 1, 3 }));
    QVERIFY(!f.viewModel.isLoading());
    // The loading state is read from the pool at each call, so it changes without any event.
    f.model->visitorPool->onStartLoading(3);
    QVERIFY(f.viewModel.isLoading());
}

TALVORA_TEST_CLASS(tst_GeoLocationMapViewModelImpl)
#include "tst_geolocationmapviewmodelimpl.moc"
