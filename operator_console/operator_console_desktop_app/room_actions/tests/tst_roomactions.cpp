/*
 * Tests the set of actions that belongs to one room: what is enabled, what the menu shows, what
 * copying and the preview toggle do, and how long the actions live. Sets come in two kinds. The
 * one from the fixture's actions() dies with its room, while one made by createImpl() with a null
 * parent belongs to the test and shows what happens once the room is gone. The clipboard is shared
 * by the whole process, so tests that depend on it fill it themselves first.
 */
#include "room_actions/tests/roomactionsfixture.h"

#include "model_core/modelerror.h"
#include "model_core/roompool.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "view_context/roomtoimagepreviewrelations.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace room_actions_test;

namespace {

/// The menu's entries: each action's text, "-" for a separator.
QStringList entries(const QMenu& menu)
{
    QStringList result;
    for (const QAction* action : menu.actions())
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

/// Every action of the set, getter order.
QList<QAction*> allActions(const RoomActions* set)
{
    // The position in this list is the position in the masks below: leaving the room is third,
    // blocking by IP is ninth. Inserting or moving an action shifts the digits of the expected
    // masks.
    return { set->copyNicknameAction(), set->copyLastMessageAction(), set->leaveRoomAction(), set->sendFilesAction(),
        set->sendImageFromClipboardAction(), set->showOperatorsInvitationList(), set->snippingToolAction(),
        set->toggleRoomImagePreviewAction(), set->blockVisitorByIPAction() };
}

/// Which actions are enabled, as a string of 0 and 1 in getter order.
QString enabledMask(const RoomActions* set)
{
    // Comparing one string shows all states in a single failure message: "000100000" means that
    // only sending files, the fourth action, is enabled.
    QString mask;
    for (const QAction* action : allActions(set))
        mask.append(action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'));
    return mask;
}

} // namespace

// Each test body makes a fixture with a profile name of its own, so settings and rooms of one test
// don't reach the next.
class tst_RoomActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuListsEightActionsInThreeGroups();
    void enabledStateFollowsTheRoom_data();
    void enabledStateFollowsTheRoom();
    void actionsDieWithTheirRoom();
    void destroyedRoomDisablesTheActionsOfAKeptSet();
    void copyNickname();
    void copyLastMessage_data();
    void copyLastMessage();
    void copyInAMissingRoomLeavesTheClipboard();
    void previewToggleFlipsTheFlagAndItsText();
    void previewToggleFollowsChangesMadeElsewhere();
    void previewToggleInARoomTheRelationsDoNotKnow();
    void inviteOperatorActionBelongsToItsParent();
};

void tst_RoomActions::menuListsEightActionsInThreeGroups()
{
    RoomActionsFixture f(QStringLiteral("room-actions-menu"));
    f.addRoom(RoomId);
    QMenu menu;
    f.actions(RoomId)->addActionsTo(&menu);
    // The menu has its own order: leaving the room is third among the getters but last here.
    // Blocking by IP is in the set and not in this menu.
    const QStringList expected { QStringLiteral("Copy Nickname"), QStringLiteral("Copy Last Message"), QStringLiteral("-"),
        QStringLiteral("Send file"), QStringLiteral("Send image from Clipboard"), QStringLiteral("Take a screenshot"),
        QStringLiteral("Hide image previews"), QStringLiteral("-"), QStringLiteral("Invite operator to current room"), QStringLiteral("-"),
        QStringLiteral("Leave this room") };
    QCOMPARE(entries(menu), expected);
    QCOMPARE(f.actions(RoomId)->sendFilesAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

void tst_RoomActions::enabledStateFollowsTheRoom_data()
{
    // The column types must match the QFETCH types in the test exactly. The relation travels as a
    // plain int and is turned back into the enum there.
    QTest::addColumn<qint64>("roomId");
    QTest::addColumn<int>("relation");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("enabled");
    // Visibility is checked apart from the mask: a monitored room hides the leave action, while an
    // unknown room keeps it visible but disabled.
    QTest::addColumn<bool>("leaveVisible");
    QTest::addColumn<int>("criticalLines");
    // Getter order: nickname, last message, leave, send file, clipboard image,
    // invitation list, screenshot, preview toggle, block by IP. Signed in
    // alone and without the block permission: no invitation list, no
    // blocking; text on the clipboard: no clipboard image.
    QTest::newRow("talker") << RoomId << int(RoomRelationType::Talker) << true << "111100110" << true << 0;
    // Positions 1, 2 and 8 are on: both copy actions and the preview toggle work for someone who
    // only watches.
    QTest::newRow("monitored") << RoomId << int(RoomRelationType::Monitor) << true << "110000010" << false << 0;
    // Position 4 is off and 7 is on: no files can be sent to the proactive room, but a screenshot
    // can.
    QTest::newRow("proactive") << Room::ProactiveRoomId << int(RoomRelationType::Talker) << true << "111000110" << true << 0;
    // Leave, send file and clipboard image each say so.
    QTest::newRow("unknown room") << qint64(404) << int(RoomRelationType::Talker) << false << "000000000" << true << 3;
    // The set of the Room menu while no room is open: known to name no room, nothing to report.
    QTest::newRow("no room") << qint64(-1) << int(RoomRelationType::Talker) << false << "000000000" << true << 0;
}

void tst_RoomActions::enabledStateFollowsTheRoom()
{
    QFETCH(qint64, roomId);
    QFETCH(int, relation);
    QFETCH(bool, exists);
    QFETCH(QString, enabled);
    QFETCH(bool, leaveVisible);
    QFETCH(int, criticalLines);
    // Set before the actions are made, so an image left by an earlier test can't turn on the fifth
    // digit.
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    RoomActionsFixture f(QStringLiteral("room-actions-enabled"));
    // The rows with ids 404 and -1 skip this, so their set is built for a room the pool doesn't
    // have.
    if (exists)
        f.addRoom(roomId, RoomRelationType::Value(relation));
    // Capturing starts after the room was added and before the set is made, so the count covers
    // what building the set reports.
    LogCapture log;
    RoomActions* set = f.actions(roomId);
    // The set keeps the id it was asked for, even when no such room exists.
    QCOMPARE(set->roomId(), roomId);
    QCOMPARE(enabledMask(set), enabled);
    QCOMPARE(set->leaveRoomAction()->isVisible(), leaveVisible);
    const QStringList critical = log.texts(QtCriticalMsg);
    QCOMPARE(critical.size(), criticalLines);
    // For room 404 this compares three equal lines; in rows that expect no critical line the loop
    // has nothing to do.
    for (const QString& line : critical)
        QCOMPARE(line, ModelError::msgRoomNotFoundByRoomId(roomId));
    // Being children of the set is what makes the actions go away together with it.
    for (QAction* action : allActions(set)) {
        QCOMPARE(action->parent(), set);
        QVERIFY(action->icon().isNull());
    }
}

void tst_RoomActions::actionsDieWithTheirRoom()
{
    RoomActionsFixture f(QStringLiteral("room-actions-die"));
    f.addRoom(RoomId);
    // QPointer turns null when its object is destroyed, so the check after the deletion reads no
    // dangling pointer.
    QPointer<QAction> leave = f.actions(RoomId)->leaveRoomAction();
    QMenu menu;
    f.actions(RoomId)->addActionsTo(&menu);
    // A destroyed QAction takes itself out of the menus that hold it. The eight actions go with
    // the set, and the menu shrinks from eleven entries to its three separators, which the set
    // doesn't own.
    f.model->roomPool->deleteRoom(RoomId);
    QVERIFY(leave.isNull());
    QVERIFY(menu.actions().size() == 3); // Only the separators stay.
}

void tst_RoomActions::destroyedRoomDisablesTheActionsOfAKeptSet()
{
    RoomActionsFixture f(QStringLiteral("room-actions-destroyed"));
    f.addRoom(RoomId);
    // A set nobody caches outlives its room.
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    // With a null parent the unique_ptr is the only owner, so deleting the room leaves this set
    // alive.
    std::unique_ptr<RoomActions> set(AbstractRoomActions::createImpl(RoomId, f.context.get(), nullptr));
    // The starting point is the same mask as in the talker row, so the change below comes from the
    // deletion alone.
    QCOMPARE(enabledMask(set.get()), QStringLiteral("111100110"));
    f.model->roomPool->deleteRoom(RoomId);
    // Sending files follows only the relation: a trigger finds the room gone.
    QCOMPARE(enabledMask(set.get()), QStringLiteral("000100000"));
}

void tst_RoomActions::copyNickname()
{
    RoomActionsFixture f(QStringLiteral("room-actions-nickname"));
    // A calling visitor's room is named after the visitor.
    Room* room = model_fixtures::addRoom(f.model, RoomId, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    // Markup characters and an ampersand show that the name is copied as it is, neither escaped
    // nor stripped.
    room->setName(QStringLiteral("<b>Anna</b> & co"));
    // A known old text makes sure that the comparison can't pass on something left by an earlier
    // test.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    f.actions(RoomId)->copyNicknameAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<b>Anna</b> & co"));
}

void tst_RoomActions::copyLastMessage_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QString>("expected");
    // Held as ints, because the column is a QList of int; the test converts each one back to the
    // enum.
    const int visitor = TextMessageType::VisitorMessage;
    const int mine = TextMessageType::OperatorMessage;
    const int system = TextMessageType::SystemMessage;
    // The messages get ids 1, 2, ... and the texts "m1", "m2", ...
    QTest::newRow("visitor's message last") << QList<int> { mine, visitor } << "m2";
    QTest::newRow("own message last") << QList<int> { visitor, mine } << "m2";
    // Three messages, "m1" to "m3": the search goes back over the system lines "m3" and "m2" and
    // stops at the visitor's "m1".
    QTest::newRow("system lines after it are skipped") << QList<int> { visitor, system, system } << "m1";
    // An empty text is expected, not the old "before": with nothing to copy, the clipboard is
    // still overwritten.
    QTest::newRow("only system lines") << QList<int> { system, system } << "";
    QTest::newRow("no message") << QList<int> {} << "";
}

void tst_RoomActions::copyLastMessage()
{
    QFETCH(QList<int>, types);
    QFETCH(QString, expected);
    RoomActionsFixture f(QStringLiteral("room-actions-last-message"));
    f.addRoom(RoomId);
    // Ids and texts count from 1, so index 0 becomes message 1 with "m1". The string "translated"
    // is in none of the expected values: the original text is what gets copied.
    for (int i = 0; i < types.size(); ++i)
        f.addMessage(RoomId, i + 1, TextMessageType::Value(types.at(i)), QStringLiteral("m%1").arg(i + 1), QStringLiteral("translated"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    f.actions(RoomId)->copyLastMessageAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void tst_RoomActions::copyInAMissingRoomLeavesTheClipboard()
{
    RoomActionsFixture f(QStringLiteral("room-actions-missing-copy"));
    f.addRoom(RoomId);
    // The test needs a set that outlives the room; the cached one would be destroyed by the
    // deletion below.
    std::unique_ptr<RoomActions> set(AbstractRoomActions::createImpl(RoomId, f.context.get(), nullptr));
    f.model->roomPool->deleteRoom(RoomId);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Triggered directly: a disabled action ignores only activate().
    Q_EMIT set->copyNicknameAction()->triggered();
    Q_EMIT set->copyLastMessageAction()->triggered();
    // Differs from a room without messages, which empties the clipboard: when the room itself is
    // missing, the old text stays.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

void tst_RoomActions::previewToggleFlipsTheFlagAndItsText()
{
    RoomActionsFixture f(QStringLiteral("room-actions-toggle"));
    f.addRoom(RoomId);
    QAction* toggle = f.actions(RoomId)->toggleRoomImagePreviewAction();
    // The state lives in the relations object and shows in the text, so there is no check mark
    // that could disagree with it.
    QVERIFY(!toggle->isCheckable());
    QSignalSpy changed(f.context.get(), &ViewContext::roomToImagePreviewRelationsChanged);
    // The text names what the next trigger will do: while previews are shown it offers to hide
    // them.
    QCOMPARE(toggle->text(), QStringLiteral("Hide image previews"));
    toggle->trigger();
    QCOMPARE(f.context->roomToImagePreviewRelations->showImagePreviewByRoomId(RoomId), false);
    QCOMPARE(toggle->text(), QStringLiteral("Show image previews"));
    toggle->trigger();
    QCOMPARE(f.context->roomToImagePreviewRelations->showImagePreviewByRoomId(RoomId), true);
    QCOMPARE(toggle->text(), QStringLiteral("Hide image previews"));
    // One signal for each of the two triggers; a handler that set the flag twice would show up
    // here.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toLongLong(), RoomId);
}

void tst_RoomActions::previewToggleFollowsChangesMadeElsewhere()
{
    RoomActionsFixture f(QStringLiteral("room-actions-toggle-elsewhere"));
    f.addRoom(RoomId);
    f.addRoom(RoomId + 1);
    QAction* toggle = f.actions(RoomId)->toggleRoomImagePreviewAction();
    // A change in the neighbouring room must leave this text alone, so the action has to compare
    // the room id in the signal.
    f.context->roomToImagePreviewRelations->setShowImagePreviewByRoomId(RoomId + 1, false);
    QCOMPARE(toggle->text(), QStringLiteral("Hide image previews"));
    // Nothing is triggered here: the text follows the stored flag, whoever changes it.
    f.context->roomToImagePreviewRelations->setShowImagePreviewByRoomId(RoomId, false);
    QCOMPARE(toggle->text(), QStringLiteral("Show image previews"));
    // A set made while previews are off starts with the other text.
    std::unique_ptr<RoomActions> later(AbstractRoomActions::createImpl(RoomId, f.context.get(), nullptr));
    QCOMPARE(later->toggleRoomImagePreviewAction()->text(), QStringLiteral("Show image previews"));
}

void tst_RoomActions::previewToggleInARoomTheRelationsDoNotKnow()
{
    RoomActionsFixture f(QStringLiteral("room-actions-toggle-unknown"));
    f.addRoom(RoomId);
    std::unique_ptr<RoomActions> set(AbstractRoomActions::createImpl(RoomId, f.context.get(), nullptr));
    f.model->roomPool->deleteRoom(RoomId);
    // The spy and the log start after the deletion, so they hold only what the trigger below
    // causes.
    QSignalSpy changed(f.context.get(), &ViewContext::roomToImagePreviewRelationsChanged);
    LogCapture log;
    // The toggle is disabled once its room is gone and trigger() would do nothing, so the signal
    // is sent by hand to reach the handler.
    Q_EMIT set->toggleRoomImagePreviewAction()->triggered();
    QCOMPARE(changed.size(), 0);
    // The text stays because the flag didn't change; the handler doesn't flip the text ahead of
    // the relations.
    QCOMPARE(set->toggleRoomImagePreviewAction()->text(), QStringLiteral("Hide image previews"));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Room not found") });
}

void tst_RoomActions::inviteOperatorActionBelongsToItsParent()
{
    RoomActionsFixture f(QStringLiteral("room-actions-invite"));
    f.addRoom(RoomId);
    // Declared after the fixture and so destroyed before it, taking the action along while the
    // context still exists.
    QObject owner;
    QPointer<QAction> invite = f.actions(RoomId)->createInviteOperatorToRoomAction(8, &owner);
    QCOMPARE(invite->parent(), &owner);
    QCOMPARE(invite->text(), QStringLiteral("Invite"));
    QVERIFY(!invite->isEnabled());
    f.model->roomPool->deleteRoom(RoomId);
    // Unlike the set's own actions, this one survives the room: its lifetime hangs on the parent
    // given by the caller.
    QVERIFY(!invite.isNull());
}

TALVORA_TEST_CLASS(tst_RoomActions)

#include "tst_roomactions.moc"
