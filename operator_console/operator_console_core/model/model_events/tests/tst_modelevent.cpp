/*
 * Checks the contract that receivers of model events rely on: the number of each kind, the text an
 * event gives of itself, the order of constructor arguments and the independence of the payload
 * from its source. A table builds one event for each kind in use and sends it through a single
 * check by way of the base class. The remaining tests construct events directly, with values
 * chosen so that swapped ids or shared data would show.
 */
#include "test_support/testrunner.h"

#include "model_events/acceptvisitorcallcommandsentmodelevent.h"
#include "model_events/accessrestrictionspoolupdatedmodelevent.h"
#include "model_events/appealtousermodelevent.h"
#include "model_events/billingmessageschangedmodelevent.h"
#include "model_events/cannedresponsepoolupdatedmodelevent.h"
#include "model_events/displayeventlistupdatedmodelevent.h"
#include "model_events/isoperatorconsolestateloadedupdatedmodelevent.h"
#include "model_events/myoperatorpermissionschangedmodelevent.h"
#include "model_events/myoperatorpresencestatuschangedmodelevent.h"
#include "model_events/operatorpoolupdatedmodelevent.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/roomdeletedmodelevent.h"
#include "model_events/roomdisplaynamechangedmodelevent.h"
#include "model_events/roomloadedmodelevent.h"
#include "model_events/roomproactivependingchangedmodelevent.h"
#include "model_events/roomrelationtypechangedmodelevent.h"
#include "model_events/roomstatuschangedmodelevent.h"
#include "model_events/roomtranslationsettingschangedmodelevent.h"
#include "model_events/talkersupdatedmodelevent.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "model_events/textmessagedeletedmodelevent.h"
#include "model_events/textmessageupdatedmodelevent.h"
#include "model_events/typingnicknamesupdatedmodelevent.h"
#include "model_events/undeliveredtextmessageschangedmodelevent.h"
#include "model_events/visitormonitoringchangedmodelevent.h"
#include "model_events/visitorpoolclearedmodelevent.h"
#include "model_events/visitorpoolloadingfinishedmodelevent.h"
#include "model_events/visitorpoolloadingstartedmodelevent.h"
#include "model_events/visitorpoolupdatedmodelevent.h"
#include "model_events/visitortoroomrelationupdatedmodelevent.h"

#include <QSharedPointer>
#include <QTest>

#include <memory>

using ModelEventPointer = QSharedPointer<const ModelEvent>;

class tst_ModelEvent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the two by name: the _data function fills the table first, then
    // typeAndToString() runs once for each row.
    void typeAndToString_data();
    void typeAndToString();
    void textMessageEventsCarryTheMessageIdFirst();
    void relationAndStatusEventsCarryTheNewValueFirst();
    void visitorPoolUpdatedCopyKeepsFullVisitors();
    void payloadsAreCopies();
};

namespace {

// Only the id and the address differ between the visitors made here. The rest is fixed filler,
// including the single page whose address the copy test reads back.
Visitor visitor(qint64 id, const QString& ipAddress)
{
    return Visitor(VisitorSnapshot(id, 1, "s", "agent", ipAddress, "host", "ref", { WebPage(1, "https://example.com/", 1, 2) },
        VisitorCustomFields(), GeoLocationInfo(), 1000, UserAgentInfo(), ReferrerInfo()));
}

} // namespace

