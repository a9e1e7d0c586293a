/*
 * Drives a ViewContext through the fixture's model and fake network and checks its state and
 * signals. Much of it turns on timing: a new room becomes current one event loop turn later, while
 * a deletion corrects the current room at once, so the places where processEvents() is called, or
 * left out, are part of what is tested. The change signals carry the new value first and the old
 * one second. Other tests cover edit mode, the cache of room actions, leaving rooms, image preview
 * flags and the path of a server event.
 */
#include "viewcontextfixture.h"

#include "chat_server_event_handler/chatservereventhandler.h"
#include "config/textmessagepaneconfig.h"
#include "controller/controller.h"
#include "model_core/visitorpool.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "view_context/roomactions.h"
#include "view_context/roomtoimagepreviewrelations.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace view_context_test;

namespace {

/// Room actions that only know their room.
class StubRoomActions : public RoomActions
{
public:
    // Made without a parent: the context adopts the object it is handed, as
    // roomActionsAreMadeOnceAndEndWithTheirRoom() checks.
    explicit StubRoomActions(qint64 roomId)
        : RoomActions(nullptr)
        , m_roomId(roomId)
    { }

    qint64 roomId() const override { return m_roomId; }
    QAction* copyNicknameAction() const override { return nullptr; }
    QAction* copyLastMessageAction() const override { return nullptr; }
    QAction* leaveRoomAction() const override { return nullptr; }
    QAction* sendFilesAction() const override { return nullptr; }
    QAction* sendImageFromClipboardAction() const override { return nullptr; }
    QAction* showOperatorsInvitationList() const override { return nullptr; }
    QAction* snippingToolAction() const override { return nullptr; }
    QAction* toggleRoomImagePreviewAction() const override { return nullptr; }
    QAction* blockVisitorByIPAction() const override { return nullptr; }
    void addActionsTo(QMenu*) const override { }
    QAction* createInviteOperatorToRoomAction(qint64, QObject*) const override { return nullptr; }

private:
    qint64 m_roomId;
};

/// Answers the context's requests as the main window does.
void answerRoomActionRequests(ViewContext* context)
{
    // The answer goes back through the out pointer, so the slot has to run before the emission
    // returns. A direct connection within one thread does that; a queued one would come too late.
    QObject::connect(context, &ViewContext::createRoomActionsRequested, context,
        [](qint64 roomId, RoomActions** out) { *out = new StubRoomActions(roomId); });
}

// Reduces the recorded signals to their first argument, the new room id, in order of emission.
QList<qint64> currentRoomChanges(const QSignalSpy& spy)
{
    QList<qint64> ids;
    for (const QList<QVariant>& arguments : spy)
        ids.append(arguments.at(0).toLongLong());
    return ids;
}

} // namespace

class tst_ViewContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithItsCoreAndNothingShared();
    void setCurrentRoomEmitsOnlyOnAChange();
    void firstRoomBecomesCurrentOneTurnLaterAndASecondDoesNotTakeOver();
    void deletingTheCurrentRoomChoosesTheFirstRemaining_data();
    void deletingTheCurrentRoomChoosesTheFirstRemaining();
    void serverRoomReplacesThePendingInvitationRoom();
    void newInvitationRoomBecomesCurrent();
    void deferredChoiceIsDroppedWithTheContext();
    void setCurrentViewEmitsOnlyOnAChange();
    void editModeStartsOnlyForAnEditableMessage();
    void leavingEditModeWhileNotEditingEmitsNothing();
    void deletingTheEditedMessageOrItsRoomEndsEditMode_data();
    void deletingTheEditedMessageOrItsRoomEndsEditMode();
    void roomActionsAreMadeOnceAndEndWithTheirRoom();
    void roomActionsWithoutAnAnswerAreNotCached();
    void leaveAllRoomsLeavesOnlyTalkerRooms();
    void imagePreviewFlagsFollowTheRoomsAndTheProfileDefault();
    void serverEventsReachTheModel();
};

