/*
 * Checks which receivers a dispatched model event reaches, in what order and how often, mostly on
 * a dispatcher built alone and once behind a whole Model. The handlers come from a journal shared
 * within each test, which writes down receiver name and event kind, so one list shows both who was
 * called and in which order. Several cases change the subscriptions from inside a running handler:
 * they subscribe, unsubscribe, destroy receivers or dispatch again. The last case creates messages
 * in two rooms and so covers the model's own route to its dispatcher.
 */
#include "model_core/modeleventdispatcher.h"
#include "model_core/textmessagepool.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"
#include "modelfixtures.h"

#include <QPointer>
#include <QTest>

#include <memory>

using namespace model_fixtures;
using T = ModelEventType;
using Key = ModelEventKey;

namespace {

/// Notes in one list what each receiver was handed, as "name:kind".
class Journal
{
public:
    // The returned handler holds a pointer to this journal, so the journal has to be alive at each
    // dispatch that can reach the handler.
    ModelEventDispatcher::Handler note(const QString& name)
    {
        // The name is captured by value because callers pass temporaries, such as the result of
        // arg() in deliversByKindAndKey.
        return [this, name](const ModelEvent& event) { lines.append(name + QLatin1Char(':') + event.type().name()); };
    }

    // Entries stand in call order. A test that dispatches twice may clear the list in between to
    // look at the second event alone.
    QStringList lines;
};

// Builds an expected entry in the form the journal's handlers write. Both take the kind's name
// from ModelEventType, so the comparison does not depend on how that name is spelled.
QString line(const char* name, T::Value kind)
{
    return QString::fromLatin1(name) + QLatin1Char(':') + ModelEventType(kind).name();
}

} // namespace

// The dispatcher on its own and behind the model.
class tst_ModelEventDispatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the _data slot first and then the slot of the same name once for each row.
    void deliversByKindAndKey_data();
    void deliversByKindAndKey();
    void keepsTheOrderOfSubscription();
    void aKeyCarriedTwiceDeliversOnce();
    void subscriptionsMadeDuringDeliveryStartWithTheNextEvent();
    void subscriptionsEndedDuringDeliveryGetNoMore();
    void receiversDestroyedDuringDeliveryGetNoMore();
    void aReceiverMayDeleteItselfAndNestDeliveries();
    void setKeyFollowsAnotherRoomInPlace();
    void aKeyTheKindCannotCarryIsRefused();
    void theModelsEventsGoThroughIt();
};

// Each row pairs one event with the entries it must leave. Where two receivers are reached, they
// are listed in the order in which deliversByKindAndKey subscribes them.
void tst_ModelEventDispatcher::deliversByKindAndKey_data()
{
    // The events have different classes, so the column holds them through a pointer to the base; a
    // column of plain ModelEvent values would slice them.
    QTest::addColumn<std::shared_ptr<ModelEvent>>("event");
    QTest::addColumn<QStringList>("reached");

    // Receivers: "messages" all new messages, "room1" and "room2" new and
    // deleted messages of one room, "message10" one message's changes,
    // "visitor5" one visitor, "typing" every typing change.
    QTest::newRow("message in room 1") << std::shared_ptr<ModelEvent>(new TextMessageCreatedModelEvent(
        10, 1)) << QStringList { line("messages", T::TextMessageCreatedModelEvent), line("room1", T::TextMessageCreatedModelEvent) };
    QTest::newRow("message in room 2") << std::shared_ptr<ModelEvent>(new TextMessageCreatedModelEvent(
        11, 2)) << QStringList { line("messages", T::TextMessageCreatedModelEvent), line("room2", T::TextMessageCreatedModelEvent) };
    // No receiver asks for room 3, which leaves just the subscription made without a key.
    QTest::newRow("message in a third room") << std::shared_ptr<ModelEvent>(new TextMessageCreatedModelEvent(12, 3))
                                             << QStringList { line("messages", T::TextMessageCreatedModelEvent) };
    // The event names room 1 too, but room1 did not subscribe to edits: kind and key both have to
    // match.
    QTest::newRow("message 10 edited") << std::shared_ptr<ModelEvent>(new TextMessageUpdatedModelEvent(10, 1))
                                       << QStringList { line("message10", T::TextMessageUpdatedModelEvent) };
    // Two keys match here, room 1 and message 10, for two separate subscriptions.
    QTest::newRow("message 10 deleted") << std::shared_ptr<ModelEvent>(new TextMessageDeletedModelEvent(
        10, 1)) << QStringList { line("room1", T::TextMessageDeletedModelEvent), line("message10", T::TextMessageDeletedModelEvent) };
    QTest::newRow("typing in room 1") << std::shared_ptr<ModelEvent>(new TypingNickNamesUpdatedModelEvent(1))
                                      << QStringList { line("typing", T::TypingNickNamesUpdatedModelEvent) };
    // One matching visitor in a list of several is enough.
    QTest::newRow("visitor 5 among others") << std::shared_ptr<ModelEvent>(new VisitorPoolUpdatedModelEvent({ 4, 5 }, {}, {}))
                                            << QStringList { line("visitor5", T::VisitorPoolUpdatedModelEvent) };
    // Deleted visitors are carried as Visitor values instead of plain numbers, and the key must
    // match them as well.
    QTest::newRow("visitor 5 deleted") << std::shared_ptr<ModelEvent>(new VisitorPoolUpdatedModelEvent({}, {}, { Visitor(snapshot(5)) }))
                                       << QStringList { line("visitor5", T::VisitorPoolUpdatedModelEvent) };
    // Visitors 4 and 6 sit in two different lists of the event; neither is 5, so nobody is called.
    QTest::newRow("other visitors") << std::shared_ptr<ModelEvent>(new VisitorPoolUpdatedModelEvent({ 4 }, { Visitor(snapshot(6)) }, {}))
                                    << QStringList();
    QTest::newRow("a kind nobody wants") << std::shared_ptr<ModelEvent>(new RoomCreatedModelEvent(1)) << QStringList();
}

