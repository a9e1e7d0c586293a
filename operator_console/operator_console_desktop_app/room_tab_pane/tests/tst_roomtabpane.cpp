/*
 * Drives a room tab pane through the fixture's model and context and checks what its view then
 * shows: the lists and their order, the section titles, the collapsed state and the current room.
 * Each test makes its own fixture under its own profile name, fills the model, calls makePane()
 * and then changes the model or the widgets. Rooms added before makePane() exercise the first
 * fill, rooms added after it the live updates. Tests that need the two sections grant the monitor
 * permission, because without it the view is one plain scroll area.
 */
#include "room_tab_pane/tests/roomtabpanefixture.h"

#include "room_tab_pane/src/impl/roomtabssections.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace room_tab_pane_test;

namespace {

// The cast gives null while the pane shows its single list, which is how the tests tell the two
// layouts apart. Fetch the splitter again after a permission change or a new makePane(), since the
// view widget is replaced and an older pointer goes stale.
RoomTabsSplitter* splitter(const RoomTabPaneFixture& f)
{
    return dynamic_cast<RoomTabsSplitter*>(f.pane->currentViewWidget());
}

} // namespace

class tst_RoomTabPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneListWithoutTheMonitorPermission();
    void sectionTitlesCountTheirRooms();
    void permissionChangeRebuildsTheView();
    void newChatExpandsCollapsedSections();
    void joiningAMonitoredChatMovesItsTab();
    void roomPoolOrderWithoutSorting();
    void sortingReordersAtOnce();
    void clickMakesTheRoomCurrent();
    void preferencesSurviveANewWindow();
    void currentChatStaysInSightOfItsSection();
};

// Without the permission the monitored room 6 gets no tab at all; it is not put among the
// operator's own chats.
void tst_RoomTabPane::oneListWithoutTheMonitorPermission()
{
    RoomTabPaneFixture f(QStringLiteral("pane-one-list"));
    f.addRoom(5);
    f.addRoom(6, RoomRelationType::Monitor);
    f.makePane();
    QVERIFY(dynamic_cast<RoomTabPaneScrollArea*>(f.pane->currentViewWidget()) != nullptr);
    QCOMPARE(RoomTabPaneFixture::order(f.talkerList()), QList<qint64> { 5 });
    QVERIFY(f.tab(6) == nullptr);
}

void tst_RoomTabPane::sectionTitlesCountTheirRooms()
{
    RoomTabPaneFixture f(QStringLiteral("pane-titles"));
    f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
    f.makePane();
    RoomTabsSplitter* sections = splitter(f);
    QVERIFY(sections != nullptr);
    // An empty section shows its bare title, without a "(0)".
    QCOMPARE(sections->firstSection()->headerSwitch()->text(), QStringLiteral("My Chats"));
    QCOMPARE(sections->secondSection()->headerSwitch()->text(), QStringLiteral("Monitored Chats"));
    f.addRoom(5);
    f.addRoom(6);
    f.addRoom(7);
    f.addRoom(8, RoomRelationType::Monitor);
    QCOMPARE(sections->firstSection()->headerSwitch()->text(), QStringLiteral("My Chats (3)"));
    QCOMPARE(sections->secondSection()->headerSwitch()->text(), QStringLiteral("Monitored Chats (1)"));
    // Of the talker rooms 5, 6 and 7 the middle one goes, so the count falls from 3 to 2 and the
    // rest keep their order, while the monitored list still holds room 8.
    f.model->roomPool->deleteRoom(6);
    QCOMPARE(sections->firstSection()->headerSwitch()->text(), QStringLiteral("My Chats (2)"));
    QCOMPARE(RoomTabPaneFixture::order(f.list(RoomRelationType::Talker)), (QList<qint64> { 5, 7 }));
    QCOMPARE(RoomTabPaneFixture::order(f.list(RoomRelationType::Monitor)), QList<qint64> { 8 });
}

void tst_RoomTabPane::permissionChangeRebuildsTheView()
{
    RoomTabPaneFixture f(QStringLiteral("pane-permission"));
    f.addRoom(5);
    f.makePane();
    // A QPointer turns null when its widget is destroyed, so the test can tell a deleted view from
    // one that was merely swapped out.
    QPointer<QWidget> before = f.pane->currentViewWidget();
    f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
    QVERIFY(splitter(f) != nullptr);
    // Deferred deletes wait for an event loop, and this test runs none. They are delivered by hand
    // before the old view is expected to be gone.
    widget_input::deliverDeferredDeletes();
    QVERIFY(before.isNull());
    // Any permission rebuilds the view.
    QPointer<QWidget> sections = f.pane->currentViewWidget();
    f.model->myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
    QVERIFY(f.pane->currentViewWidget() != sections.data());
    QVERIFY(splitter(f) != nullptr);
    QCOMPARE(RoomTabPaneFixture::order(splitter(f)->firstSection()->list()), QList<qint64> { 5 });
}

