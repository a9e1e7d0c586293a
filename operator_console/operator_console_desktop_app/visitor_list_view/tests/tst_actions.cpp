/*
 * Checks the visitor list's commands against a real view filled by a fixture. The menu test is
 * driven by a data table and compares whole menus as lists of texts; the others trigger actions
 * and look at the effect on the view, the context, the model, the clipboard or a signal. Most
 * commands work on the view's current index or on the header section last set, so the tests set
 * one of these before they trigger.
 */
#include "visitor_list_view/src/impl/actions.h"
#include "visitor_list_view/tests/urlspy.h"
#include "visitor_list_view/tests/visitortablefixture.h"

#include "test_support/testrunner.h"

#include "model_events/appealtousermodelevent.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSignalSpy>

using namespace visitor_table_test;
using visitor_list_view_impl::Actions;
using visitor_list_view_impl::ContextMenu;
using visitor_list_view_impl::VisitorTableColumn;

// The visitor list's commands and the composition of its context menus.
class tst_Actions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuComposition_data();
    void menuComposition();
    void goToChatSetsTheRoomAndTheChatsView();
    void proactiveChat();
    void copyAndOpenLinks();
    void sortResizeHideAndOptions();

private:
    // Separators become "-", so one list comparison checks texts, order and grouping together.
    static QStringList entries(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
};

// A row of -1 stands for the header and a column of -1 for the space beyond the last section. A
// sortedAscendingColumn of -1 leaves the sorting as the fixture made it.
void tst_Actions::menuComposition_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<int>("sortedAscendingColumn");
    QTest::addColumn<QStringList>("expected");
    // The block expected only where the row names an existing visitor.
    const QStringList visitor { "General Info", "Navigations", "Go to Chat", "Proactive Chat", "-" };
    const QStringList tail { "Find...", "-" };
    QTest::newRow("host cell") << 0 << int(VisitorTableColumn::Host) << false << -1
                               << QStringList { "Copy Text", "-" } + visitor + tail
            + QStringList { "Ascending Order", "Resize Column to Contents", "Hide Column", "-", "Freeze the list", "-", "Options..." };
    // Differs from the host cell by the two link entries and, as the list is frozen, by the offer
    // to unfreeze it.
    QTest::newRow("empty ISP cell offers its link")
        << 0 << int(VisitorTableColumn::Isp) << true << -1
        << QStringList { "Copy Text", "Copy Link Location", "-", "Open Link in Default Browser", "-" } + visitor + tail
            + QStringList { "Ascending Order", "Resize Column to Contents", "Hide Column", "-", "Unfreeze the list", "-", "Options..." };
    // The sort entry offers the opposite direction when this very column is sorted ascending.
    QTest::newRow("header sorted ascending here")
        << -1 << int(VisitorTableColumn::Hits) << false << int(VisitorTableColumn::Hits)
        << tail + QStringList { "Descending Order", "Resize Column to Contents", "Hide Column", "-", "Freeze the list", "-", "Options..." };
    // Ascending order in another column does not count: the entry for Hits still offers ascending.
    QTest::newRow("header sorted ascending elsewhere")
        << -1 << int(VisitorTableColumn::Hits) << false << int(VisitorTableColumn::Host)
        << tail + QStringList { "Ascending Order", "Resize Column to Contents", "Hide Column", "-", "Freeze the list", "-", "Options..." };
    // Without a column there is nothing to sort, resize or hide, so those entries are missing.
    QTest::newRow("beyond the last section") << -1 << -1 << true << -1 << tail + QStringList { "Unfreeze the list", "-", "Options..." };
    // The test adds a single visitor, so row 5 does not exist: the visitor block drops out and the
    // column's entries stay.
    QTest::newRow("row out of range") << 5 << int(VisitorTableColumn::Host) << false << -1
                                      << tail
            + QStringList { "Ascending Order", "Resize Column to Contents", "Hide Column", "-", "Freeze the list", "-", "Options..." };
}

