/*
 * Tests the action that leaves a chat room, with and without the question asked first. A test adds
 * a room to its fixture, triggers the action from that room's set, and answers the confirmation if
 * one opens. The outcome is read from the room pool, from the rooms the fixture saw being left,
 * and from the confirmations still open. Closed panels are deleted through the event loop, so the
 * tests deliver deferred deletes before counting them.
 */
#include "room_actions/tests/roomactionsfixture.h"

#include "model_core/modelerror.h"
#include "model_core/roompool.h"
#include "qtaux_widgets_base/mbutton.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QTest>

using namespace room_actions_test;
using room_actions_impl::LeaveRoomConfirmationMessageBox;

namespace {

/// The one open confirmation; fails the test when there is not exactly one.
LeaveRoomConfirmationMessageBox* onlyConfirmation()
{
    const QList<LeaveRoomConfirmationMessageBox*> boxes = openLeaveConfirmations();
    // None open and several open both give null, so the caller's QVERIFY or QCOMPARE is what
    // fails.
    return boxes.size() == 1 ? boxes.first() : nullptr;
}

} // namespace

class tst_LeaveRoomAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leavesAtOnceWhenNotAsking();
    void asksFirstWithNoFocused();
    void answersOtherThanYesKeepTheRoom_data();
    void answersOtherThanYesKeepTheRoom();
    void aRepeatRaisesTheSamePanel();
    void eachRoomAndProfileHasItsOwnPanel();
    void yesAfterTheRoomWentLeavesNothing();
    void proactiveRoomIsLeftLocally();
    void monitoredRoomCannotBeLeft();
    void relationChangesShowAndHideTheAction();
    void missingRoomIsLogged();
};

void tst_LeaveRoomAction::leavesAtOnceWhenNotAsking()
{
    RoomActionsFixture f(QStringLiteral("leave-at-once"));
    f.setAskBeforeClosingRoom(false);
    f.addRoom(RoomA);
    // A guarded pointer, because triggering the action removes the room and with it the set that
    // owns the action.
    QPointer<QAction> leave = f.actions(RoomA)->leaveRoomAction();
    leave->activate(QAction::Trigger);
    QCOMPARE(f.leftRooms(), QStringList { QStringLiteral("5") });
    QVERIFY(!f.model->roomPool->contains(RoomA));
    QVERIFY(leave.isNull()); // Gone with its room's set.
    QVERIFY(openLeaveConfirmations().isEmpty());
}

void tst_LeaveRoomAction::asksFirstWithNoFocused()
{
    RoomActionsFixture f(QStringLiteral("leave-asks"));
    f.addRoom(RoomA);
    f.actions(RoomA)->leaveRoomAction()->activate(QAction::Trigger);
    LeaveRoomConfirmationMessageBox* box = onlyConfirmation();
    QVERIFY(box != nullptr);
    // Opening the question must not leave the room yet; the command may only follow the answer.
    QVERIFY(f.leftRooms().isEmpty());
    QCOMPARE(box->windowTitle(), QStringLiteral("Are you sure you want to close this room?"));
    QCOMPARE(box->buttons().size(), 2);
    QCOMPARE(box->buttons().at(0)->text(), QStringLiteral("Yes"));
    QCOMPARE(box->buttons().at(1)->text(), QStringLiteral("No"));
    QVERIFY(f.window->isAncestorOf(box));
    // Leaving ends the chat: "Yes" is red, "No" the default with the focus.
    QVERIFY(box->yesButton()->isDestructive());
    QVERIFY(box->noButton()->isDefault());
    // Focus arrives through the event loop, so the check is retried for a while instead of made
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), box->noButton());

    // The key is sent straight to "Yes", although "No" has the focus; Space presses the button
    // that receives it.
    QTest::keyClick(box->yesButton(), Qt::Key_Space);
    QCOMPARE(f.leftRooms(), QStringList { QStringLiteral("5") });
    // The panel is removed by a deferred delete, so without this step it would still be counted as
    // open.
    widget_input::deliverDeferredDeletes();
    QVERIFY(openLeaveConfirmations().isEmpty());
}