void tst_RoomTabPane::newChatExpandsCollapsedSections()
{
    RoomTabPaneFixture f(QStringLiteral("pane-expand"));
    f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
    f.makePane();
    RoomTabsSplitter* sections = splitter(f);
    // Both sections start collapsed, so any expansion seen later comes from an added room.
    sections->firstSection()->headerSwitch()->setChecked(false);
    sections->secondSection()->headerSwitch()->setChecked(false);
    // A new monitored chat leaves both sections as the operator set them.
    f.addRoom(9, RoomRelationType::Monitor);
    QVERIFY(!sections->firstSection()->isExpanded());
    QVERIFY(!sections->secondSection()->isExpanded());
    // A new chat of the operator's own opens both sections, including the monitored one that
    // received nothing.
    f.addRoom(5);
    QVERIFY(sections->firstSection()->isExpanded());
    QVERIFY(sections->secondSection()->isExpanded());
    QVERIFY(f.tab(5)->isVisible());
}

// The same Room object changes its relation while the pane is up. Its tab has to leave one list
// and turn up in the other without the room being added again.
void tst_RoomTabPane::joiningAMonitoredChatMovesItsTab()
{
    RoomTabPaneFixture f(QStringLiteral("pane-join"));
    f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
    Room* room = f.addRoom(5, RoomRelationType::Monitor);
    f.makePane();
    RoomTabsSplitter* sections = splitter(f);
    // Collapsed beforehand, so that the expansion checked below can only come from joining the
    // chat.
    sections->firstSection()->headerSwitch()->setChecked(false);
    room->setRoomRelationType(RoomRelationType::Talker);
    QCOMPARE(RoomTabPaneFixture::order(sections->firstSection()->list()), QList<qint64> { 5 });
    QVERIFY(RoomTabPaneFixture::order(sections->secondSection()->list()).isEmpty());
    QVERIFY(sections->firstSection()->isExpanded());
    // Back to monitoring: the tab moves, nothing expands.
    sections->secondSection()->headerSwitch()->setChecked(false);
    room->setRoomRelationType(RoomRelationType::Monitor);
    QCOMPARE(RoomTabPaneFixture::order(sections->secondSection()->list()), QList<qint64> { 5 });
    QVERIFY(!sections->secondSection()->isExpanded());
}

// Sorting is not switched on here, so the visitor's message in room 7 must not lift it above 5 and
// 6.
void tst_RoomTabPane::roomPoolOrderWithoutSorting()
{
    RoomTabPaneFixture f(QStringLiteral("pane-pool-order"));
    f.addRoom(5);
    f.addRoom(6);
    f.makePane();
    f.addRoom(7);
    f.addMessage(7, 1, TextMessageType::VisitorMessage, QStringLiteral("x"));
    QCOMPARE(RoomTabPaneFixture::order(f.talkerList()), (QList<qint64> { 5, 6, 7 }));
}

void tst_RoomTabPane::sortingReordersAtOnce()
{
    RoomTabPaneFixture f(QStringLiteral("pane-sorting"));
    f.addRoom(5);
    f.addRoom(6);
    Room* calling = f.addCallingRoom(7);
    f.makePane();
    f.setSorting(true);
    // Room 7 leads because it is calling. Rooms 5 and 6 have no messages yet and keep their pool
    // order.
    QCOMPARE(RoomTabPaneFixture::order(f.talkerList()), (QList<qint64> { 7, 5, 6 }));
    f.addMessage(6, 1, TextMessageType::VisitorMessage, QStringLiteral("x"));
    QCOMPARE(RoomTabPaneFixture::order(f.talkerList()), (QList<qint64> { 7, 6, 5 }));
    f.addMessage(5, 2, TextMessageType::VisitorMessage, QStringLiteral("y"));
    QCOMPARE(RoomTabPaneFixture::order(f.talkerList()), (QList<qint64> { 7, 5, 6 }));
    // Now a regular room without messages, 7 drops from first to last, behind 5 and 6, which both
    // have a visitor's message.
    calling->setRoomStatus(RoomStatus::Regular);
    QCOMPARE(RoomTabPaneFixture::order(f.talkerList()), (QList<qint64> { 5, 6, 7 }));
    // Message 2 was the only one in room 5. Without it 5 ranks with the empty room 7, ahead of it
    // by pool order, and 6 takes the lead.
    f.model->roomPool->findRoomByRoomId(5)->textMessagePool->removeTextMessageByTextMessageId(2);
    QCOMPARE(RoomTabPaneFixture::order(f.talkerList()), (QList<qint64> { 6, 5, 7 }));
    f.setSorting(false);
    QCOMPARE(RoomTabPaneFixture::order(f.talkerList()), (QList<qint64> { 5, 6, 7 }));
}