// Sets up the same receivers afresh for each row, so neither journal entries nor the delivery
// count carry over from the row before.
void tst_ModelEventDispatcher::deliversByKindAndKey()
{
    QFETCH(std::shared_ptr<ModelEvent>, event);
    QFETCH(QStringList, reached);
    ModelEventDispatcher dispatcher(nullptr);
    QObject receiver;
    Journal journal;
    // The order of these subscribe calls is part of the expected result: moving one changes the
    // rows that list two receivers.
    dispatcher.subscribe(&receiver, { T::TextMessageCreatedModelEvent }, journal.note("messages"));
    for (qint64 roomId : { 1, 2 }) {
        dispatcher.subscribe(&receiver, { T::TextMessageCreatedModelEvent, T::TextMessageDeletedModelEvent }, Key::room(roomId),
            journal.note(QStringLiteral("room%1").arg(roomId)));
    }
    dispatcher.subscribe(
        &receiver, { T::TextMessageUpdatedModelEvent, T::TextMessageDeletedModelEvent }, Key::textMessage(10), journal.note("message10"));
    dispatcher.subscribe(&receiver, { T::VisitorPoolUpdatedModelEvent }, Key::visitor(5), journal.note("visitor5"));
    dispatcher.subscribe(&receiver, { T::TypingNickNamesUpdatedModelEvent }, journal.note("typing"));

    dispatcher.dispatch(*event);

    QCOMPARE(journal.lines, reached);
    // The counter goes up by one for each handler called, not for each event: 2 for a message in
    // room 1, 0 for a kind nobody wants.
    QCOMPARE(dispatcher.deliveryCount(), quint64(reached.size()));
}

// Subscriptions with and without a key share one order, also across receivers. Serving the keyed
// ones first would give a, c, b, d here instead of a, b, c, d.
void tst_ModelEventDispatcher::keepsTheOrderOfSubscription()
{
    ModelEventDispatcher dispatcher(nullptr);
    QObject first;
    QObject second;
    Journal journal;
    // Every key and one key, interleaved over two receivers.
    dispatcher.subscribe(&second, { T::TalkersUpdatedModelEvent }, Key::room(1), journal.note("a"));
    dispatcher.subscribe(&first, { T::TalkersUpdatedModelEvent }, journal.note("b"));
    dispatcher.subscribe(&second, { T::TalkersUpdatedModelEvent }, Key::room(1), journal.note("c"));
    dispatcher.subscribe(&first, { T::TalkersUpdatedModelEvent }, Key::room(2), journal.note("not room 1"));
    dispatcher.subscribe(&second, { T::TalkersUpdatedModelEvent }, journal.note("d"));

    dispatcher.dispatch(TalkersUpdatedModelEvent(1));

    const T::Value kind = T::TalkersUpdatedModelEvent;
    QCOMPARE(journal.lines, QStringList({ line("a", kind), line("b", kind), line("c", kind), line("d", kind) }));
    // The subscription for room 2 counts too, although this event passed it by.
    QCOMPARE(dispatcher.subscriptionCount(kind), 5);
}

