/*
 * Drives a complete side bar through its model and the current room, and checks how the top pane
 * and the canned responses react. The fixture fills the model first, then make() builds the side
 * bar, and later changes to the room, the relations or the visitor's pages must reach it without
 * further calls. Clicks stand for the operator's choice of a tab, which the side bar keeps while
 * the room has a visitor and gives up when it has none.
 */
#include "sidebarfixture.h"

#include "side_bar/src/impl/cannedresponseswidget.h"
#include "side_bar/src/impl/headerswitch.h"
#include "side_bar/src/impl/roomautotranslationswidget.h"

#include "model_core/cannedresponsepool.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/splitterwidget.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"
#include "visitor_navigations_view/src/impl/visitornavigationlist.h"

#include <QAbstractButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

using namespace side_bar_impl;
using side_bar_test::SideBarFixture;
using visitor_navigations_view_impl::VisitorNavigationListViewImpl;

// The side bar's top pane: which tabs the current room allows, which page
// shows, the visitor the navigation list follows; and the canned responses'
// requests passed on as the side bar's own.
class tst_SideBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots. The tab captions are compared with their English wording,
    // so the language must be fixed before any side bar is made.
    void initTestCase() { Tr::setDisplayLanguage(Tr::English); }
    void tabsFollowTheRoom_data();
    void tabsFollowTheRoom();
    void navigationsFollowTheCurrentVisitor();
    void visitorRelatedLaterOpensNavigations();
    void cannedResponseInsertIsPassedOnInOrder();

private:
    static VisitorNavigationListViewImpl* list(const SideBarFixture& f)
    {
        // The cast is not checked at run time. It relies on the fixture's navigations view being
        // the real implementation, and has to change if another one is put there.
        return static_cast<VisitorNavigationListViewImpl*>(f.top()->navigationsView());
    }
};

// Room -1 means that no room is current, and visitor 0 that the room has no visitor. The numbers
// are wrapped in qint64() because QTest requires the type of each cell to match its column
// exactly.
void tst_SideBar::tabsFollowTheRoom_data()
{
    QTest::addColumn<qint64>("roomId");
    QTest::addColumn<qint64>("visitorId");
    QTest::addColumn<bool>("tabBarShown");
    QTest::addColumn<bool>("detailsEnabled");
    QTest::addColumn<bool>("navigationsEnabled");
    QTest::newRow("no room") << qint64(-1) << qint64(0) << false << false << false;
    QTest::newRow("room without a visitor") << qint64(11) << qint64(0) << true << true << false;
    QTest::newRow("room with a visitor") << qint64(11) << qint64(501) << true << true << true;
}

void tst_SideBar::tabsFollowTheRoom()
{
    QFETCH(qint64, roomId);
    QFETCH(qint64, visitorId);
    QFETCH(bool, tabBarShown);
    QFETCH(bool, detailsEnabled);
    QFETCH(bool, navigationsEnabled);

    SideBarFixture f(QStringLiteral("side-bar-tabs"));
    // The room is made current before make(), so this test sees the state the side bar starts with
    // and not its reaction to a change. Without a room nothing is set at all.
    if (roomId > 0) {
        f.addVisitorRoom(roomId, visitorId);
        f.context->setCurrentRoom(roomId);
    }
    f.make();
    TopWidgetTabBar* bar = f.tabBar();
    QCOMPARE(bar->isVisible(), tabBarShown);
    QCOMPARE(bar->roomDetailsButton()->isEnabled(), detailsEnabled);
    QCOMPARE(bar->navigationsButton()->isEnabled(), navigationsEnabled);
    // The room details page shows until the operator picks the navigations.
    QCOMPARE(f.top()->currentPage(), f.top()->scrollArea());
    // Without a room the details page is still the current one, but its tab does not count as
    // active, so the page and the tab are checked separately.
    QCOMPARE(bar->isRoomDetailsTabActive(), detailsEnabled);
    QVERIFY(!bar->isNavigationsTabActive());
    QCOMPARE(bar->roomDetailsButton()->text(), QStringLiteral("Visitor details"));
    QCOMPARE(bar->navigationsButton()->text(), QStringLiteral("Navigations"));
}