void tst_LeaveRoomAction::answersOtherThanYesKeepTheRoom_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("No") << "no";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("panel closed") << "close";
}

void tst_LeaveRoomAction::answersOtherThanYesKeepTheRoom()
{
    QFETCH(QString, answer);
    RoomActionsFixture f(QStringLiteral("leave-no"));
    f.addRoom(RoomA);
    f.actions(RoomA)->leaveRoomAction()->activate(QAction::Trigger);
    LeaveRoomConfirmationMessageBox* box = onlyConfirmation();
    QVERIFY(box != nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), box->noButton());
    // Three ways to refuse. Esc is sent to the "Yes" button to show that it refuses even there.
    // Closing goes through the surrounding panel, which is found by its name, the profile and the
    // room.
    if (answer == QLatin1String("no"))
        widget_input::click(box->noButton());
    else if (answer == QLatin1String("esc"))
        QTest::keyClick(box->yesButton(), Qt::Key_Escape);
    else
        ToolWidget::find(ToolWidgetKey(QStringLiteral("void room_actions_impl::LeaveRoomAction"), f.profile->profileName(), RoomA))
            ->close();
    widget_input::deliverDeferredDeletes();
    QVERIFY(openLeaveConfirmations().isEmpty());
    QVERIFY(f.leftRooms().isEmpty());
    QVERIFY(f.model->roomPool->contains(RoomA));
}

void tst_LeaveRoomAction::aRepeatRaisesTheSamePanel()
{
    RoomActionsFixture f(QStringLiteral("leave-repeat"));
    f.addRoom(RoomA);
    f.actions(RoomA)->leaveRoomAction()->activate(QAction::Trigger);
    QPointer<LeaveRoomConfirmationMessageBox> first = onlyConfirmation();
    QVERIFY(first);
    // The second trigger must bring back the open panel: a second one would make
    // onlyConfirmation() return null, and a replacement would have another address.
    f.actions(RoomA)->leaveRoomAction()->activate(QAction::Trigger);
    QCOMPARE(onlyConfirmation(), first.data());
}

void tst_LeaveRoomAction::eachRoomAndProfileHasItsOwnPanel()
{
    RoomActionsFixture f(QStringLiteral("leave-rooms"));
    // A second profile with a room of the same id, so a panel looked up by room alone would be
    // mixed up with the first profile's.
    RoomActionsFixture other(QStringLiteral("leave-rooms-other"));
    f.addRoom(RoomA);
    f.addRoom(RoomB);
    other.addRoom(RoomA);

    // Room A's question, then room B's: "Yes" in B's box must leave B only.
    f.actions(RoomA)->leaveRoomAction()->activate(QAction::Trigger);
    f.actions(RoomB)->leaveRoomAction()->activate(QAction::Trigger);
    other.actions(RoomA)->leaveRoomAction()->activate(QAction::Trigger);
    QCOMPARE(openLeaveConfirmations().size(), 3);
    LeaveRoomConfirmationMessageBox* boxB = leaveConfirmation(f.profile, RoomB);
    QVERIFY(boxB != nullptr);
    QVERIFY(leaveConfirmation(f.profile, RoomA) != nullptr);
    QVERIFY(leaveConfirmation(other.profile, RoomA) != nullptr);
    widget_input::click(boxB->yesButton());
    // RoomA is 5 and RoomB is 6, so a lone "6" shows that the box acted on its own room and not on
    // the one asked about first.
    QCOMPARE(f.leftRooms(), QStringList { QStringLiteral("6") });
    QVERIFY(other.leftRooms().isEmpty());
    QVERIFY(f.model->roomPool->contains(RoomA));
    QVERIFY(other.model->roomPool->contains(RoomA));
    widget_input::deliverDeferredDeletes();
    // Three panels were open and one was answered; the questions of the other room and the other
    // profile stay.
    QCOMPARE(openLeaveConfirmations().size(), 2);
}