// Lists kinds 0 to 31 without 20 and 21, which no event carries, so there are 30 rows. The numbers
// are written out instead of taken from the enum, so renumbering a kind fails here. A new kind
// needs a row of its own, as nothing in this function notices a missing one.
void tst_ModelEvent::typeAndToString_data()
{
    // QFETCH looks a column up by name and needs the same type as declared here, which is why the
    // kind travels as a plain int in both places.
    QTest::addColumn<ModelEventPointer>("event");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");

    const Operator anOperator(1, 2, "", "nick", "full", "mail", "dept", 0, OperatorPresenceStatus::Online);
    // Takes ownership of the event: the raw pointer goes straight into a shared pointer that the
    // table keeps. The row is named after the kind's number, so a failure in row "16" points at
    // the created message.
    const auto row = [](const ModelEvent* event, int type, const QString& text) {
        QTest::addRow("%d", type) << ModelEventPointer(event) << type << text;
    };
    // clang-format off
    row(new OperatorPoolUpdatedModelEvent({ 1 }, { 2 }, { anOperator }), 0, "OperatorPoolUpdatedModelEvent[..]");
    // The ending [..] is what an event without a toString() of its own gets from the base class;
    // this one carries no data at all and still has it.
    row(new BillingMessagesChangedModelEvent(), 1, "BillingMessagesChangedModelEvent[..]");
    row(new MyOperatorPresenceStatusChangedModelEvent(), 2, "MyOperatorPresenceStatusChangedModelEvent[..]");
    row(new RoomDeletedModelEvent(5), 3, "RoomDeletedModelEvent[..]");
    row(new RoomCreatedModelEvent(5), 4, "RoomCreatedModelEvent[..]");
    row(new RoomLoadedModelEvent(5), 5, "RoomLoadedModelEvent[..]");
    row(new RoomDisplayNameChangedModelEvent(5), 6, "RoomDisplayNameChangedModelEvent[..]");
    // Arguments are the room, the new value, then the old one.
    row(new RoomRelationTypeChangedModelEvent(5, RoomRelationType::Talker, RoomRelationType::Monitor), 7, "RoomRelationTypeChangedModelEvent[..]");
    row(new RoomStatusChangedModelEvent(5, RoomStatus::Regular, RoomStatus::VisitorCalling), 8, "RoomStatusChangedModelEvent[..]");
    row(new RoomProactivePendingChangedModelEvent(5), 9, "RoomProactivePendingChangedModelEvent[..]");
    // Three created, one updated and no deleted visitor give the sizes 3, 1 and 0. As the three
    // differ, a list counted in the wrong place changes the text.
    row(new VisitorPoolUpdatedModelEvent({ 1, 2, 3 }, { visitor(4, "192.0.2.4") }, {}), 10,
        "VisitorPoolUpdatedModelEvent[m_createdVisitorIds[size=3], m_oldUpdatedVisitors[size=1], m_deletedVisitors[size=0]]");
    row(new VisitorPoolLoadingStartedModelEvent(), 11, "VisitorPoolLoadingStartedModelEvent[..]");
    row(new VisitorPoolLoadingFinishedModelEvent(), 12, "VisitorPoolLoadingFinishedModelEvent[..]");
    row(new VisitorMonitoringChangedModelEvent(), 13, "VisitorMonitoringChangedModelEvent[..]");
    row(new CannedResponsePoolUpdatedModelEvent(), 14, "CannedResponsePoolUpdatedModelEvent[..]");
    row(new DisplayEventListUpdatedModelEvent({ 1 }, {}), 15, "DisplayEventListUpdatedModelEvent[..]");
    row(new TextMessageCreatedModelEvent(7, 5), 16, "TextMessageCreatedModelEvent[..]");
    row(new TypingNickNamesUpdatedModelEvent(5), 17, "TypingNickNamesUpdatedModelEvent[..]");
    row(new TalkersUpdatedModelEvent(5), 18, "TalkersUpdatedModelEvent[..]");
    row(new AcceptVisitorCallCommandSentModelEvent(5), 19, "AcceptVisitorCallCommandSentModelEvent[..]");
    // The pair is visitor 4 in room 5. The number jumps from 19 to 22 here because of the two
    // unused kinds.
    row(new VisitorToRoomRelationUpdatedModelEvent({ { 4, 5 } }, {}), 22, "VisitorToRoomRelationUpdatedModelEvent[..]");
    row(new IsOperatorConsoleStateLoadedUpdatedModelEvent(), 23, "IsOperatorConsoleStateLoadedUpdatedModelEvent[..]");
    row(new AppealToUserModelEvent("title", "text"), 24, "AppealToUserModelEvent[..]");
    // Empty brackets, not [..]: this class overrides toString().
    row(new VisitorPoolClearedModelEvent(), 25, "VisitorPoolClearedModelEvent[]");
    row(new AccessRestrictionsPoolUpdatedModelEvent(), 26, "AccessRestrictionsPoolUpdatedModelEvent[..]");
    row(new MyOperatorPermissionsChangedModelEvent(), 27, "MyOperatorPermissionsChangedModelEvent[..]");
    row(new TextMessageDeletedModelEvent(7, 5), 28, "TextMessageDeletedModelEvent[..]");
    row(new TextMessageUpdatedModelEvent(7, 5), 29, "TextMessageUpdatedModelEvent[..]");
    row(new RoomTranslationSettingsChangedModelEvent(5), 30, "RoomTranslationSettingsChangedModelEvent[..]");
    row(new UndeliveredTextMessagesChangedModelEvent(5), 31, "UndeliveredTextMessagesChangedModelEvent[..]");
    // clang-format on
}

void tst_ModelEvent::typeAndToString()
{
    QFETCH(ModelEventPointer, event);
    QFETCH(int, type);
    QFETCH(QString, text);

    // Compared as int, so a mismatch is reported as two plain numbers.
    QCOMPARE(int(event->type().m_value), type);
    // Through the base, as every receiver sees it.
    const ModelEvent& base = *event;
    QCOMPARE(base.toString(), text);
}