void tst_ViewContext::startsWithItsCoreAndNothingShared()
{
    ViewContextFixture f(QStringLiteral("vcStart"));
    ViewContext* context = f.context.get();
    QCOMPARE(context->profile, f.profile);
    // Being children of the context, these parts are deleted with it.
    QCOMPARE(context->model->parent(), context);
    QCOMPARE(context->network, static_cast<Network*>(f.network));
    QCOMPARE(context->network->parent(), context);
    QCOMPARE(context->controller->parent(), context);
    QCOMPARE(context->chatServerEventHandler->parent(), context);
    QCOMPARE(context->roomToImagePreviewRelations->parent(), context);
    // -1 stands for no current room.
    QCOMPARE(context->currentRoomId(), -1);
    QVERIFY(context->currentRoom() == nullptr);
    // Null does not count as current, even though currentRoom() is null at this point too.
    QVERIFY(!context->isRoomCurrent(nullptr));
    QCOMPARE(context->currentView, CurrentViewIndex(CurrentViewIndex::Chats));
    QVERIFY(context->currentTextMessageEdit.isNull);
    // The window and the action sets are null in a context without a main window, so code using
    // them has to check.
    QVERIFY(context->mainWindow() == nullptr);
    QVERIFY(context->globalActions() == nullptr);
    QVERIFY(context->coreActions() == nullptr);
    QVERIFY(context->mainWindowActions() == nullptr);
}

void tst_ViewContext::setCurrentRoomEmitsOnlyOnAChange()
{
    ViewContextFixture f(QStringLiteral("vcSetRoom"));
    QSignalSpy spy(f.context.get(), &ViewContext::currentRoomChanged);
    // -1 is already the current id, so nothing changes.
    f.context->setCurrentRoom(-1);
    QCOMPARE(spy.count(), 0);
    // An id the model does not hold is taken as it is.
    f.context->setCurrentRoom(42);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toLongLong(), 42);
    QCOMPARE(spy.at(0).at(1).toLongLong(), -1);
    // The id is kept, but looking it up in the model finds nothing. currentRoom() can thus be null
    // while currentRoomId() is not -1.
    QVERIFY(f.context->currentRoom() == nullptr);
    f.context->setCurrentRoom(42);
    QCOMPARE(spy.count(), 1);
}

void tst_ViewContext::firstRoomBecomesCurrentOneTurnLaterAndASecondDoesNotTakeOver()
{
    ViewContextFixture f(QStringLiteral("vcFirstRoom"));
    QSignalSpy spy(f.context.get(), &ViewContext::currentRoomChanged);
    Room* first = f.addRoom(10);
    // Still none: the choice is queued and needs the event loop to run.
    QCOMPARE(f.context->currentRoomId(), -1);
    QCoreApplication::processEvents();
    QCOMPARE(f.context->currentRoomId(), 10);
    QCOMPARE(f.context->currentRoom(), first);
    QVERIFY(f.context->isRoomCurrent(first));

    Room* second = f.addRoom(20);
    // Gives a queued choice for the second room the chance to run, so that the checks below do not
    // pass merely for being early.
    QCoreApplication::processEvents();
    QCOMPARE(f.context->currentRoomId(), 10);
    QVERIFY(!f.context->isRoomCurrent(second));
    // One change in all: the second room caused none.
    QCOMPARE(currentRoomChanges(spy), QList<qint64> { 10 });
}

void tst_ViewContext::deletingTheCurrentRoomChoosesTheFirstRemaining_data()
{
    QTest::addColumn<QList<qint64>>("rooms");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<qint64>("expected");
    // Without 2 the rooms are 1 and 3, and the first of them is taken, not the neighbour that
    // follows.
    QTest::newRow("the first of the others") << QList<qint64> { 1, 2, 3 } << qint64(2) << qint64(1);
    QTest::newRow("the first goes, the next") << QList<qint64> { 1, 2, 3 } << qint64(1) << qint64(2);
    // Nothing remains to choose, so the id falls back to -1.
    QTest::newRow("the last goes, none") << QList<qint64> { 5 } << qint64(5) << qint64(-1);
}