void tst_SideBar::navigationsFollowTheCurrentVisitor()
{
    SideBarFixture f(QStringLiteral("side-bar-navigations"));
    f.addVisitorRoom(11, 501);
    f.addVisitorRoom(12, 502);
    f.addVisitorRoom(13, 0);
    f.context->setCurrentRoom(11);
    f.make();
    TopWidgetTabBar* bar = f.tabBar();
    widget_input::click(bar->navigationsButton());
    QVERIFY(bar->isNavigationsTabActive());
    QVERIFY(!bar->isRoomDetailsTabActive());
    QCOMPARE(f.top()->currentPage(), f.top()->navigationsView());
    QCOMPARE(list(f)->visitorId(), 501);

    // Changing from one visitor to another keeps the chosen tab; only the visitor that the list
    // follows changes, from 501 to 502.
    f.context->setCurrentRoom(12);
    QCOMPARE(f.top()->currentPage(), f.top()->navigationsView());
    QCOMPARE(list(f)->visitorId(), 502);

    // A room without a visitor has no navigations.
    f.context->setCurrentRoom(13);
    QVERIFY(bar->isRoomDetailsTabActive());
    QVERIFY(!bar->navigationsButton()->isChecked());
    QVERIFY(!bar->navigationsButton()->isEnabled());
    QCOMPARE(f.top()->currentPage(), f.top()->scrollArea());
    QVERIFY(bar->isVisible());

    // Back to a visitor: the details stay until the operator picks the navigations again.
    f.context->setCurrentRoom(11);
    QVERIFY(bar->isRoomDetailsTabActive());
    QCOMPARE(f.top()->currentPage(), f.top()->scrollArea());

    // No room: the tab bar goes and the details page shows alone.
    widget_input::click(bar->navigationsButton());
    // The navigations were picked just before, so the change to the details page has to come from
    // losing the room.
    f.context->setCurrentRoom(-1);
    QVERIFY(!bar->isVisible());
    QCOMPARE(f.top()->currentPage(), f.top()->scrollArea());
}

void tst_SideBar::visitorRelatedLaterOpensNavigations()
{
    SideBarFixture f(QStringLiteral("side-bar-related-later"));
    f.addVisitorRoom(11, 0);
    f.context->setCurrentRoom(11);
    f.make();
    QVERIFY(!f.tabBar()->navigationsButton()->isEnabled());
    // The visitor is added before the relation that names it. The pair gives the visitor first and
    // the room second. The current room does not change here, so the button can only become
    // enabled if the side bar also follows the relations.
    f.addVisitor(501);
    f.model->visitorToRoomRelations->update({ { 501, 11 } });
    QVERIFY(f.tabBar()->navigationsButton()->isEnabled());
    widget_input::click(f.tabBar()->navigationsButton());
    QCOMPARE(list(f)->visitorId(), 501);
    // The visitor's pages change: the list regenerates for the followed visitor.
    f.model->visitorPool->updateVisitorNavigations(501,
        { WebPage(0, QStringLiteral("https://shop.example/"), 1000, 2000),
            WebPage(1, QStringLiteral("https://shop.example/cart"), 3000, 4000) });
    QVERIFY(list(f)->browser()->toPlainText().contains(QStringLiteral("https://shop.example/cart")));
}

void tst_SideBar::cannedResponseInsertIsPassedOnInOrder()
{
    SideBarFixture f(QStringLiteral("side-bar-canned"));
    f.model->cannedResponsePool->setCannedResponses({ CannedResponse(
        QStringLiteral("o1"), CannedResponseOwnerType::OperatorOwner, QStringLiteral("Morning"), QStringLiteral("Good morning!")) });
    f.addVisitorRoom(11, 0);
    f.context->setCurrentRoom(11);
    SideBar* sideBar = f.make();
    // Both signals write into one list, so the final comparison checks their order as well as
    // their number: the text must be requested before the action is reported as performed.
    QStringList heard;
    connect(sideBar, &SideBar::insertCannedResponseTextRequested, this,
        [&heard](const QString& text) { heard.append(QStringLiteral("insert ") + text); });
    connect(sideBar, &SideBar::cannedResponseItemActionPerformed, this, [&heard] { heard.append(QStringLiteral("performed")); });
    auto* tree = f.sideBar->bottomWidget()->findChild<QTreeView*>();
    QVERIFY(tree);
    // The branches are opened first, so that a response nested in the tree has its row shown when
    // the buttons are looked up.
    tree->expandAll();
    QAbstractButton* insert = nullptr;
    // Buttons with this name may be disabled, and click() does nothing on a disabled button, so
    // only an enabled one is taken. If there are several, the last one wins.
    for (auto* button : tree->findChildren<QAbstractButton*>(QStringLiteral("InsertButton"))) {
        if (button->isEnabled())
            insert = button;
    }
    QVERIFY(insert);
    // The signals are delivered directly within this call, so the list is complete as soon as it
    // returns.
    insert->click();
    QCOMPARE(heard, QStringList({ "insert Good morning!", "performed" }));
}

TALVORA_TEST_CLASS(tst_SideBar)
#include "tst_sidebar.moc"
