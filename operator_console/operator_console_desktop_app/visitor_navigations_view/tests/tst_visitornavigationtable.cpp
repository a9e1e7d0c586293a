/*
 * Builds the table on a test profile and checks it from outside, through header state, stored
 * preferences and mouse events sent to the viewport. The layout tests go round through UiPrefs: a
 * table writes its header state there, and a table built later for the same profile reads it back.
 * The pointer tests need rows and an exposed window first, since they aim at cell rectangles. The
 * last test reaches the table through the public view instead of the fixture.
 */
#include "navigationfixture.h"

#include "visitor_navigations_view/visitornavigationsview.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "test_support/openedlinks.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace navigation_test;
using visitor_navigations_view_impl::VisitorNavigationTable;

// The table as the operator sees it: its header layout kept for the
// profile, the address under the pointer underlined and opened by a click,
// and only web addresses opened.
class tst_VisitorNavigationTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshProfileGetsDefaultLayout();
    void layoutIsRestoredForTheProfile();
    void unusableLayoutGivesTheDefaults();
    void addressUnderThePointerIsUnderlined();
    void clickOpensOnlyWebAddresses_data();
    void clickOpensOnlyWebAddresses();
    void facadeFollowsTheVisitor();

private:
    // Group and key have to match those the table itself uses; if nothing is stored, the result is
    // an empty array.
    static QByteArray storedLayout(const Fixture& f)
    {
        return UiPrefs(f.profile->profileName(), QStringLiteral("VisitorNavigationTableView")).getByteArray(QStringLiteral("Layout"), {});
    }
};

void tst_VisitorNavigationTable::freshProfileGetsDefaultLayout()
{
    Fixture f(QStringLiteral("nav-table-default"));
    VisitorNavigationTable* table = f.makeTable();
    const DpiInfo dpi(table);
    const QHeaderView* header = table->horizontalHeader();
    // Widths of the number, enter time, duration and address columns in device-independent units;
    // the loop converts them for the table's screen before comparing.
    const int widths[] = { 25, 80, 95, 400 };
    for (int column = 0; column < 4; ++column)
        QCOMPARE(header->sectionSize(column), dpi.dipToLogicalX(widths[column]));
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The default layout is already stored once the table is built, without any change by the
    // user.
    QCOMPARE(storedLayout(f), header->saveState());
    QVERIFY(header->sectionsMovable());
    QVERIFY(table->verticalHeader()->isHidden());
}

void tst_VisitorNavigationTable::layoutIsRestoredForTheProfile()
{
    Fixture f(QStringLiteral("nav-table-restore"));
    // Stays of 9, 1 and 5 seconds make the order by duration differ from the order by number in
    // both directions.
    f.addVisitor(5, { page(0, 9000), page(1, 1000), page(2, 5000) });
    VisitorNavigationTable* table = f.makeTable();
    // moveSection() takes visual positions and resizeSection() a logical column. Both calls mean
    // the address column, as nothing has been moved before.
    table->horizontalHeader()->moveSection(3, 1);
    table->horizontalHeader()->resizeSection(3, 222);
    table->sortByColumn(2, Qt::AscendingOrder);
    // The watcher saves on a later turn.
    QCoreApplication::processEvents();

    // makeTable() deletes the first table after building the second, so the local pointer is dead
    // from here on and the checks go through f.table.
    f.makeTable()->setVisitorId(5);
    const QHeaderView* header = f.table->horizontalHeader();
    QCOMPARE(header->visualIndex(3), 1);
    QCOMPARE(header->sectionSize(3), 222);
    QCOMPARE(header->sortIndicatorSection(), 2);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // Ascending by duration: page number 2 stayed 1 s, number 3 stayed 5 s and number 1 stayed 9
    // s. The restored sorting thus applies to the rows, not just to the header arrow.
    QCOMPARE(f.numbers(), (QList<int> { 2, 3, 1 }));
}