void tst_ViewContext::deletingTheCurrentRoomChoosesTheFirstRemaining()
{
    QFETCH(QList<qint64>, rooms);
    QFETCH(qint64, current);
    QFETCH(qint64, expected);
    ViewContextFixture f(QStringLiteral("vcDeleteRoom"));
    // Without an answer roomActions() would return null, and there would be no object to watch.
    answerRoomActionRequests(f.context.get());
    for (qint64 roomId : rooms)
        f.addRoom(roomId);
    // Runs the queued choice of the first room now; left pending, it could interfere with the room
    // set next.
    QCoreApplication::processEvents();
    f.context->setCurrentRoom(current);
    QPointer<RoomActions> actions = f.context->roomActions(current);
    QVERIFY(actions);

    // Created after the room was set, so it counts just the change that the deletion causes.
    QSignalSpy spy(f.context.get(), &ViewContext::currentRoomChanged);
    f.model->roomPool->deleteRoom(current);
    // At once, within the deletion's announcement.
    QCOMPARE(f.context->currentRoomId(), expected);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toLongLong(), current);
    // The actions are gone without a turn of the event loop, so nobody may keep a raw pointer to
    // them across a room's deletion.
    QVERIFY(actions.isNull());
}

void tst_ViewContext::serverRoomReplacesThePendingInvitationRoom()
{
    ViewContextFixture f(QStringLiteral("vcProactive"));
    f.addRoom(1);
    QCoreApplication::processEvents();
    model_fixtures::addVisitor(f.model, 55);
    f.model->roomPool->createProactiveRoom(55);
    QCoreApplication::processEvents();
    // Unlike an ordinary second room, an invitation room takes over although room 1 was current.
    QCOMPARE(f.context->currentRoomId(), Room::ProactiveRoomId);
    // Makes the room replaceable: a new room arriving now removes it. The test after this one
    // shows that a room not yet pending stays.
    f.model->roomPool->findRoomByRoomId(Room::ProactiveRoomId)->setProactivePending();

    f.addRoom(900);
    // Removed within addRoom() itself, before the event loop runs.
    QVERIFY(!f.model->roomPool->contains(Room::ProactiveRoomId));
    // The placeholder's deletion corrects the current room at once...
    QCOMPARE(f.context->currentRoomId(), 1);
    QCoreApplication::processEvents();
    // ... and one turn later the server's room is current.
    QCOMPARE(f.context->currentRoomId(), 900);
}

void tst_ViewContext::newInvitationRoomBecomesCurrent()
{
    ViewContextFixture f(QStringLiteral("vcInvite"));
    f.addRoom(1);
    QCoreApplication::processEvents();
    model_fixtures::addVisitor(f.model, 56);
    f.model->roomPool->createProactiveRoom(56);
    // The takeover by an invitation room is deferred as well.
    QCOMPARE(f.context->currentRoomId(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(f.context->currentRoomId(), Room::ProactiveRoomId);
    // Not pending yet: another new room does not replace it.
    f.addRoom(2);
    QVERIFY(f.model->roomPool->contains(Room::ProactiveRoomId));
    QCoreApplication::processEvents();
    // Room 2 neither replaced the invitation room nor became current, since an ordinary room does
    // not push out a current one.
    QCOMPARE(f.context->currentRoomId(), Room::ProactiveRoomId);
}

void tst_ViewContext::deferredChoiceIsDroppedWithTheContext()
{
    ViewContextFixture f(QStringLiteral("vcDropped"));
    QSignalSpy spy(f.context.get(), &ViewContext::currentRoomChanged);
    // Queues the choice of room 1 and leaves it pending.
    f.addRoom(1);
    // Destroys the context before the event loop runs. The pending choice must go with it, or it
    // would run on a deleted object. The spy may outlive its sender and can still be read.
    f.context.reset();
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
}

void tst_ViewContext::setCurrentViewEmitsOnlyOnAChange()
{
    ViewContextFixture f(QStringLiteral("vcView"));
    QSignalSpy spy(f.context.get(), &ViewContext::currentViewChanged);
    // Chats is the view a context starts with, so this is no change.
    f.context->setCurrentView(CurrentViewIndex::Chats);
    QCOMPARE(spy.count(), 0);
    f.context->setCurrentView(CurrentViewIndex::Location);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<CurrentViewIndex>(), CurrentViewIndex(CurrentViewIndex::Location));
    QCOMPARE(f.context->currentView, CurrentViewIndex(CurrentViewIndex::Location));
    f.context->setCurrentView(CurrentViewIndex::Location);
    QCOMPARE(spy.count(), 1);
}

void tst_ViewContext::editModeStartsOnlyForAnEditableMessage()
{
    ViewContextFixture f(QStringLiteral("vcEdit"));
    // Needed for the accepted edit below: without a login the permission checker refuses.
    f.signIn();
    f.addRoom(1);
    f.addMessage(1, 100);
    // The third argument is the author; 99 is another operator.
    f.addMessage(1, 101, 99);
    QSignalSpy spy(f.context.get(), &ViewContext::currentTextMessageEditChanged);

    // A colleague's message: refused without a word.
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(1, 101));
    QCOMPARE(spy.count(), 0);
    QVERIFY(f.context->currentTextMessageEdit.isNull);

    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(1, 100));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<CurrentTextMessageEdit>(), CurrentTextMessageEdit(1, 100));
    // The old value is the null edit, meaning that nothing was being edited before.
    QVERIFY(spy.at(0).at(1).value<CurrentTextMessageEdit>().isNull);
    QCOMPARE(f.context->currentTextMessageEdit, CurrentTextMessageEdit(1, 100));

    // The same edit again changes nothing; leaving it always succeeds.
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(1, 100));
    QCOMPARE(spy.count(), 1);
    // Offline, the permission checker would refuse an edit. The null edit below is accepted all
    // the same, so edit mode can be left after the connection is lost.
    f.network->setStateSilently(NetworkState::SteadyOffline);
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit());
    QCOMPARE(spy.count(), 2);
    QVERIFY(f.context->currentTextMessageEdit.isNull);
}