// Message id and room id are both qint64, so the compiler cannot catch a swap. Each event gets its
// own pair, 70 and 5, 71 and 6, 72 and 7, so a mixed-up member shows as a wrong number.
void tst_ModelEvent::textMessageEventsCarryTheMessageIdFirst()
{
    const TextMessageCreatedModelEvent created(70, 5);
    const TextMessageDeletedModelEvent deleted(71, 6);
    const TextMessageUpdatedModelEvent updated(72, 7);
    QCOMPARE(created.m_textMessageId, 70);
    QCOMPARE(created.m_roomId, 5);
    QCOMPARE(deleted.m_textMessageId, 71);
    QCOMPARE(deleted.m_roomId, 6);
    QCOMPARE(updated.m_textMessageId, 72);
    QCOMPARE(updated.m_roomId, 7);
}

// New and old value share a type in both events, so only a check with two different values can
// prove their order.
void tst_ModelEvent::relationAndStatusEventsCarryTheNewValueFirst()
{
    const RoomRelationTypeChangedModelEvent relation(5, RoomRelationType::Talker, RoomRelationType::Monitor);
    QCOMPARE(relation.m_roomId, 5);
    QCOMPARE(relation.m_newRoomRelationType.m_value, RoomRelationType::Talker);
    QCOMPARE(relation.m_oldRoomRelationType.m_value, RoomRelationType::Monitor);

    const RoomStatusChangedModelEvent status(6, RoomStatus::Regular, RoomStatus::VisitorCalling);
    QCOMPARE(status.m_roomId, 6);
    QCOMPARE(status.m_newRoomStatus.m_value, RoomStatus::Regular);
    QCOMPARE(status.m_oldRoomStatus.m_value, RoomStatus::VisitorCalling);
}

// A copied event has to stand on its own, down to the nested data of its visitors, after the event
// it was copied from is gone.
void tst_ModelEvent::visitorPoolUpdatedCopyKeepsFullVisitors()
{
    // Held by pointer so that the test can end its life before the checks.
    std::unique_ptr<VisitorPoolUpdatedModelEvent> original(
        new VisitorPoolUpdatedModelEvent({ 1 }, { visitor(2, "192.0.2.2") }, { visitor(3, "192.0.2.3") }));
    // The const members still allow copy construction; they only rule out assignment.
    const VisitorPoolUpdatedModelEvent copy(*original);
    // From here on the copy is the sole holder of the payload. If it merely referred to the
    // original, the checks below would read destroyed data.
    original.reset();

    QCOMPARE(copy.type().m_value, ModelEventType::VisitorPoolUpdatedModelEvent);
    QCOMPARE(copy.m_createdVisitorIds, QList<qint64> { 1 });
    QCOMPARE(copy.m_oldUpdatedVisitors.size(), 1);
    QCOMPARE(copy.m_oldUpdatedVisitors.first().m_ipAddress, "192.0.2.2");
    QCOMPARE(copy.m_deletedVisitors.size(), 1);
    const Visitor& deleted = copy.m_deletedVisitors.first();
    QCOMPARE(deleted.m_visitorId, 3);
    QCOMPARE(deleted.m_ipAddress, "192.0.2.3");
    // Reaches into the page list, one level below the visitor's own fields, to show that the copy
    // is not limited to the id and address.
    QCOMPARE(deleted.m_pages.lastPage().m_url, "https://example.com/");
}

// The constructors take containers by reference but store them by value, so later changes by the
// sender must not reach the event.
void tst_ModelEvent::payloadsAreCopies()
{
    QHash<qint64, qint64> added { { 4, 5 } };
    QList<qint64> removedIds { 9 };
    const VisitorToRoomRelationUpdatedModelEvent relations(added, {});
    const DisplayEventListUpdatedModelEvent displayEvents({}, removedIds);
    // Both sources change after the events are built: the hash grows to two pairs and the list
    // becomes empty. Qt containers share data until one side writes, so these writes detach the
    // local containers and leave the stored ones alone.
    added.insert(6, 7);
    removedIds.clear();

    // The outer parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    QCOMPARE(relations.m_addedRelations, (QHash<qint64, qint64> { { 4, 5 } }));
    QVERIFY(relations.m_removedRelations.isEmpty());
    QCOMPARE(displayEvents.m_removedDisplayEventIds, QList<qint64> { 9 });
}

TALVORA_TEST_CLASS(tst_ModelEvent)
#include "tst_modelevent.moc"