void tst_RoomTabPane::clickMakesTheRoomCurrent()
{
    RoomTabPaneFixture f(QStringLiteral("pane-click"));
    f.addRoom(5);
    f.addRoom(6);
    f.makePane();
    // An id of -1 means that no room is current; the middle click below must leave it so.
    QCOMPARE(f.context->currentRoomId(), qint64(-1));
    QTest::mouseClick(f.tab(6), Qt::MiddleButton);
    QCOMPARE(f.context->currentRoomId(), qint64(-1));
    QTest::mouseClick(f.tab(6), Qt::LeftButton);
    QCOMPARE(f.context->currentRoomId(), qint64(6));
}

void tst_RoomTabPane::preferencesSurviveANewWindow()
{
    RoomTabPaneFixture f(QStringLiteral("pane-prefs"));
    f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
    f.makePane();
    splitter(f)->secondSection()->headerSwitch()->setChecked(false);
    splitter(f)->setPreferredMainWidgetExtent(123);
    // Read back instead of assuming 123, so the later comparisons hold even if the splitter
    // adjusts the value it is given.
    const int extent = splitter(f)->preferredMainWidgetExtent();
    // The window closes; the next one of the profile builds its pane afresh.
    delete f.pane;
    f.makePane();
    RoomTabsSplitter* sections = splitter(f);
    QVERIFY(sections->firstSection()->isExpanded());
    QVERIFY(!sections->secondSection()->isExpanded());
    QCOMPARE(sections->preferredMainWidgetExtent(), extent);
    // Collapsing "My Chats" leaves it its header; the stored extent stays.
    sections->firstSection()->headerSwitch()->setChecked(false);
    QCOMPARE(sections->preferredMainWidgetExtent(), 0);
    delete f.pane;
    f.makePane();
    QVERIFY(!splitter(f)->firstSection()->isExpanded());
    // Expanding brings back the extent set before the first pane was deleted, which shows that the
    // 0 reported while collapsed did not overwrite it.
    splitter(f)->firstSection()->headerSwitch()->setChecked(true);
    QCOMPARE(splitter(f)->preferredMainWidgetExtent(), extent);
}

void tst_RoomTabPane::currentChatStaysInSightOfItsSection()
{
    RoomTabPaneFixture f(QStringLiteral("pane-current-in-sight"));
    f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
    // Eight tabs make the list taller than its section, so the last one starts out of view.
    for (qint64 roomId = 5; roomId <= 12; ++roomId)
        f.addRoom(roomId);
    f.addRoom(13, RoomRelationType::Monitor);
    f.makePane();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Climbs from the tab to its nearest scroll area, maps the tab's rectangle into the viewport
    // and asks for full containment, so a half-visible tab counts as out of sight. The room must
    // have a tab inside a scroll area, or the climb runs out of parents.
    const auto inSight = [&f](qint64 roomId) {
        RoomTab* tab = f.tab(roomId);
        QWidget* area = tab->parentWidget();
        while (qobject_cast<QScrollArea*>(area) == nullptr)
            area = area->parentWidget();
        QWidget* viewport = static_cast<QScrollArea*>(area)->viewport();
        const QRect shown(tab->mapTo(viewport, QPoint(0, 0)), tab->size());
        return viewport->rect().contains(shown);
    };
    // Without this check the next one could pass with no scrolling at all.
    QVERIFY(!inSight(12));
    f.context->setCurrentRoom(12);
    // Retried for a while, because the scrolling may need further turns of the event loop.
    QTRY_VERIFY(inSight(12));
    // The boundary dragged up squeezes the list: the current chat moves along.
    splitter(f)->setPreferredMainWidgetExtent(splitter(f)->firstSection()->height() - 40);
    QTRY_VERIFY(inSight(12));
    // Room 5 is at the top while the list is scrolled to its end, so this covers scrolling the
    // other way.
    f.context->setCurrentRoom(5);
    QTRY_VERIFY(inSight(5));
}

TALVORA_TEST_CLASS(tst_RoomTabPane)

#include "tst_roomtabpane.moc"