void tst_ViewContext::leavingEditModeWhileNotEditingEmitsNothing()
{
    ViewContextFixture f(QStringLiteral("vcEditNull"));
    QSignalSpy spy(f.context.get(), &ViewContext::currentTextMessageEditChanged);
    // The current edit is already null, so setting a null one is no change.
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit());
    QCOMPARE(spy.count(), 0);
}

void tst_ViewContext::deletingTheEditedMessageOrItsRoomEndsEditMode_data()
{
    // Each row picks one way for the edited message to vanish: by itself, or along with its room.
    QTest::addColumn<bool>("deleteRoom");
    QTest::newRow("message deleted") << false;
    QTest::newRow("room deleted") << true;
}

void tst_ViewContext::deletingTheEditedMessageOrItsRoomEndsEditMode()
{
    QFETCH(bool, deleteRoom);
    ViewContextFixture f(QStringLiteral("vcEditGone"));
    f.signIn();
    Room* room = f.addRoom(1);
    f.addMessage(1, 100);
    // A second message, which can be deleted without touching the one being edited.
    f.addMessage(1, 102);
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(1, 100));
    // Created after edit mode began, so it counts just what ends it.
    QSignalSpy spy(f.context.get(), &ViewContext::currentTextMessageEditChanged);

    // Another message going leaves edit mode alone.
    room->textMessagePool->removeTextMessageByTextMessageId(102);
    QCOMPARE(spy.count(), 0);

    // Either way the context has to notice by itself; the test does not call
    // setCurrentTextMessageEdit() again.
    if (deleteRoom)
        f.model->roomPool->deleteRoom(1);
    else
        room->textMessagePool->removeTextMessageByTextMessageId(100);
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.at(0).at(0).value<CurrentTextMessageEdit>().isNull);
    // The old value still names room 1 and message 100 although the message is gone. Receivers can
    // use the ids but must not expect to find the message.
    QCOMPARE(spy.at(0).at(1).value<CurrentTextMessageEdit>(), CurrentTextMessageEdit(1, 100));
}

void tst_ViewContext::roomActionsAreMadeOnceAndEndWithTheirRoom()
{
    ViewContextFixture f(QStringLiteral("vcRoomActions"));
    answerRoomActionRequests(f.context.get());
    QSignalSpy requests(f.context.get(), &ViewContext::createRoomActionsRequested);
    f.addRoom(3);
    RoomActions* actions = f.context->roomActions(3);
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->roomId(), 3);
    // The stub was made without a parent, so the context has set itself as the owner.
    QCOMPARE(actions->parent(), f.context.get());
    QCOMPARE(f.context->roomActions(3), actions);
    // The second call for room 3 returned the cached object and asked nobody.
    QCOMPARE(requests.count(), 1);

    // Also for an id that names no room.
    QVERIFY(f.context->roomActions(-1) != nullptr);
    QCOMPARE(requests.count(), 2);

    // A raw pointer could not show the deletion; QPointer turns null when its object is destroyed.
    QPointer<RoomActions> guard = actions;
    f.model->roomPool->deleteRoom(3);
    QVERIFY(guard.isNull());
    f.addRoom(3);
    QVERIFY(f.context->roomActions(3) != nullptr);
    // The third request, after those for 3 and -1, is for room 3 again. The deletion also emptied
    // its cache entry, so the reused id gets new actions and not a dangling pointer.
    QCOMPARE(requests.count(), 3);
}

