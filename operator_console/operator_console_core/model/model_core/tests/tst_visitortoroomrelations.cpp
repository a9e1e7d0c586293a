/*
 * Checks how VisitorToRoomRelations computes its differences, answers look-ups and announces
 * changes. The data-driven test replaces one relation set with another and compares the single
 * recorded event and the stored hash with the expected row. The other test sets up relations whose
 * room or visitor is partly absent from the model's pools, which separates a known relation from
 * an object that can be found.
 */
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"
#include "modelfixtures.h"

#include <QTest>

using namespace model_fixtures;
using T = ModelEventType;
using Relations = QHash<qint64, qint64>;

class tst_VisitorToRoomRelations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with update() by name and runs update() once for each row it adds.
    void update_data();
    void update();
    void lookUps();
};

void tst_VisitorToRoomRelations::update_data()
{
    QTest::addColumn<Relations>("before");
    QTest::addColumn<Relations>("after");
    QTest::addColumn<Relations>("added");
    QTest::addColumn<Relations>("removed");

    // Equal sets still produce one event, with both of its hashes empty.
    QTest::newRow("same content") << Relations { { 5, 1 } } << Relations { { 5, 1 } } << Relations {} << Relations {};
    QTest::newRow("a visitor enters") << Relations {} << Relations { { 5, 1 } } << Relations { { 5, 1 } } << Relations {};
    QTest::newRow("a visitor leaves") << Relations { { 5, 1 }, { 6, 2 } } << Relations { { 6, 2 } } << Relations {}
                                      << Relations { { 5, 1 } };
    // A move shows up on both sides: visitor 5 is added with room 2 and removed with room 1.
    QTest::newRow("a visitor moves") << Relations { { 5, 1 } } << Relations { { 5, 2 } } << Relations { { 5, 2 } }
                                     << Relations { { 5, 1 } };
}

void tst_VisitorToRoomRelations::update()
{
    QFETCH(Relations, before);
    QFETCH(Relations, after);
    QFETCH(Relations, added);
    QFETCH(Relations, removed);
    Model model(nullptr);
    // Runs before the recorder exists, so the event of this first update stays out of the recorded
    // names and index 0 is the update under test.
    model.visitorToRoomRelations->update(before);
    ModelEventRecorder recorder(&model);

    model.visitorToRoomRelations->update(after);

    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::VisitorToRoomRelationUpdatedModelEvent }));
    const auto& event = recorder.at<VisitorToRoomRelationUpdatedModelEvent>(0);
    QCOMPARE(event.m_addedRelations, added);
    QCOMPARE(event.m_removedRelations, removed);
    QCOMPARE(model.visitorToRoomRelations->m_visitorIdToRoomId, after);
}

void tst_VisitorToRoomRelations::lookUps()
{
    Model model(nullptr);
    Room* room = addRoom(&model, 1);
    addVisitor(&model, 5);
    VisitorToRoomRelations* relations = model.visitorToRoomRelations;
    // Visitor 6 and room 3 exist only as ids here: neither was added to a pool, so id look-ups
    // succeed where pointer look-ups give null.
    relations->update({ { 5, 1 }, { 6, 3 } });

    qint64 id = -1;
    QVERIFY(relations->roomIdByVisitorId(6, &id));
    QCOMPARE(id, 3);
    QVERIFY(!relations->roomIdByVisitorId(7, &id));
    QVERIFY(relations->visitorIdByRoomId(1, &id));
    QCOMPARE(id, 5);
    QVERIFY(!relations->visitorIdByRoomId(2, &id));
    QCOMPARE(relations->findRoomByVisitorId(5), room);
    // Related, but the room pool lacks the room.
    QVERIFY(relations->findRoomByVisitorId(6) == nullptr);
    QCOMPARE(relations->findVisitorByRoomId(1), model.visitorPool->findVisitorByVisitorId(5));
    QVERIFY(relations->findVisitorByRoomId(3) == nullptr);

    // The reverse look-up follows an update.
    relations->update({ { 6, 1 } });
    // Room 1 led to visitor 5 before; the update dropped that pair, so the answer must now be 6,
    // who has no entry in the visitor pool.
    QVERIFY(relations->visitorIdByRoomId(1, &id));
    QCOMPARE(id, 6);
    QVERIFY(relations->findVisitorByRoomId(1) == nullptr);
}

TALVORA_TEST_CLASS(tst_VisitorToRoomRelations)

#include "tst_visitortoroomrelations.moc"