// The pairs are visitor and room, so the event carries room 1 three times, for visitors 5, 7 and
// 6. The room1 receiver must still be called once, and visitor6 is found although it stands in the
// second list.
void tst_ModelEventDispatcher::aKeyCarriedTwiceDeliversOnce()
{
    ModelEventDispatcher dispatcher(nullptr);
    QObject receiver;
    Journal journal;
    dispatcher.subscribe(&receiver, { T::VisitorToRoomRelationUpdatedModelEvent }, Key::room(1), journal.note("room1"));
    dispatcher.subscribe(&receiver, { T::VisitorToRoomRelationUpdatedModelEvent }, Key::visitor(6), journal.note("visitor6"));

    // Two visitors enter room 1 while visitor 6 leaves it.
    dispatcher.dispatch(VisitorToRoomRelationUpdatedModelEvent({ { 5, 1 }, { 7, 1 } }, { { 6, 1 } }));

    const T::Value kind = T::VisitorToRoomRelationUpdatedModelEvent;
    QCOMPARE(journal.lines, QStringList({ line("room1", kind), line("visitor6", kind) }));
}

void tst_ModelEventDispatcher::subscriptionsMadeDuringDeliveryStartWithTheNextEvent()
{
    ModelEventDispatcher dispatcher(nullptr);
    QObject receiver;
    Journal journal;
    dispatcher.subscribe(&receiver, { T::RoomCreatedModelEvent }, [&](const ModelEvent& event) {
        journal.note("first")(event);
        // Each run adds one more subscription. After the second dispatch there is still a single
        // "late" entry: the one added in the first run is served, the one added in the second run
        // has to wait.
        dispatcher.subscribe(&receiver, { T::RoomCreatedModelEvent }, Key::room(1), journal.note("late"));
    });

    dispatcher.dispatch(RoomCreatedModelEvent(1));
    QCOMPARE(journal.lines, QStringList { line("first", T::RoomCreatedModelEvent) });

    journal.lines.clear();
    dispatcher.dispatch(RoomCreatedModelEvent(1));
    QCOMPARE(journal.lines, QStringList({ line("first", T::RoomCreatedModelEvent), line("late", T::RoomCreatedModelEvent) }));
}

void tst_ModelEventDispatcher::subscriptionsEndedDuringDeliveryGetNoMore()
{
    ModelEventDispatcher dispatcher(nullptr);
    QObject receiver;
    Journal journal;
    // The handler captures both ids by reference because it is built before subscribe has returned
    // either of them. It reads them during dispatch, when both are set.
    ModelEventDispatcher::SubscriptionId second = 0;
    ModelEventDispatcher::SubscriptionId first = dispatcher.subscribe(&receiver, { T::RoomLoadedModelEvent }, [&](const ModelEvent& event) {
        journal.note("first")(event);
        // Ends itself and the one after it.
        dispatcher.unsubscribe(first);
        // This reads a captured variable after the handler has ended its own subscription, so the
        // dispatcher must keep a running handler alive until it returns.
        dispatcher.unsubscribe(second);
    });
    second = dispatcher.subscribe(&receiver, { T::RoomLoadedModelEvent }, Key::room(1), journal.note("second"));
    dispatcher.subscribe(&receiver, { T::RoomLoadedModelEvent }, journal.note("third"));

    // The first event reaches "first" and "third", the second one "third" alone, which shows that
    // neither ended subscription comes back.
    dispatcher.dispatch(RoomLoadedModelEvent(1));
    dispatcher.dispatch(RoomLoadedModelEvent(1));

    const T::Value kind = T::RoomLoadedModelEvent;
    QCOMPARE(journal.lines, QStringList({ line("first", kind), line("third", kind), line("third", kind) }));
    QCOMPARE(dispatcher.subscriptionCount(kind), 1);
}

void tst_ModelEventDispatcher::receiversDestroyedDuringDeliveryGetNoMore()
{
    ModelEventDispatcher dispatcher(nullptr);
    QObject first;
    // These two live on the heap so that the handler below can delete them. One subscribes without
    // a key and one with a key, so both ways of subscribing are covered.
    auto* doomed = new QObject;
    auto* doomedByKey = new QObject;
    QObject last;
    Journal journal;
    dispatcher.subscribe(&first, { T::RoomDeletedModelEvent }, [&](const ModelEvent& event) {
        journal.note("first")(event);
        // Both receivers go while the dispatch is under way and before their own turn, so the
        // dispatcher must notice it between two handlers.
        delete doomed;
        delete doomedByKey;
    });
    dispatcher.subscribe(doomed, { T::RoomDeletedModelEvent }, journal.note("doomed"));
    dispatcher.subscribe(doomedByKey, { T::RoomDeletedModelEvent }, Key::room(1), journal.note("doomed by key"));
    dispatcher.subscribe(&last, { T::RoomDeletedModelEvent }, journal.note("last"));

    dispatcher.dispatch(RoomDeletedModelEvent(1));

    const T::Value kind = T::RoomDeletedModelEvent;
    QCOMPARE(journal.lines, QStringList({ line("first", kind), line("last", kind) }));
    // Destroying a receiver also removes its subscriptions: four were made, and those of first and
    // last remain.
    QCOMPARE(dispatcher.subscriptionCount(kind), 2);
}