void tst_ViewContext::roomActionsWithoutAnAnswerAreNotCached()
{
    ViewContextFixture f(QStringLiteral("vcNoActions"));
    QSignalSpy requests(f.context.get(), &ViewContext::createRoomActionsRequested);
    QVERIFY(f.context->roomActions(3) == nullptr);
    QVERIFY(f.context->roomActions(3) == nullptr);
    // One request per call: a null result is not remembered, so a handler connected later can
    // still supply the actions.
    QCOMPARE(requests.count(), 2);
}

void tst_ViewContext::leaveAllRoomsLeavesOnlyTalkerRooms()
{
    ViewContextFixture f(QStringLiteral("vcLeaveAll"));
    f.signIn();
    f.addRoom(1);
    // The monitored room sits between two talker rooms, so the loop has to pass over it and go on
    // to 3.
    f.addRoom(2, RoomRelationType::Monitor);
    f.addRoom(3);
    // Drops whatever was sent during the setup, so that the count below covers leaving alone.
    f.network->commands.clear();
    f.context->leaveAllRooms();
    // The left rooms are out of the pool as soon as the call returns.
    QCOMPARE(f.model->roomPool->roomIds(), QList<qint64> { 2 });
    const QStringList sent = f.network->sent();
    QCOMPARE(sent.size(), 2);
    // Commands go out in room order. The space before the id keeps an id such as 11 from passing
    // for 1.
    QVERIFY2(sent.at(0).endsWith(QLatin1String(" 1")) && sent.at(1).endsWith(QLatin1String(" 3")), qPrintable(sent.join(", ")));
}

void tst_ViewContext::imagePreviewFlagsFollowTheRoomsAndTheProfileDefault()
{
    ViewContextFixture f(QStringLiteral("vcPreview"));
    RoomToImagePreviewRelations* relations = f.context->roomToImagePreviewRelations;
    QSignalSpy spy(f.context.get(), &ViewContext::roomToImagePreviewRelationsChanged);

    // A room never created: ignored, and the profile's default is answered.
    relations->setShowImagePreviewByRoomId(8, false);
    // True is the default in a fresh profile, and the false set a line earlier has left no trace.
    QVERIFY(relations->showImagePreviewByRoomId(8));
    QCOMPARE(spy.count(), 0);

    f.addRoom(8);
    // The new room took the default, true, so setting true again is no change and emits nothing.
    relations->setShowImagePreviewByRoomId(8, true);
    QCOMPARE(spy.count(), 0);
    relations->setShowImagePreviewByRoomId(8, false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toLongLong(), 8);
    QVERIFY(!relations->showImagePreviewByRoomId(8));

    // A later change of the default leaves existing rooms alone; new rooms take it.
    TextMessagePaneConfig config = TextMessagePaneConfig::getFrom(f.profile);
    // From here on the default is false, and the flag of room 8 has been false since the step
    // above.
    config.m_showImagePreviewsByDefault = false;
    config.saveTo(f.profile);
    // An explicit true holds against the new default.
    relations->setShowImagePreviewByRoomId(8, true);
    QVERIFY(relations->showImagePreviewByRoomId(8));
    f.addRoom(9);
    // Room 9 was created after the save and so starts with false.
    QVERIFY(!relations->showImagePreviewByRoomId(9));

    f.model->roomPool->deleteRoom(8);
    // Room 8 was true until its deletion. The flag went with the room, and the answer falls back
    // to the default, now false.
    QVERIFY(!relations->showImagePreviewByRoomId(8));
}

void tst_ViewContext::serverEventsReachTheModel()
{
    // The handler is built on this context's model and network.
    ViewContextFixture f(QStringLiteral("vcHandler"));
    // The event is chosen by its name. The logout counted on the fixture's network shows that the
    // handler acts on the network given to this context.
    f.context->chatServerEventHandler->onChatServerEvent(QStringLiteral("OperatorForceLogoutEvent"), QString());
    QCOMPARE(f.network->logoutCount, 1);
}

TALVORA_TEST_CLASS(tst_ViewContext)

#include "tst_viewcontext.moc"
