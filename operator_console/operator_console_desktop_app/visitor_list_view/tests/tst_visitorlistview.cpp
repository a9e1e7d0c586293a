/*
 * Exercises the visitor list as a whole: its tool bar, context menus, find dialog and the details
 * window that belongs to the table. ListFixture builds the real list inside the fixture's host
 * window, and the tests drive it through clicks, keys, actions or directly emitted signals. The
 * details window is created on demand, is reused while it stays open and is destroyed on closing,
 * so details() may be called only while a window exists. Tests that close it flush the deferred
 * deletes before looking again.
 */
#include "visitor_list_view/src/impl/actions.h"
#include "visitor_list_view/src/impl/finddialog.h"
#include "visitor_list_view/src/impl/toolbar.h"
#include "visitor_list_view/src/impl/visitorlistviewimpl.h"
#include "visitor_list_view/tests/visitortablefixture.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/mcombobox.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "visitor_details_view/src/impl/visitordetailsviewimpl.h"
#include "visitor_details_view/visitordetailswindow.h"
#include "visitor_navigations_view/visitornavigationsview.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

using namespace visitor_table_test;
using visitor_details_view_impl::VisitorDetailsViewImpl;
using visitor_list_view_impl::ContextMenu;
using visitor_list_view_impl::VisitorListViewImpl;
using visitor_list_view_impl::VisitorTableColumn;

namespace {

/// The visitor list as the info pane makes it, shown.
struct ListFixture : Fixture
{
    explicit ListFixture(const QString& profileName)
        : Fixture(profileName)
    { }
    // Runs before the base class destructor, so the list is gone before the context and host it
    // was made with. If make() was never called the pointer is null and nothing happens.
    ~ListFixture() { delete list; }

    // Visitors can be added before or after this call. It also sets the fixture's view to the
    // list's own table, so the tests reach that table through f.view.
    VisitorListViewImpl* make()
    {
        list = static_cast<VisitorListViewImpl*>(VisitorListView::createImpl(context.get(), &host));
        view = list->tableView();
        host.resize(1300, 500);
        list->resize(1300, 500);
        host.show();
        // A QVERIFY cannot be used here, since it returns without a value and this function has to
        // return the list; a window that never shows therefore ends the whole run.
        if (!QTest::qWaitForWindowExposed(&host))
            qFatal("The visitor list was not shown");
        return list;
    }

    void doubleClick(qint64 visitorId)
    {
        const QModelIndex source = tableModel()->index(rowOf(visitorId), VisitorTableColumn::Host);
        const QRect cell = view->visualRect(view->sortFilterModel()->mapFromSource(source));
        // A plain click on the same cell goes first, as a real double click begins with one. The
        // source index is mapped to the sorted view before its rectangle is taken.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Needs an open details window, because the pointer is used without a check.
    VisitorDetailsViewImpl* details() const { return static_cast<VisitorDetailsViewImpl*>(list->detailsWindow()->view()); }

    VisitorListViewImpl* list = nullptr;
};

} // namespace

// The visitor list around its table: the tool bar, the menus, the find
// dialog and the one Visitor Details window that follows the current visitor.
class tst_VisitorListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void toolBarStandsAboveTheTable();
    void doubleClickOpensGeneralInfo();
    void detailsShowTheVisitorFirstAndTakeTheKeyboard();
    void closedWindowMakesWayForAFreshOne();
    void windowFollowsTheSelectionAndKeepsItsPage();
    void generalInfoRequestKeepsThePage();
    void detailsWithoutCurrentVisitorAreLogged();
    void findDialogHighlightsInTheTable();
    void findDialogIsCentredOnThePrimaryScreen();
    void findTakesTheKeyboardAtOnce();
    void headerAndEmptySpaceGetTheirMenus();
};

void tst_VisitorListView::toolBarStandsAboveTheTable()
{
    ListFixture f(QStringLiteral("list-layout"));
    VisitorListViewImpl* list = f.make();
    QVERIFY(list->toolBar()->isVisible());
    QVERIFY(list->toolBar()->geometry().bottom() < list->tableView()->geometry().top());
    // The find dialog exists from the start and is merely hidden, whereas the details window does
    // not exist until something asks for it.
    QVERIFY(list->findDialog()->isHidden());
    QVERIFY(list->detailsWindow() == nullptr);
}

void tst_VisitorListView::doubleClickOpensGeneralInfo()
{
    ListFixture f(QStringLiteral("list-double-click"));
    f.addVisitors({ 1, 2 });
    f.make();
    f.doubleClick(1);
    VisitorDetailsWindow* window = f.list->detailsWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window is a child of the table view and still a top-level window of its own, so it goes
    // away with the view.
    QVERIFY(window->isWindow());
    QCOMPARE(f.details()->currentPage(), f.details()->generalInfoPane());
    QVERIFY(f.details()->generalInfoPane()->toPlainText().contains(QStringLiteral("192.0.2.1")));
    QCOMPARE(window->parent(), f.view);

    // Another row while it is open: the same window, back on General Info.
    f.details()->navigationsButton()->click();
    f.doubleClick(2);
    QCOMPARE(f.list->detailsWindow(), window);
    QCOMPARE(f.details()->currentPage(), f.details()->generalInfoPane());
}