void tst_VisitorNavigationTable::unusableLayoutGivesTheDefaults()
{
    Fixture f(QStringLiteral("nav-table-garbage"));
    // The bytes must be in place before the table is built, because that is when the layout is
    // read.
    UiPrefs(f.profile->profileName(), QStringLiteral("VisitorNavigationTableView"))
        .setByteArray(QStringLiteral("Layout"), QByteArray("not a header"));
    VisitorNavigationTable* table = f.makeTable();
    QCOMPARE(table->horizontalHeader()->sectionSize(3), DpiInfo(table).dipToLogicalX(400));
    QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The defaults have also replaced the unusable bytes in the preferences.
    QCOMPARE(storedLayout(f), table->horizontalHeader()->saveState());
}

void tst_VisitorNavigationTable::addressUnderThePointerIsUnderlined()
{
    Fixture f(QStringLiteral("nav-table-hover"));
    f.addVisitor(5, pages(2));
    VisitorNavigationTable* table = f.makeTable();
    table->setVisitorId(5);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table));
    const QModelIndex address = f.tableModel()->index(0, 3);
    const QModelIndex number = f.tableModel()->index(0, 0);

    QTest::mouseMove(table->viewport(), table->visualRect(address).center());
    QVERIFY(address.data(Qt::FontRole).value<QFont>().underline());
    // Just the cell under the pointer gets a font; the address one row below returns nothing for
    // that role.
    QVERIFY(!f.tableModel()->index(1, 3).data(Qt::FontRole).isValid());
    QCOMPARE(table->viewport()->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseMove(table->viewport(), table->visualRect(number).center());
    QVERIFY(!address.data(Qt::FontRole).isValid());
    QCOMPARE(table->viewport()->cursor().shape(), Qt::ArrowCursor);

    // Returns to the address first, so that there is an underline for the leave event to clear.
    QTest::mouseMove(table->viewport(), table->visualRect(address).center());
    QEvent leave(QEvent::Leave);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the
    // stack.
    QCoreApplication::sendEvent(table->viewport(), &leave);
    QVERIFY(!address.data(Qt::FontRole).isValid());
}

void tst_VisitorNavigationTable::clickOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web address") << "https://shop.example/p1" << 3 << true;
    QTest::newRow("plain http") << "http://shop.example/p1" << 3 << true;
    // The same address opens from column 3, so this row shows that the column decides too.
    QTest::newRow("number column") << "https://shop.example/p1" << 0 << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << 3 << false;
    QTest::newRow("file") << "file:///etc/passwd" << 3 << false;
    QTest::newRow("mail") << "mailto:a@example.com" << 3 << false;
}

void tst_VisitorNavigationTable::clickOpensOnlyWebAddresses()
{
    QFETCH(QString, url);
    QFETCH(int, column);
    QFETCH(bool, opened);
    Fixture f(QStringLiteral("nav-table-click"));
    f.addVisitor(5, { page(0, 1000, url) });
    VisitorNavigationTable* table = f.makeTable();
    table->setVisitorId(5);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table));
    OpenedLinks links;
    // The click lands in the middle of the cell, so it also takes the path from pointer position
    // to column.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(f.tableModel()->index(0, column)).center());
    QCOMPARE(links.m_urls, opened ? QList<QUrl> { QUrl(url) } : QList<QUrl>());
}

void tst_VisitorNavigationTable::facadeFollowsTheVisitor()
{
    Fixture f(QStringLiteral("nav-facade"));
    f.addVisitor(5, pages(3));
    // There is no parent widget, so the unique_ptr owns the view. Declared after the fixture, it
    // is destroyed before it.
    std::unique_ptr<VisitorNavigationsView> view(VisitorNavigationsView::createTableView(f.profile, f.model, nullptr));
    view->setVisitorId(5);
    auto* table = view->findChild<VisitorNavigationTable*>();
    QVERIFY(table);
    QCOMPARE(table->model()->rowCount(), 3);
    // Only the new page is sent, and the pool adds it to the three it holds, hence four rows.
    f.model->visitorPool->updateVisitorNavigations(5, { page(3) });
    QCOMPARE(table->model()->rowCount(), 4);
}

TALVORA_TEST_CLASS(tst_VisitorNavigationTable)
#include "tst_visitornavigationtable.moc"