void tst_Actions::menuComposition()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, frozen);
    QFETCH(int, sortedAscendingColumn);
    QFETCH(QStringList, expected);
    Fixture f(QStringLiteral("actions-menu"));
    f.addVisitors({ 1 });
    f.makeView();
    Actions actions(f.context.get(), f.view, nullptr);
    // Freezing and sorting come before the menu is built, because its entries depend on both.
    f.view->freezeVisitorList(frozen);
    if (sortedAscendingColumn >= 0)
        f.view->sortByColumn(sortedAscendingColumn, Qt::AscendingOrder);
    ContextMenu menu(f.context.get(), &actions, row, column, f.view);
    QCOMPARE(entries(menu), expected);
    // Building the menu also hands its column to the actions, -1 included, so that the column
    // commands act on the section that was clicked.
    QCOMPARE(actions.currentHeaderSection(), column);
}

void tst_Actions::goToChatSetsTheRoomAndTheChatsView()
{
    Fixture f(QStringLiteral("actions-go-to-chat"));
    f.addVisitors({ 1, 2 });
    f.addRoom(10);
    f.makeView();
    Actions actions(f.context.get(), f.view, nullptr);
    // Starts from another view, so that going to the chat is a real change and sends a signal.
    f.context->setCurrentView(CurrentViewIndex::Visitors);
    f.view->setCurrentVisitor(1);
    QVERIFY(!actions.goToChatAction()->isEnabled());
    // The current visitor stays the same; the action has to notice the new relation by itself.
    f.setRelations({ { 1, 10 } });
    QVERIFY(actions.goToChatAction()->isEnabled());
    // Created after the switch to Visitors, so it counts just the change made by the action.
    QSignalSpy viewChanged(f.context.get(), &ViewContext::currentViewChanged);
    actions.goToChatAction()->trigger();
    QCOMPARE(f.context->currentRoomId(), qint64(10));
    QCOMPARE(f.context->currentView.value(), CurrentViewIndex::Chats);
    QCOMPARE(viewChanged.size(), 1);
    // Visitor 2 has no room, so the action must be disabled again when the current visitor
    // changes.
    f.view->setCurrentVisitor(2);
    QVERIFY(!actions.goToChatAction()->isEnabled());
}

// Visitor 2 is already in room 10 and visitor 1 is in none, so the action is enabled only for
// visitor 1. Triggering it opens a proactive room or, while the operator is away, just appeals to
// the user.
void tst_Actions::proactiveChat()
{
    Fixture f(QStringLiteral("actions-proactive"));
    f.addVisitors({ 1, 2 });
    f.addRoom(10);
    f.setRelations({ { 2, 10 } });
    f.makeView();
    Actions actions(f.context.get(), f.view, nullptr);
    // The action follows the current visitor, so the tool bar's button is never left dead.
    f.view->setCurrentVisitor(2);
    QVERIFY(!actions.proactiveChat->isEnabled());
    f.view->setCurrentVisitor(1);
    QVERIFY(actions.proactiveChat->isEnabled());

    QList<ModelEventType> events;
    // Ends the connection when it is destroyed. Being declared after events it goes first, so the
    // lambda cannot write to a list that is gone.
    QObject guard;
    connect(f.model, &Model::modelEvent, &guard, [&events](const ModelEvent& event) { events.append(event.type()); });
    f.model->myOperatorPresenceStatus = OperatorPresenceStatus::Away;
    actions.proactiveChat->trigger();
    // Exactly one event is expected, and the next check makes sure that no room was made along
    // with it.
    QCOMPARE(events, QList<ModelEventType> { ModelEventType(ModelEventType::AppealToUserModelEvent) });
    QVERIFY(!f.model->roomPool->proactiveRoomByVisitorId(1));

    // The same command on the same visitor now succeeds, so the status alone made the difference.
    f.model->myOperatorPresenceStatus = OperatorPresenceStatus::Online;
    actions.proactiveChat->trigger();
    QVERIFY(f.model->roomPool->proactiveRoomByVisitorId(1));
}