void tst_LeaveRoomAction::yesAfterTheRoomWentLeavesNothing()
{
    RoomActionsFixture f(QStringLiteral("leave-gone"));
    f.addRoom(RoomA);
    f.actions(RoomA)->leaveRoomAction()->activate(QAction::Trigger);
    QPointer<LeaveRoomConfirmationMessageBox> box = onlyConfirmation();
    QVERIFY(box);
    f.model->roomPool->deleteRoom(RoomA);
    // The open question outlives its room, so its "Yes" has to cope with a room that is no longer
    // in the pool: it closes the box and sends no leave command.
    QVERIFY(box);
    widget_input::click(box->yesButton());
    widget_input::deliverDeferredDeletes();
    QVERIFY(box.isNull());
    QVERIFY(f.leftRooms().isEmpty());
}

void tst_LeaveRoomAction::proactiveRoomIsLeftLocally()
{
    RoomActionsFixture f(QStringLiteral("leave-proactive"));
    f.setAskBeforeClosingRoom(false);
    f.addRoom(Room::ProactiveRoomId);
    f.actions(Room::ProactiveRoomId)->leaveRoomAction()->activate(QAction::Trigger);
    QVERIFY(!f.model->roomPool->contains(Room::ProactiveRoomId));
    // The whole list of sent commands is checked, not just the leave commands: this room goes from
    // the pool without a word to the server.
    QVERIFY(f.network->sent().isEmpty());
}

void tst_LeaveRoomAction::monitoredRoomCannotBeLeft()
{
    RoomActionsFixture f(QStringLiteral("leave-monitored"));
    f.setAskBeforeClosingRoom(false);
    f.addRoom(RoomA, RoomRelationType::Monitor);
    QAction* leave = f.actions(RoomA)->leaveRoomAction();
    QVERIFY(!leave->isEnabled());
    QVERIFY(!leave->isVisible());
    // An action that is disabled does not emit triggered on activate(), so the room must stay even
    // with the question switched off.
    leave->activate(QAction::Trigger);
    QVERIFY(f.model->roomPool->contains(RoomA));
    QVERIFY(f.leftRooms().isEmpty());
}

void tst_LeaveRoomAction::relationChangesShowAndHideTheAction()
{
    RoomActionsFixture f(QStringLiteral("leave-relation"));
    Room* room = f.addRoom(RoomA, RoomRelationType::Monitor);
    QAction* leave = f.actions(RoomA)->leaveRoomAction();
    // The same action is watched through both changes, so it must follow the room's relation and
    // not just the one it was created with.
    room->setRoomRelationType(RoomRelationType::Talker);
    QVERIFY(leave->isEnabled());
    QVERIFY(leave->isVisible());
    room->setRoomRelationType(RoomRelationType::Monitor);
    QVERIFY(!leave->isEnabled());
    QVERIFY(!leave->isVisible());
}

void tst_LeaveRoomAction::missingRoomIsLogged()
{
    RoomActionsFixture f(QStringLiteral("leave-missing"));
    f.addRoom(RoomA);
    // A separate set without a parent, owned by the test. The fixture's own set goes away with the
    // room, so its action could not be triggered afterwards.
    std::unique_ptr<RoomActions> set(AbstractRoomActions::createImpl(RoomA, f.context.get(), nullptr));
    f.model->roomPool->deleteRoom(RoomA);
    LogCapture log;
    // Emitted directly, so that the handler runs whatever the action's enabled state is once the
    // room has gone.
    Q_EMIT set->leaveRoomAction()->triggered();
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { ModelError::msgRoomNotFoundByRoomId(RoomA) });
    // The question is on here, so an empty list shows that the missing room is noticed before any
    // panel is opened.
    QVERIFY(openLeaveConfirmations().isEmpty());
    QVERIFY(f.leftRooms().isEmpty());
}

TALVORA_TEST_CLASS(tst_LeaveRoomAction)

#include "tst_leaveroomaction.moc"