namespace {

/// What the window's General Info page held when the window first showed.
class FirstShow : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<VisitorDetailsWindow*>(watched);
        // A null string means that no show has been seen yet. The blank added to the text keeps
        // the string from being null even for an empty page, so a later show cannot overwrite the
        // first.
        if (event->type() == QEvent::Show && window != nullptr && shown.isNull())
            shown = static_cast<VisitorDetailsViewImpl*>(window->view())->generalInfoPane()->toPlainText() + QLatin1Char(' ');
        // False lets each event go on to its receiver; the filter just watches.
        return false;
    }
    QString shown;
};

} // namespace

void tst_VisitorListView::detailsShowTheVisitorFirstAndTakeTheKeyboard()
{
    ListFixture f(QStringLiteral("list-details-first"));
    f.addVisitors({ 1 });
    f.make();
    f.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.host));
    f.view->setCurrentVisitor(1);
    FirstShow firstShow;
    // The filter is needed only around trigger(), which shows the window before it returns.
    qApp->installEventFilter(&firstShow);
    f.list->actions()->generalInfo->trigger();
    qApp->removeEventFilter(&firstShow);
    QPointer<VisitorDetailsWindow> window = f.list->detailsWindow();
    QVERIFY(window);
    // Its first picture is the visitor's, not an empty page that fills later.
    QVERIFY2(firstShow.shown.contains(QStringLiteral("192.0.2.1")), qPrintable(firstShow.shown));
    // The keyboard is in the window: Escape closes it without a click into it.
    // (The window handle counts as active while its parent's is: the window itself is asked.)
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window.data()));
    QVERIFY(QApplication::focusWidget() != nullptr && window->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // A deferred delete normally waits for the event loop. Sending it here destroys the closed
    // window at once, and the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void tst_VisitorListView::closedWindowMakesWayForAFreshOne()
{
    ListFixture f(QStringLiteral("list-close"));
    f.addVisitors({ 1 });
    f.make();
    f.doubleClick(1);
    QPointer<VisitorDetailsWindow> first = f.list->detailsWindow();
    // Leaves the window on Navigations before closing it, so that General Info after the reopening
    // proves the new window did not inherit the old page.
    first->setCurrentTabNavigations();
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(f.list->detailsWindow() == nullptr);
    f.doubleClick(1);
    QVERIFY(f.list->detailsWindow());
    QCOMPARE(f.details()->currentPage(), f.details()->generalInfoPane());
}

void tst_VisitorListView::windowFollowsTheSelectionAndKeepsItsPage()
{
    ListFixture f(QStringLiteral("list-follow"));
    VisitorSeed one;
    one.id = 1;
    // Two pages against five: the number of rows in the navigations list tells which visitor the
    // window shows.
    one.pages = pages(2);
    VisitorSeed two;
    two.id = 2;
    two.pages = pages(5);
    f.addVisitor(one);
    f.addVisitor(two);
    f.make();
    f.view->setCurrentVisitor(1);
    f.list->actions()->navigations->trigger();
    QVERIFY(f.list->detailsWindow());
    QCOMPARE(f.details()->currentPage(), f.details()->navigationsView());
    // The model is fetched once and read again after the selection moves, so the check also relies
    // on the window refilling the same model instead of replacing it.
    const QAbstractItemModel* rows = f.details()->navigationsView()->findChild<QAbstractItemView*>()->model();
    QCOMPARE(rows->rowCount(), 2);

    // The keyboard moves the selection: the window follows on its page.
    f.view->setFocus();
    // The order of the rows is not assumed, so the key is chosen by where visitor 2 stands
    // relative to visitor 1.
    QTest::keyClick(f.view, f.rowOf(2) > f.rowOf(1) ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(f.view->currentVisitor()->m_visitorId, 2);
    QCOMPARE(rows->rowCount(), 5);
    QCOMPARE(f.details()->currentPage(), f.details()->navigationsView());
}

void tst_VisitorListView::generalInfoRequestKeepsThePage()
{
    ListFixture f(QStringLiteral("list-request"));
    f.addVisitors({ 1, 2 });
    f.make();
    f.list->onShowVisitorGeneralInfo(1);
    QVERIFY(f.list->detailsWindow());
    f.list->detailsWindow()->setCurrentTabNavigations();
    // Unlike a double click, this request leaves an open window on the page the user chose and
    // changes just the visitor.
    f.list->onShowVisitorGeneralInfo(2);
    QCOMPARE(f.details()->currentPage(), f.details()->navigationsView());
    QCOMPARE(f.details()->navigationsView()->findChild<QAbstractItemView*>()->model()->rowCount(), 1);
}

void tst_VisitorListView::detailsWithoutCurrentVisitorAreLogged()
{
    ListFixture f(QStringLiteral("list-no-current"));
    f.make();
    LogCapture log;
    // With no visitors there is no current one. The signal is emitted directly to reach the
    // handler in that state; it must log the warning and create no window.
    Q_EMIT f.view->showDetailsDialog(VisitorDetailsView::GeneralInfo);
    QCOMPARE(log.texts(QtWarningMsg), QStringList { QStringLiteral("Current Visitor == nullptr when try to open VisitorDetailsDialog.") });
    QVERIFY(f.list->detailsWindow() == nullptr);
}

void tst_VisitorListView::findDialogHighlightsInTheTable()
{
    ListFixture f(QStringLiteral("list-find"));
    VisitorSeed seed;
    seed.hostName = QStringLiteral("Cable.example");
    f.addVisitor(seed);
    f.make();
    f.list->popupFindDialog();
    auto* box = f.list->findDialog()->findChild<MComboBox*>(QStringLiteral("phraseBox"));
    // Lower case typed against "Cable.example": the match shows that the dialog searches without
    // regard to case unless told otherwise.
    box->setEditText(QStringLiteral("cable"));
    f.list->findDialog()->findChild<MButton*>(QStringLiteral("findButton"))->click();
    const QModelIndex host = f.tableModel()->index(f.rowOf(1), VisitorTableColumn::Host);
    QCOMPARE(host.data(Qt::BackgroundRole).value<QColor>(), MPalette::instance(f.list)->rowFound);
    QVERIFY(f.list->findDialog()->isVisible());
}

void tst_VisitorListView::findDialogIsCentredOnThePrimaryScreen()
{
    ListFixture f(QStringLiteral("list-find-centre"));
    f.make();
    // The table's Find action asks for the dialog.
    f.list->actions()->find->trigger();
    const QWidget* dialog = f.list->findDialog();
    QVERIFY(dialog->isVisible());
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    // Integer halves on both sides, as the dialog must land on the exact pixel; a width of 301
    // takes 150 off the centre.
    QCOMPARE(dialog->pos(), QPoint(centre.x() - dialog->width() / 2, centre.y() - dialog->height() / 2));
}

// Ctrl+F and typing at once: the phrase gets every key, also when the
// dialog was left open behind the window.
void tst_VisitorListView::findTakesTheKeyboardAtOnce()
{
    ListFixture f(QStringLiteral("list-find-keyboard"));
    f.make();
    auto* box = f.list->findDialog()->findChild<MComboBox*>(QStringLiteral("phraseBox"));
    // The first round opens the dialog, the second finds it already open behind the window.
    for (const QString& typed : { QStringLiteral("cable"), QStringLiteral("fibre") }) {
        // The window itself active, the dialog (once open) behind it.
        f.host.windowHandle()->requestActivate();
        QTRY_COMPARE(QApplication::activeWindow(), &f.host);
        f.view->setFocus();
        QTest::keyClick(f.view, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(f.list->findDialog()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), f.list->findDialog());
        QWidget* focus = QApplication::focusWidget();
        // The focus may be on the box itself or on a child such as its line edit; both count as
        // typing into the phrase.
        QVERIFY(focus != nullptr && (focus == box || box->isAncestorOf(focus)));
        // Removes the phrase of the round before, so that the text compared below consists of the
        // keys typed now.
        box->setEditText(QString());
        QTest::keyClicks(focus, typed);
        QCOMPARE(box->currentText(), typed);
    }
}

void tst_VisitorListView::headerAndEmptySpaceGetTheirMenus()
{
    ListFixture f(QStringLiteral("list-menus"));
    f.addVisitors({ 1 });
    f.make();
    QHeaderView* header = f.view->horizontalHeader();
    const int column = VisitorTableColumn::Hits;
    // Two pixels into the section, so the position falls inside the column whatever its place in
    // the header. The signal is emitted directly, and the menu must open without blocking for the
    // lines below to run.
    Q_EMIT header->customContextMenuRequested(QPoint(header->sectionViewportPosition(column) + 2, 2));
    auto* menu = f.view->findChild<ContextMenu*>();
    QVERIFY(menu);
    QCOMPARE(f.list->actions()->currentHeaderSection(), column);
    QVERIFY(menu->actions().contains(f.list->actions()->hideColumn));
    QVERIFY(!menu->actions().contains(f.list->actions()->copyText));
    // The next search by type must find the second menu, so the first one has to be gone.
    delete menu;

    // Below the last row: a cell menu for no row and no column.
    Q_EMIT f.view->customContextMenuRequested(QPoint(5, f.view->viewport()->height() - 3));
    menu = f.view->findChild<ContextMenu*>();
    QVERIFY(menu);
    QCOMPARE(f.list->actions()->currentHeaderSection(), -1);
    QVERIFY(!menu->actions().contains(f.list->actions()->copyText));
    QVERIFY(menu->actions().contains(f.list->actions()->find));
    delete menu;
}

// Pairs with the moc include below, which this file needs for its own Q_OBJECT class.
TALVORA_TEST_CLASS(tst_VisitorListView)
#include "tst_visitorlistview.moc"