void tst_Actions::copyAndOpenLinks()
{
    Fixture f(QStringLiteral("actions-links"));
    VisitorSeed seed;
    // Not a web address: it may be copied but must not be opened.
    seed.referrer = QStringLiteral("javascript:alert(1)");
    f.addVisitor(seed);
    f.makeView();
    Actions actions(f.context.get(), f.view, nullptr);
    UrlSpy spy;
    QSignalSpy details(f.view, &visitor_list_view_impl::VisitorTableView::showDetailsDialog);

    // Nothing current: the visitor commands do nothing.
    actions.copyText->trigger();
    actions.generalInfo->trigger();
    QCOMPARE(details.size(), 0);

    // Copying and opening both take the cell from the current index, so the column matters here,
    // not just the row.
    f.view->setCurrentIndex(f.view->model()->index(0, VisitorTableColumn::CurrentPage));
    actions.copyText->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://shop.example/start"));
    actions.openLinkInDefaultBrowser->trigger();
    QCOMPARE(spy.opened, QList<QUrl> { QUrl(QStringLiteral("https://shop.example/start")) });

    f.view->setCurrentIndex(f.view->model()->index(0, VisitorTableColumn::Referrer));
    actions.copyLinkLocation->trigger();
    // The address is copied unchanged, whatever its scheme.
    QCOMPARE(QGuiApplication::clipboard()->text(), seed.referrer);
    actions.openLinkInDefaultBrowser->trigger();
    // Still the one page opened above: the referrer was refused.
    QCOMPARE(spy.opened.size(), 1);

    actions.generalInfo->trigger();
    actions.navigations->trigger();
    QCOMPARE(details.size(), 2);
    // Each command sends the same signal; the tab in its argument tells them apart.
    QCOMPARE(details.at(0).at(0).value<VisitorDetailsView::TypeVisitorDetailsTab>(), VisitorDetailsView::GeneralInfo);
    QCOMPARE(details.at(1).at(0).value<VisitorDetailsView::TypeVisitorDetailsTab>(), VisitorDetailsView::Navigations);
}

void tst_Actions::sortResizeHideAndOptions()
{
    Fixture f(QStringLiteral("actions-columns"));
    f.addVisitors({ 1 });
    f.makeView();
    Actions actions(f.context.get(), f.view, nullptr);
    // The column commands act on this section, which a context menu would otherwise set.
    actions.setCurrentHeaderSection(VisitorTableColumn::Hits);
    actions.descendingOrder->trigger();
    QCOMPARE(f.view->horizontalHeader()->sortIndicatorSection(), int(VisitorTableColumn::Hits));
    QCOMPARE(f.view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    actions.hideColumn->trigger();
    // Hiding goes through the profile and comes back as an update, so pending events are handled
    // before the column is checked.
    QCoreApplication::processEvents();
    QVERIFY(f.view->isColumnHidden(VisitorTableColumn::Hits));

    QSignalSpy options(f.profile, &Profile::showOptionsWidgetRequested);
    actions.options->trigger();
    QCOMPARE(options.size(), 1);
    // The second argument names the options page to open, so the text must match that class's
    // qualified name.
    QCOMPARE(options.first().at(1).toString(), QStringLiteral("visitor_list_view_impl::VisitorListOptionsPage"));

    QSignalSpy frozen(f.view, &visitor_list_view_impl::VisitorTableView::signalFreezeUnfreezeVisitorList);
    actions.freezeTheList->trigger();
    QVERIFY(f.view->isFreezeVisitorList());
    actions.unfreezeTheList->trigger();
    QVERIFY(!f.view->isFreezeVisitorList());
    // One signal for freezing and one for unfreezing.
    QCOMPARE(frozen.size(), 2);
    QSignalSpy find(f.view, &visitor_list_view_impl::VisitorTableView::showPopupFindDialog);
    actions.find->trigger();
    QCOMPARE(find.size(), 1);
}

TALVORA_TEST_CLASS(tst_Actions)
#include "tst_actions.moc"
