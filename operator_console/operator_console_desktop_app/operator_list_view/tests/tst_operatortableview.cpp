/*
 * Checks the operator table widget: the header layout it stores and restores, the link between
 * hidden columns and the saved configuration, and a selection that stays with an operator while
 * rows move. The tests drive the view through the fixture, which reports operators and saves
 * settings, and then look at the header, the stored preferences or the selected operator. Views
 * are declared after the fixture and so are destroyed before the profile and model they use.
 */
#include "operator_list_view/tests/operatorlistfixture.h"

#include "operator_list_view/src/impl/operatortablemodel.h"
#include "operator_list_view/src/impl/operatortableview.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QHeaderView>
#include <QTest>

using namespace operator_list_view_impl;
using namespace operator_list_test;

namespace {

// Shared by the fixtures and storedLayout(), so that the preferences read back belong to the same
// profile as the view under test.
const QString TableProfileName = QStringLiteral("operator-view");

// Reads the saved header state straight from the preferences, without going through a view. It is
// empty as long as nothing has been stored.
QByteArray storedLayout()
{
    return UiPrefs(TableProfileName, QStringLiteral("OperatorTable")).getByteArray(QStringLiteral("Layout"), QByteArray());
}

} // namespace

// The operator table: its first layout, kept layout, hidden columns and the
// selection across the model's rebuilds.
class tst_OperatorTableView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Tr::setDisplayLanguage(Tr::English); }
    void defaultLayoutIsStoredAtOnce();
    void storedLayoutComesBack();
    void hideTableColumnStoresTheFlag_data();
    void hideTableColumnStoresTheFlag();
    void columnsFollowTheSection();
    void selectionSurvivesRebuilds();
    void aClickSelectsTheRowUnderThePress_data();
    void aClickSelectsTheRowUnderThePress();
    void contextMenuColumn();
};