void tst_ModelEventDispatcher::aReceiverMayDeleteItselfAndNestDeliveries()
{
    ModelEventDispatcher dispatcher(nullptr);
    // The QPointer turns null once the object is deleted, which the check after the dispatches
    // relies on.
    QPointer<QObject> selfDeleting = new QObject;
    QObject receiver;
    Journal journal;
    dispatcher.subscribe(selfDeleting.data(), { T::RoomCreatedModelEvent }, [&](const ModelEvent& event) {
        journal.note("self-deleting")(event);
        // A change made while the event is delivered is announced at once.
        dispatcher.dispatch(RoomLoadedModelEvent(1));
        // Deletes the receiver whose handler is running. The outer dispatch must still go on to
        // the next receiver.
        delete selfDeleting.data();
    });
    dispatcher.subscribe(&receiver, { T::RoomCreatedModelEvent, T::RoomLoadedModelEvent }, Key::room(1), journal.note("receiver"));

    dispatcher.dispatch(RoomCreatedModelEvent(1));
    dispatcher.dispatch(RoomCreatedModelEvent(1));

    QVERIFY(selfDeleting.isNull());
    // The nested event is delivered in full before the outer one continues, so the receiver sees
    // RoomLoaded ahead of RoomCreated. The last entry comes from the second dispatch, when the
    // self-deleting receiver is gone.
    QCOMPARE(journal.lines,
        QStringList({ line("self-deleting", T::RoomCreatedModelEvent), line("receiver", T::RoomLoadedModelEvent),
            line("receiver", T::RoomCreatedModelEvent), line("receiver", T::RoomCreatedModelEvent) }));
}

void tst_ModelEventDispatcher::setKeyFollowsAnotherRoomInPlace()
{
    ModelEventDispatcher dispatcher(nullptr);
    QObject receiver;
    Journal journal;
    const auto following = dispatcher.subscribe(&receiver, { T::TalkersUpdatedModelEvent }, Key::room(1), journal.note("following"));
    dispatcher.subscribe(&receiver, { T::TalkersUpdatedModelEvent }, journal.note("after"));

    // Only the key changes, not the place in the order. Event 1 now reaches "after" alone; event 2
    // reaches "following" ahead of "after", which ending and renewing the subscription would have
    // reversed.
    dispatcher.setKey(following, Key::room(2));
    dispatcher.dispatch(TalkersUpdatedModelEvent(1));
    dispatcher.dispatch(TalkersUpdatedModelEvent(2));

    const T::Value kind = T::TalkersUpdatedModelEvent;
    QCOMPARE(journal.lines, QStringList({ line("after", kind), line("following", kind), line("after", kind) }));
}

void tst_ModelEventDispatcher::aKeyTheKindCannotCarryIsRefused()
{
    ModelEventDispatcher dispatcher(nullptr);
    QObject receiver;
    Journal journal;
    // Has to exist before subscribe is called, since the refusal is logged there and not at
    // dispatch.
    LogCapture log;

    // Neither kind can carry a visitor key, so each is refused with its own message, in the order
    // of the list.
    dispatcher.subscribe(
        &receiver, { T::OperatorPoolUpdatedModelEvent, T::TalkersUpdatedModelEvent }, Key::visitor(1), journal.note("visitor"));

    QCOMPARE(log.texts(QtCriticalMsg),
        QStringList({ QStringLiteral("Model event kind carries no such key: OperatorPoolUpdatedModelEvent"),
            QStringLiteral("Model event kind carries no such key: TalkersUpdatedModelEvent") }));
    QCOMPARE(dispatcher.subscriptionCount(T::OperatorPoolUpdatedModelEvent), 0);
}

void tst_ModelEventDispatcher::theModelsEventsGoThroughIt()
{
    Model model(nullptr);
    addRoom(&model, 1);
    addRoom(&model, 2);
    QObject receiver;
    Journal journal;
    const T::Value kind = T::TextMessageCreatedModelEvent;
    // Subscribes to room 2 alone, so the message created in room 1 has to stay unseen and the one
    // in room 2 has to arrive.
    model.modelEventDispatcher->subscribe(&receiver, { kind }, Key::room(2), journal.note("room2"));

    model.roomPool->findRoomByRoomId(1)->textMessagePool->createTextMessage(message(10, 1, 900));
    QCOMPARE(journal.lines, QStringList());
    model.roomPool->findRoomByRoomId(2)->textMessagePool->createTextMessage(message(11, 2, 900));
    QCOMPARE(journal.lines, QStringList { line("room2", kind) });
}

TALVORA_TEST_CLASS(tst_ModelEventDispatcher)

#include "tst_modeleventdispatcher.moc"
