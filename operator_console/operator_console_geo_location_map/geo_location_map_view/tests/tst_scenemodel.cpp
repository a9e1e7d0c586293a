/*
 * Tests the rules by which the model sorts visitors, with direct calls and a spy on its change
 * signal. An inserted visitor at 0, 0 counts as unplaced and is kept aside until an update brings
 * a location, while a list set as a whole is taken unchanged. Inserts can add a pin, updates to a
 * visitor on the map can add a page pulse, and both live in lists apart from the visitors.
 */
#include "geo_location_map_view/src/impl/scenemodel.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

using namespace geo_location_map_view_impl;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

namespace {

VisitorItem visitor(qint64 id, double latitude, double longitude, const QString& url = "https://a.test/",
    VisitorChatStatus::Value status = VisitorChatStatus::NoStatus)
{
    return VisitorItem(id, latitude, longitude, url, status, true);
}

QList<qint64> idsOf(const QList<VisitorItem>& items)
{
    QList<qint64> ids;
    for (const VisitorItem& item : items)
        ids << item.visitorId;
    return ids;
}

} // namespace

class tst_SceneModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unknownLocationWaitsForAnUpdate();
    void initialListIsTakenAsItIs();
    void pinsOnlyWhenNotLoading_data();
    void pinsOnlyWhenNotLoading();
    void updatesReachEveryItemOfAnId();
    void pulseOnlyForAnotherPage_data();
    void pulseOnlyForAnotherPage();
    void unknownIdsAndEmptyListsChangeNothing();
    void insertThenDeleteLeavesThePin();
};

void tst_SceneModel::unknownLocationWaitsForAnUpdate()
{
    SceneModel model;
    QSignalSpy changed(&model, &SceneModel::visitorItemsUpdated);

    // -0.0 equals 0.0 in a comparison, so this is still the unknown location. No pin appears
    // despite the frame count, because nothing is placed.
    model.insertVisitors({ visitor(7, 0.0, -0.0) }, 600);
    QVERIFY(model.visitorItems().isEmpty());
    QVERIFY(model.newMarkItems().isEmpty());

    // Still unknown: stays aside.
    model.updateVisitors({ visitor(7, 0.0, 0.0, "https://a.test/2") });
    QVERIFY(model.visitorItems().isEmpty());
    QVERIFY(model.navigationItems().isEmpty());

    // From here only the signal of the placement is counted.
    changed.clear();
    model.updateVisitors({ visitor(7, 52.52, 13.405, "https://a.test/3") });
    QCOMPARE(idsOf(model.visitorItems()), QList<qint64> { 7 });
    QCOMPARE(model.visitorItems().first().latitude, 52.52);
    QCOMPARE(model.visitorItems().first().lastPageUrl, QString("https://a.test/3"));
    QCOMPARE(changed.count(), 1);
    // The page changed as well, but appearing on the map is not a navigation, so there is no
    // pulse.
    QVERIFY(model.navigationItems().isEmpty());
    QVERIFY(model.unplacedVisitorItems().isEmpty());

    model.deleteVisitors({ 7 });
    QVERIFY(model.visitorItems().isEmpty());

    // A visitor that leaves before its location is known is forgotten.
    model.insertVisitors({ visitor(8, 0.0, 0.0) }, 0);
    model.deleteVisitors({ 8 });
    // If deletion had left 8 among the unplaced, this update would put it on the map.
    model.updateVisitors({ visitor(8, 10.0, 10.0) });
    QVERIFY(model.visitorItems().isEmpty());
}

void tst_SceneModel::initialListIsTakenAsItIs()
{
    SceneModel model;
    // Leaves visitor 1 among the unplaced, to show that setting a list also clears those.
    model.insertVisitors({ visitor(1, 0.0, 0.0) }, 0);
    QSignalSpy changed(&model, &SceneModel::visitorItemsUpdated);
    model.setVisitorItems({ visitor(2, 0.0, 0.0), visitor(3, 10.0, 20.0) });
    QCOMPARE(idsOf(model.visitorItems()), QList<qint64>({ 2, 3 }));
    QVERIFY(model.unplacedVisitorItems().isEmpty());
    QVERIFY(model.newMarkItems().isEmpty());
    QCOMPARE(changed.count(), 1);
    // An empty list is signalled too, unlike an empty insert, update or deletion.
    model.setVisitorItems({});
    QCOMPARE(changed.count(), 2);
}