void tst_OperatorTableView::defaultLayoutIsStoredAtOnce()
{
    Fixture f(TableProfileName);
    // Shows that nothing was stored beforehand, so the layout found at the end must come from
    // building the view.
    QVERIFY(storedLayout().isEmpty());
    OperatorTableView view(f.profile, f.model, &f.host);
    const DpiInfo dpiInfo(&view);
    // Widths of columns 0 to 5 in device independent units. They are converted with the view's own
    // DPI before the comparison, so the test holds on scaled screens too.
    const QList<int> widthsDip { 80, 85, 135, 175, 175, 50 };
    for (int column = 0; column < widthsDip.size(); ++column)
        QCOMPARE(view.columnWidth(column), dpiInfo.dipToLogicalX(widthsDip.at(column)));
    QCOMPARE(view.horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(view.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Compared without running the event loop: the default layout has to be in the preferences by
    // the time the constructor returns.
    QCOMPARE(storedLayout(), view.horizontalHeader()->saveState());
}

void tst_OperatorTableView::storedLayoutComesBack()
{
    Fixture f(TableProfileName);
    f.reportOnly({ { 1, "a" }, { 2, "b" } });
    {
        OperatorTableView view(f.profile, f.model, &f.host);
        view.sortByColumn(1, Qt::DescendingOrder);
        view.setColumnWidth(2, 222);
        // The comparison is retried while events are processed, since a changed layout may be
        // stored with a delay. It must succeed before the scope ends and the first view is
        // destroyed.
        QTRY_COMPARE(storedLayout(), view.horizontalHeader()->saveState());
    }
    OperatorTableView view(f.profile, f.model, &f.host);
    QCOMPARE(view.columnWidth(2), 222);
    QCOMPARE(view.horizontalHeader()->sortIndicatorSection(), 1);
    // Nicknames in descending order put "b" above "a", so the rows have to agree with the restored
    // sort indicator.
    QCOMPARE(view.model()->index(0, 1).data().toString(), QStringLiteral("b"));
}

void tst_OperatorTableView::hideTableColumnStoresTheFlag_data()
{
    // The flag is an index for OperatorListViewConfig::flagAt(). In these rows it is the column
    // plus 2, for example column 4 and flag 6.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("flag");
    QTest::newRow("status") << 0 << 2;
    QTest::newRow("email address") << 4 << 6;
    QTest::newRow("rooms") << 5 << 7;
}

void tst_OperatorTableView::hideTableColumnStoresTheFlag()
{
    QFETCH(int, column);
    QFETCH(int, flag);
    Fixture f(TableProfileName);
    OperatorTableView view(f.profile, f.model, &f.host);
    view.hideTableColumn(column);
    QVERIFY(view.isColumnHidden(column));
    const OperatorListViewConfig& config = OperatorListViewConfig::getFrom(f.profile);
    const OperatorListViewConfig& defaults = OperatorListViewConfig::getDefault();
    // Walks through the whole set of flags to show that hiding a column clears its own flag and
    // leaves the others at their defaults. For column 4, flag 6 must be false and the rest
    // unchanged.
    for (int i = 0; i < OperatorListViewConfig::FlagCount; ++i)
        QCOMPARE(config.*OperatorListViewConfig::flagAt(i), i == flag ? false : defaults.*OperatorListViewConfig::flagAt(i));
}

void tst_OperatorTableView::columnsFollowTheSection()
{
    Fixture f(TableProfileName);
    f.saveConfig([](OperatorListViewConfig& config) { config.m_showDepartmentsColumn = false; });
    OperatorTableView view(f.profile, f.model, &f.host);
    QVERIFY(view.isColumnHidden(3));
    // The view already exists here, so it has to show column 3 again and hide column 5 in response
    // to the saved change.
    f.saveConfig([](OperatorListViewConfig& config) {
        config.m_showDepartmentsColumn = true;
        config.m_showRoomsColumn = false;
    });
    QVERIFY(!view.isColumnHidden(3));
    QVERIFY(view.isColumnHidden(5));

    LogCapture log;
    OperatorTableView other(f.profile, f.model, &f.host);
    // No column has the index -1, so the call must be logged.
    other.hideTableColumn(-1);
    QVERIFY(log.anyLineContains(QStringLiteral("Must never enter here")));
}

void tst_OperatorTableView::selectionSurvivesRebuilds()
{
    Fixture f(TableProfileName);
    f.report({ { 1, "Ann", OperatorPresenceStatus::Online }, { 2, "Bob", OperatorPresenceStatus::Away } });
    OperatorTableView view(f.profile, f.model, &f.host);
    // Rows are present, but a new view selects none of them.
    QCOMPARE(view.selectedOperator(), nullptr);
    // By status Ann (online) is above Bob (away). After the next report Bob is online and Ann
    // offline, so their order flips. A selection kept by row number would then land on Ann.
    view.selectRow(view.tableModel()->rowByOperatorNumber(2));
    QCOMPARE(view.selectedOperator()->m_nickName, QStringLiteral("Bob"));

    // Bob comes online and moves up; any settings change rebuilds too.
    f.report({ { 1, "Ann", OperatorPresenceStatus::Offline }, { 2, "Bob", OperatorPresenceStatus::Online } });
    QCOMPARE(view.selectedOperator()->m_nickName, QStringLiteral("Bob"));
    f.saveConfig([](OperatorListViewConfig& config) { config.m_showToolBar = false; });
    QCOMPARE(view.selectedOperator()->m_nickName, QStringLiteral("Bob"));

    // Bob is gone from the pool. The selection must become empty rather than pass to the operator
    // who is left.
    f.report({ { 1, "Ann", OperatorPresenceStatus::Online } });
    QCOMPARE(view.selectedOperator(), nullptr);
}

void tst_OperatorTableView::aClickSelectsTheRowUnderThePress_data()
{
    QTest::addColumn<QPoint>("shake");
    QTest::newRow("still") << QPoint();
    // A small move with the button held down. The view could take it for a drag that selects the
    // rows it passes over.
    QTest::newRow("a hand's shake") << QPoint(2, 1);
}

void tst_OperatorTableView::aClickSelectsTheRowUnderThePress()
{
    QFETCH(QPoint, shake);
    Fixture f(TableProfileName);
    f.report({ { 1, "Ann" }, { 2, "Ben" }, { 3, "Cid" } });
    OperatorTableView view(f.profile, f.model, &f.host);
    f.host.resize(700, 300);
    view.resize(700, 300);
    f.host.show();
    // The click needs a visible, laid out view, because the press position comes from
    // visualRect(). The view was created before the host is shown and so appears with it.
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    const QPoint press = view.visualRect(view.tableModel()->index(view.tableModel()->rowByOperatorNumber(2), 1)).center();
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(view.selectedOperator()->m_nickName, QStringLiteral("Ben"));

    // Ben goes away between press and release: the rows move under the pointer.
    f.report({ { 1, "Ann" }, { 2, "Ben", OperatorPresenceStatus::Away }, { 3, "Cid" } });
    // Guards the test itself: if Ben's row were still under the pointer, the release could not
    // show whether the selection follows the operator or the position.
    QVERIFY(view.tableModel()->rowByOperatorNumber(2) != view.indexAt(press).row());
    if (!shake.isNull())
        QTest::mouseMove(view.viewport(), press + shake);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, press + shake);
    QCOMPARE(view.selectedOperator()->m_nickName, QStringLiteral("Ben"));
    // Exactly one row may be selected, and it must be Ben's new one, so neither the old row nor a
    // row passed by the move stays selected.
    QCOMPARE(view.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view.selectionModel()->selectedRows().first().row(), view.tableModel()->rowByOperatorNumber(2));
}

void tst_OperatorTableView::contextMenuColumn()
{
    Fixture f(TableProfileName);
    f.reportOnly({ { 1, "a" } });
    OperatorTableView view(f.profile, f.model, &f.host);
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    view.resize(900, 300);
    // Five pixels into the last column. With the default widths at one logical pixel per unit,
    // section 5 starts at 650, so x is 655.
    const int x = view.horizontalHeader()->sectionViewportPosition(5) + 5;
    Q_EMIT view.customContextMenuRequested(QPoint(x, 5));
    QCOMPARE(view.m_contextMenuColumn, 5);
    // Beyond the last section but still within the 900 pixel view: no column is there, so the
    // column remembered from the previous request must be replaced by -1.
    Q_EMIT view.customContextMenuRequested(QPoint(view.horizontalHeader()->length() + 50, 5));
    QCOMPARE(view.m_contextMenuColumn, -1);
}

TALVORA_TEST_CLASS(tst_OperatorTableView)
#include "tst_operatortableview.moc"
