/*
 * Tests the keyboard actions of the pane: accepting, denying, walking to the next room, and
 * closing one chat or all of them. press() finds an action by its shortcut among the pane's own
 * actions and triggers it, and the tests then read the current room, the sent commands, the rooms
 * left or the open questions. Most tests set the current room first, because all actions but the
 * closing of all chats work on it. Where the question before closing is switched off, a room is
 * left at once and leftRooms() shows it directly.
 */
#include "room_tab_pane/tests/roomtabpanefixture.h"

#include "qtaux_widgets_base/mbutton.h"
#include "room_tab_pane/src/impl/actions.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QTest>

using namespace room_tab_pane_test;
using room_actions_test::leaveConfirmation;
using room_actions_test::openLeaveConfirmations;

namespace {

/// The open close-all questions of the whole application.
QList<LeaveAllRoomsConfirmationMessageBox*> openCloseAllQuestions()
{
    QList<LeaveAllRoomsConfirmationMessageBox*> result;
    // Looks at the widgets of the whole application, so a box that was closed but not yet deleted
    // still counts.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* box = dynamic_cast<LeaveAllRoomsConfirmationMessageBox*>(widget))
            result.append(box);
    }
    return result;
}

/// The pane's action of that shortcut, triggered as the key press would.
void press(RoomTabPaneFixture& f, const char* shortcut)
{
    const QKeySequence sequence(QString::fromLatin1(shortcut));
    // Triggering the action directly needs neither focus nor an active window. The qualified call
    // takes QWidget's list, whatever a derived class may declare under that name.
    for (QAction* action : f.pane->QWidget::actions()) {
        if (action->shortcut() == sequence) {
            action->trigger();
            return;
        }
    }
    // Leaves only this helper: the test is marked as failed, but its caller runs on.
    QFAIL("no action of that shortcut");
}

} // namespace

class tst_Actions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actionsAreThePane();
    void switchToNextRoomWalksTheCurrentList_data();
    void switchToNextRoomWalksTheCurrentList();
    void acceptAndDenyOnlyAWaitingCall_data();
    void acceptAndDenyOnlyAWaitingCall();
    void closeChatLeavesTheCurrentTalkerRoom();
    void closeChatAsksAboutTheRoomInView();
    void closeAllWithoutAsking();
    void closeAllAsksOnce();
    void noCurrentRoomDoesNothing();
};