void tst_SceneModel::pinsOnlyWhenNotLoading_data()
{
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("pins");
    QTest::newRow("loading") << 0 << 0;
    // At 20 frames a second an interval of -1 s gives -20, which means no pin, just like 0.
    QTest::newRow("interval 0 or less") << -20 << 0;
    QTest::newRow("interval 30 s") << 600 << 2;
}

void tst_SceneModel::pinsOnlyWhenNotLoading()
{
    QFETCH(int, frameCount);
    QFETCH(int, pins);
    SceneModel model;
    // Visitor 2 is unplaced and gets no pin, hence two pins for three visitors.
    model.insertVisitors({ visitor(1, 10, 20), visitor(2, 0, 0), visitor(3, -30, 40) }, frameCount);
    QCOMPARE(idsOf(model.visitorItems()), QList<qint64>({ 1, 3 }));
    QCOMPARE(model.newMarkItems().size(), pins);
    for (const NewMarkItem& pin : model.newMarkItems())
        QCOMPARE(pin.frameCount(), frameCount);
}

void tst_SceneModel::updatesReachEveryItemOfAnId()
{
    SceneModel model;
    model.insertVisitors({ visitor(5, 1, 1, "a"), visitor(6, 2, 2), visitor(5, 3, 3, "b") }, 0);
    // An id may occur twice, and both items get the new data. The first moves from page a to b and
    // pulses; the third was on b already and does not.
    model.updateVisitors({ visitor(5, 4, 4, "b", VisitorChatStatus::ChattingWithOtherOperator) });
    QCOMPARE(idsOf(model.visitorItems()), QList<qint64>({ 5, 6, 5 }));
    QCOMPARE(model.visitorItems()[0].latitude, 4.0);
    QCOMPARE(model.visitorItems()[2].chatStatus, VisitorChatStatus(VisitorChatStatus::ChattingWithOtherOperator));
    // One pulse for the item whose page differed.
    QCOMPARE(model.navigationItems().size(), 1);

    model.deleteVisitors({ 5 });
    QCOMPARE(idsOf(model.visitorItems()), QList<qint64> { 6 });
}

void tst_SceneModel::pulseOnlyForAnotherPage_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("onSite");
    QTest::addColumn<int>("pulses");
    QTest::newRow("same page, status off site") << "https://a.test/" << false << 0;
    QTest::newRow("another page") << "https://a.test/x" << true << 1;
    QTest::newRow("empty page") << "" << true << 1;
    // Addresses are compared exactly, with upper and lower case distinct.
    QTest::newRow("case differs") << "https://A.test/" << true << 1;
}

void tst_SceneModel::pulseOnlyForAnotherPage()
{
    QFETCH(QString, url);
    QFETCH(bool, onSite);
    QFETCH(int, pulses);
    SceneModel model;
    model.insertVisitors({ visitor(1, 10, 20) }, 0);
    QSignalSpy changed(&model, &SceneModel::visitorItemsUpdated);
    VisitorItem update = visitor(1, 10, 20, url, VisitorChatStatus::ChattingInMyCurrentRoom);
    // Being off site only changes the flag: the visitor stays in the list until it is deleted.
    update.isOnSite = onSite;
    model.updateVisitors({ update });
    QCOMPARE(model.navigationItems().size(), pulses);
    // One signal for the call, whether or not a pulse was added.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.visitorItems().first().isOnSite, onSite);
}

void tst_SceneModel::unknownIdsAndEmptyListsChangeNothing()
{
    SceneModel model;
    model.insertVisitors({ visitor(1, 10, 20) }, 0);
    QSignalSpy changed(&model, &SceneModel::visitorItemsUpdated);
    model.insertVisitors({}, 600);
    model.updateVisitors({});
    model.deleteVisitors({});
    // An id neither placed nor waiting is ignored: the update does not add the visitor.
    model.updateVisitors({ visitor(2, 1, 1) });
    model.deleteVisitors({ 2 });
    QCOMPARE(changed.count(), 0);
    QCOMPARE(idsOf(model.visitorItems()), QList<qint64> { 1 });
}

void tst_SceneModel::insertThenDeleteLeavesThePin()
{
    SceneModel model;
    model.insertVisitors({ visitor(1, 10, 20) }, 600);
    model.updateVisitors({});
    // The pin is not tied to the visitor and stays when the visitor goes.
    model.deleteVisitors({ 1 });
    QVERIFY(model.visitorItems().isEmpty());
    QCOMPARE(model.newMarkItems().size(), 1);
}

TALVORA_TEST_CLASS(tst_SceneModel)
#include "tst_scenemodel.moc"