// The order matters beyond its looks: noCurrentRoomDoesNothing() picks the first four actions by
// position.
void tst_Actions::actionsAreThePane()
{
    RoomTabPaneFixture f(QStringLiteral("actions-list"));
    f.makePane();
    QStringList texts;
    QStringList shortcuts;
    for (const QAction* action : f.pane->QWidget::actions()) {
        texts.append(action->text());
        shortcuts.append(action->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(texts, (QStringList { "Accept Chat", "Deny Chat", "Switch To Next Room", "Close Chat", "Close All Chats" }));
    QCOMPARE(shortcuts, (QStringList { "Ctrl+Shift+A", "Ctrl+Shift+D", "Ctrl+E", "Ctrl+Shift+X", "Ctrl+Shift+Q" }));
}

void tst_Actions::switchToNextRoomWalksTheCurrentList_data()
{
    QTest::addColumn<bool>("sorting");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QList<qint64>>("walk");
    // Talker rooms 5, 6, 7 (a visitor wrote last into 5), monitored 8 and 9.
    QTest::newRow("pool order, wrapping") << false << qint64(6) << QList<qint64> { 7, 5, 6 };
    // Room 5 has the newest visitor message, room 6 an older one and room 7 none, so the sorted
    // list is 5, 6, 7 and the walk from 5 ends at 5 again.
    QTest::newRow("sorted order") << true << qint64(5) << QList<qint64> { 6, 7, 5 };
    // The walk stays in the list of the current room: after 9 it returns to 8 and does not go on
    // to the talker rooms.
    QTest::newRow("monitored rooms only") << false << qint64(8) << QList<qint64> { 9, 8 };
}

void tst_Actions::switchToNextRoomWalksTheCurrentList()
{
    QFETCH(bool, sorting);
    QFETCH(qint64, start);
    QFETCH(QList<qint64>, walk);
    RoomTabPaneFixture f(QStringLiteral("actions-next"));
    f.addRoom(5);
    f.addRoom(6);
    f.addRoom(7);
    f.addRoom(8, RoomRelationType::Monitor);
    f.addRoom(9, RoomRelationType::Monitor);
    f.addMessage(6, 1, TextMessageType::VisitorMessage, QStringLiteral("older"));
    f.addMessage(5, 2, TextMessageType::VisitorMessage, QStringLiteral("newer"));
    f.makePane();
    // Changes the setting with the pane already built, so the new order has to reach the existing
    // lists before the walk starts.
    f.setSorting(sorting);
    f.context->setCurrentRoom(start);
    // Each press starts from the room that the press before made current, so one wrong step is
    // caught where it happens.
    for (qint64 next : walk) {
        press(f, "Ctrl+E");
        QCOMPARE(f.context->currentRoomId(), next);
    }
}

void tst_Actions::acceptAndDenyOnlyAWaitingCall_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("alreadyAccepted");
    QTest::addColumn<bool>("acts");
    QTest::newRow("calling") << int(RoomStatus::VisitorCalling) << false << true;
    QTest::newRow("missed") << int(RoomStatus::VisitorMissed) << false << true;
    // The status stays VisitorCalling until the call is answered; the room's own mark is what
    // prevents a second command.
    QTest::newRow("accept sent") << int(RoomStatus::VisitorCalling) << true << false;
    QTest::newRow("regular") << int(RoomStatus::Regular) << false << false;
}

void tst_Actions::acceptAndDenyOnlyAWaitingCall()
{
    QFETCH(int, status);
    QFETCH(bool, alreadyAccepted);
    QFETCH(bool, acts);
    RoomTabPaneFixture f(QStringLiteral("actions-accept"));
    // Without a question a denial would leave the room at once, so an empty leftRooms() below
    // means that the action did nothing.
    f.setAskBeforeClosingRoom(false);
    Room* room = model_fixtures::addRoom(f.model, 5, RoomRelationType::Talker, RoomStatus::Value(status));
    if (alreadyAccepted)
        room->setAcceptVisitorCallCommandSent();
    f.makePane();
    f.context->setCurrentRoom(5);
    press(f, "Ctrl+Shift+A");
    QCOMPARE(f.network->sent().contains(QStringLiteral("ACCEPTVISCALL 5")), acts);
    // Only the rows without a waiting call go on to the denial. Denying a real call is tested with
    // room 7 in closeChatLeavesTheCurrentTalkerRoom().
    if (acts)
        return;
    press(f, "Ctrl+Shift+D");
    QVERIFY(f.leftRooms().isEmpty());
}

void tst_Actions::closeChatLeavesTheCurrentTalkerRoom()
{
    RoomTabPaneFixture f(QStringLiteral("actions-close"));
    f.setAskBeforeClosingRoom(false);
    f.addRoom(5);
    f.addRoom(6, RoomRelationType::Monitor);
    f.addCallingRoom(7);
    f.makePane();
    f.context->setCurrentRoom(6);
    // Room 6 is only monitored, so there is nothing for the operator to leave.
    press(f, "Ctrl+Shift+X");
    QVERIFY(f.leftRooms().isEmpty());
    f.context->setCurrentRoom(7);
    press(f, "Ctrl+Shift+D");
    QCOMPARE(f.leftRooms(), QStringList { QStringLiteral("7") });
    f.context->setCurrentRoom(5);
    press(f, "Ctrl+Shift+X");
    // The list grows in the order of leaving, so the denied call 7 comes before the closed chat 5.
    QCOMPARE(f.leftRooms(), (QStringList { QStringLiteral("7"), QStringLiteral("5") }));
    QVERIFY(f.tab(5) == nullptr);
}

void tst_Actions::closeChatAsksAboutTheRoomInView()
{
    // Room A's question is open; the operator moves on to room B and closes
    // it: the question must be about B, and "Yes" must leave B only.
    RoomTabPaneFixture f(QStringLiteral("actions-close-asks"));
    f.addRoom(5);
    f.addRoom(6);
    f.addRoom(7);
    f.makePane();
    f.context->setCurrentRoom(5);
    press(f, "Ctrl+Shift+X");
    QVERIFY(leaveConfirmation(f.profile, 5) != nullptr);
    press(f, "Ctrl+E");
    QCOMPARE(f.context->currentRoomId(), qint64(6));
    press(f, "Ctrl+Shift+X");
    room_actions_impl::LeaveRoomConfirmationMessageBox* question = leaveConfirmation(f.profile, 6);
    QVERIFY(question != nullptr);
    // The focus arrives only after the box is shown, hence the repeated check. The key goes
    // straight to the "Yes" button, wherever the focus is.
    QTRY_COMPARE(QApplication::focusWidget(), question->noButton());
    QTest::keyClick(question->yesButton(), Qt::Key_Space);
    QCOMPARE(f.leftRooms(), QStringList { QStringLiteral("6") });
    // The question about room 5 was never answered, so that room must remain.
    QVERIFY(f.model->roomPool->contains(5));
}

void tst_Actions::closeAllWithoutAsking()
{
    RoomTabPaneFixture f(QStringLiteral("actions-close-all"));
    f.setAskBeforeClosingRoom(false);
    f.addRoom(5);
    f.addRoom(6);
    f.addRoom(7, RoomRelationType::Monitor);
    f.makePane();
    // A monitored room is current, yet the talker rooms are closed: this action does not depend on
    // the current room.
    f.context->setCurrentRoom(7);
    press(f, "Ctrl+Shift+Q");
    QCOMPARE(f.leftRooms(), (QStringList { QStringLiteral("5"), QStringLiteral("6") }));
    QVERIFY(f.model->roomPool->contains(7));
    QVERIFY(openCloseAllQuestions().isEmpty());
}

void tst_Actions::closeAllAsksOnce()
{
    RoomTabPaneFixture f(QStringLiteral("actions-close-all-asks"));
    f.addRoom(5);
    f.addRoom(6, RoomRelationType::Monitor);
    f.makePane();
    press(f, "Ctrl+Shift+Q");
    QCOMPARE(openCloseAllQuestions().size(), 1);
    // Turns null when the box is deleted, which later proves that "No" removes it.
    QPointer<LeaveAllRoomsConfirmationMessageBox> box = openCloseAllQuestions().first();
    QCOMPARE(box->windowTitle(), QStringLiteral("Are you sure you want to close all rooms?"));
    // Closing every chat is red and waits for a click; "No" is the default.
    QVERIFY(box->yesButton()->isDestructive());
    QTRY_COMPARE(QApplication::focusWidget(), box->noButton());
    // A second trigger while the question is open must not add another one.
    f.pane->roomTabActions()->closeAllChatsAction()->trigger();
    QCOMPARE(openCloseAllQuestions().size(), 1);
    widget_input::click(box->noButton());
    // The answered box is deleted later, not during the click, and until then it would still be
    // found among the widgets.
    widget_input::deliverDeferredDeletes();
    QVERIFY(box.isNull());
    QVERIFY(f.leftRooms().isEmpty());

    // After a "No" the action asks afresh with a new box.
    f.pane->roomTabActions()->closeAllChatsAction()->trigger();
    widget_input::click(openCloseAllQuestions().first()->yesButton());
    QCOMPARE(f.leftRooms(), QStringList { QStringLiteral("5") });
    QVERIFY(f.model->roomPool->contains(6));
}

void tst_Actions::noCurrentRoomDoesNothing()
{
    RoomTabPaneFixture f(QStringLiteral("actions-no-room"));
    f.setAskBeforeClosingRoom(false);
    // A waiting call is there, so an action that chose a room by itself would have something to
    // accept or deny.
    f.addCallingRoom(5);
    f.makePane();
    // Leaves out the fifth action, which closes all chats and works without a current room.
    for (QAction* action : f.pane->QWidget::actions().mid(0, 4))
        action->trigger();
    // -1 means no current room: the switch to the next room does not pick a first one either.
    QCOMPARE(f.context->currentRoomId(), qint64(-1));
    QVERIFY(f.network->sent().isEmpty());
}

TALVORA_TEST_CLASS(tst_Actions)

#include "tst_actions.moc"
