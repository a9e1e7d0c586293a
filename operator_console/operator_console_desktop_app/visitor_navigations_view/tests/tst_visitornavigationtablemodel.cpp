/*
 * Checks the rows and the signals of the table model while a visitor's pages change. Most changes
 * enter through the pool, whose events reach the model; a few tests call the model directly. Each
 * table also runs under the model tester, which checks signals and indexes in the background.
 * Signal spies are created after the visitor and the sorting are set, so they count only the
 * change under test. Page numbers are the page index plus one, so page(2) shows as 3.
 */
#include "navigationfixture.h"

#include "qtaux_gui/mpalette.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

using namespace navigation_test;

// The rows of a visitor's pages as the server reports them: built once per
// visitor, then changed page by page with the matching model signals.
class tst_VisitorNavigationTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheVisitorNewestFirst();
    void unknownVisitorShowsNothing();
    void cellsShowNumberTimeDurationAndAddress();
    void headerNamesTheColumns();
    void invalidCellsAreLogged();
    void newPageIsOneInsertion_data();
    void newPageIsOneInsertion();
    void longerStayMovesOrChangesInPlace_data();
    void longerStayMovesOrChangesInPlace();
    void lostPagesAreRemovedInRuns();
    void removeRowsRefusesRowsThatDoNotExist();
    void departedVisitorKeepsItsRows();
    void sortKeepsTheSelectedPage();
};

void tst_VisitorNavigationTableModel::followsTheVisitorNewestFirst()
{
    Fixture f(QStringLiteral("nav-newest"));
    // The pages arrive out of order, so the descending numbers must come from sorting, not from
    // the order of arrival.
    f.addVisitor(5, { page(2), page(0), page(1) });
    f.makeTable()->setVisitorId(5);
    QCOMPARE(f.numbers(), (QList<int> { 3, 2, 1 }));
    QCOMPARE(f.tableModel()->visitorId(), 5);

    // The same id again changes nothing.
    QSignalSpy resets(f.tableModel(), &QAbstractItemModel::modelReset);
    f.table->setVisitorId(5);
    QCOMPARE(resets.count(), 0);
}

void tst_VisitorNavigationTableModel::unknownVisitorShowsNothing()
{
    Fixture f(QStringLiteral("nav-unknown"));
    f.addVisitor(5, pages(3));
    f.makeTable()->setVisitorId(5);
    f.table->setVisitorId(77);
    QCOMPARE(f.tableModel()->rowCount(), 0);
    // The id falls back to 0 instead of staying at 77. Otherwise the second call with 77 would
    // count as the same id and change nothing.
    QCOMPARE(f.tableModel()->visitorId(), 0);
    // The visitor arrives later: the same id looks it up again.
    f.addVisitor(77, pages(2));
    f.table->setVisitorId(77);
    QCOMPARE(f.tableModel()->rowCount(), 2);
}

void tst_VisitorNavigationTableModel::cellsShowNumberTimeDurationAndAddress()
{
    Fixture f(QStringLiteral("nav-cells"));
    // The suite runs in the C locale and UTC.
    f.addVisitor(5, { WebPage(0, QStringLiteral("https://shop.example/a"), 3723000, 3723000 + 90061000) });
    // The page was entered 3,723,000 ms after midnight, which is 1 h 2 min 3 s, and stayed
    // 90,061,000 ms, which is 25 h 1 min 1 s; the duration cell drops the full day and shows
    // 01:01:01.
    f.makeTable()->setVisitorId(5);
    const QAbstractItemModel* m = f.tableModel();
    const QVariant number = m->index(0, 0).data();
    // The number is delivered as an int, not as text.
    QCOMPARE(number.typeId(), QMetaType::Int);
    QCOMPARE(number.toInt(), 1);
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("01:02:03 UTC"));
    // A day and more: the pattern shows hours of the day only.
    QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("01:01:01"));
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("https://shop.example/a"));
    for (int column = 0; column < 4; ++column) {
        // Tool tip and user role return the same value as the display role, in every column.
        QCOMPARE(m->index(0, column).data(Qt::ToolTipRole), m->index(0, column).data());
        QCOMPARE(m->index(0, column).data(Qt::UserRole), m->index(0, column).data());
    }
    QCOMPARE(m->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    QCOMPARE(m->index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // The link colour belongs to the address column alone; the number column leaves the foreground
    // to the view.
    QCOMPARE(m->index(0, 3).data(Qt::ForegroundRole).value<QColor>(), MPalette::instance(f.table.get())->link);
    QVERIFY(!m->index(0, 0).data(Qt::ForegroundRole).isValid());
    QVERIFY(!m->index(0, 3).data(Qt::DecorationRole).isValid());
}

void tst_VisitorNavigationTableModel::headerNamesTheColumns()
{
    Fixture f(QStringLiteral("nav-header"));
    const QAbstractItemModel* m = f.makeTable()->tableModel();
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QString());
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Enter Time"));
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Duration"));
    QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Location"));
    // Column 0 has an empty title, whereas a column past the last one gets no value at all.
    QVERIFY(!m->headerData(4, Qt::Horizontal).isValid());
}

void tst_VisitorNavigationTableModel::invalidCellsAreLogged()
{
    Fixture f(QStringLiteral("nav-invalid"));
    f.addVisitor(5, pages(2));
    f.makeTable()->setVisitorId(5);
    // Kept by a caller past the removal of its row.
    const QModelIndex stale = f.tableModel()->index(1, 3);
    // One of the two rows goes, so the kept index still says row 1 while only row 0 exists.
    QVERIFY(f.tableModel()->removeRows(1, 1));
    // Starts after the removal, so the log holds just the messages of the two calls below, one for
    // each.
    LogCapture log;
    QVERIFY(!f.tableModel()->data(QModelIndex()).isValid());
    QVERIFY(!f.tableModel()->data(stale).isValid());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList(2, QStringLiteral("Invalid index")));
}

void tst_VisitorNavigationTableModel::newPageIsOneInsertion_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("row");
    // The new page gets number 5, the highest, so it belongs before the four existing rows when
    // descending and after them, at row 4, when ascending.
    QTest::newRow("descending: first row") << int(Qt::DescendingOrder) << 0;
    QTest::newRow("ascending: last row") << int(Qt::AscendingOrder) << 4;
}

void tst_VisitorNavigationTableModel::newPageIsOneInsertion()
{
    QFETCH(int, order);
    QFETCH(int, row);
    Fixture f(QStringLiteral("nav-insert"));
    f.addVisitor(5, pages(4));
    f.makeTable()->setVisitorId(5);
    f.table->sortByColumn(0, Qt::SortOrder(order));
    QSignalSpy inserted(f.tableModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(f.tableModel(), &QAbstractItemModel::modelReset);
    // Sends the new page alone; the four known pages stay in the pool and must not cause signals
    // of their own.
    f.model->visitorPool->updateVisitorNavigations(5, { page(4) });
    QCOMPARE(inserted.count(), 1);
    // The signal's arguments are parent, first row and last row; equal rows mean that one row was
    // inserted.
    QCOMPARE(inserted.at(0).at(1).toInt(), row);
    QCOMPARE(inserted.at(0).at(2).toInt(), row);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(f.tableModel()->index(row, 0).data().toInt(), 5);
}

void tst_VisitorNavigationTableModel::longerStayMovesOrChangesInPlace_data()
{
    QTest::addColumn<qint64>("durationMillis");
    // The row where the page ends up, or -1 if it stays where it is and only its cells change.
    QTest::addColumn<int>("movedTo");
    QTest::addColumn<QList<int>>("numbers");
    // Pages 0..5 stay 0..5 s; page 2 (third row) stays longer.
    QTest::newRow("still shorter than the next") << qint64(2500) << -1 << QList<int> { 1, 2, 3, 4, 5, 6 };
    // A tie with the next page, which also stays 3 s, does not move the row.
    QTest::newRow("as long as the next") << qint64(3000) << -1 << QList<int> { 1, 2, 3, 4, 5, 6 };
    // 3.5 s lies between the 3 s and 4 s pages, so the row passes one neighbour and ends at row 3.
    QTest::newRow("past the next") << qint64(3500) << 3 << QList<int> { 1, 2, 4, 3, 5, 6 };
    QTest::newRow("longest of all") << qint64(60000) << 5 << QList<int> { 1, 2, 4, 5, 6, 3 };
}

void tst_VisitorNavigationTableModel::longerStayMovesOrChangesInPlace()
{
    QFETCH(qint64, durationMillis);
    QFETCH(int, movedTo);
    QFETCH(QList<int>, numbers);
    Fixture f(QStringLiteral("nav-move"));
    f.addVisitor(5, pages(6));
    f.makeTable()->setVisitorId(5);
    f.table->sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(f.numbers(), (QList<int> { 1, 2, 3, 4, 5, 6 }));
    QSignalSpy moved(f.tableModel(), &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(f.tableModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy layout(f.tableModel(), &QAbstractItemModel::layoutChanged);
    f.model->visitorPool->updateVisitorNavigations(5, { page(2, durationMillis) });
    // The change must not be reported as a new sort of the whole table, but as one move or one
    // changed row.
    QCOMPARE(layout.count(), 0);
    if (movedTo < 0) {
        QCOMPARE(moved.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
        // The second argument is the bottom right cell, so the change reaches the last column.
        QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 3);
    } else {
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(1).toInt(), 2);
        // Qt names the row before which the moved one is inserted, counted before it is taken out.
        // For a downward move that is one more than the final row: ending at 3 is reported as 4.
        QCOMPARE(moved.at(0).at(4).toInt(), movedTo + 1);
    }
    QCOMPARE(f.numbers(), numbers);
    // Page index 2 carries number 3, so its new row is looked up by that number; the stay is the
    // last time minus the enter time.
    QCOMPARE(f.tableModel()->pageAt(numbers.indexOf(3)).m_lastUtcMillis - f.tableModel()->pageAt(numbers.indexOf(3)).m_enterUtcMillis,
        durationMillis);
}

void tst_VisitorNavigationTableModel::lostPagesAreRemovedInRuns()
{
    Fixture f(QStringLiteral("nav-remove"));
    f.addVisitor(5, pages(12));
    f.makeTable()->setVisitorId(5);
    // With ascending numbers the row equals the page index, so the lost pages form two runs of
    // rows, 2 to 3 and 7 to 9.
    f.table->sortByColumn(0, Qt::AscendingOrder);
    QList<WebPage> kept;
    for (const WebPage& p : pages(12)) {
        if (!QList<int> { 2, 3, 7, 8, 9 }.contains(p.m_index))
            kept.append(p);
    }
    QSignalSpy removed(f.tableModel(), &QAbstractItemModel::rowsRemoved);
    // The model is given the full list directly, and a page missing from it is removed. The pool
    // is passed by, since its updates add pages to those it holds.
    f.tableModel()->updateVisitorWebPages(kept);
    QCOMPARE(removed.count(), 2);
    // The lower run goes first. Removing 2 and 3 before it would shift rows 7 to 9 up to 5 to 7,
    // and the row numbers of the second removal would no longer fit.
    QCOMPARE(removed.at(0).at(1).toInt(), 7);
    QCOMPARE(removed.at(0).at(2).toInt(), 9);
    QCOMPARE(removed.at(1).at(1).toInt(), 2);
    QCOMPARE(removed.at(1).at(2).toInt(), 3);
    QCOMPARE(f.numbers(), (QList<int> { 1, 2, 5, 6, 7, 11, 12 }));
}

void tst_VisitorNavigationTableModel::removeRowsRefusesRowsThatDoNotExist()
{
    Fixture f(QStringLiteral("nav-remove-rows"));
    f.addVisitor(5, pages(4));
    f.makeTable()->setVisitorId(5);
    // A negative row, a count of zero and a first row just past the end are each refused, and the
    // rows stay untouched.
    QVERIFY(!f.tableModel()->removeRows(-1, 1));
    QVERIFY(!f.tableModel()->removeRows(0, 0));
    QVERIFY(!f.tableModel()->removeRows(4, 1));
    QCOMPARE(f.tableModel()->rowCount(), 4);
    // A count past the end is cut to the rows that exist.
    QVERIFY(f.tableModel()->removeRows(2, 10));
    // Rows 2 and 3, showing numbers 2 and 1, are gone, although ten rows were asked for.
    QCOMPARE(f.numbers(), (QList<int> { 4, 3 }));
}

void tst_VisitorNavigationTableModel::departedVisitorKeepsItsRows()
{
    Fixture f(QStringLiteral("nav-departed"));
    f.addVisitor(5, pages(3));
    f.makeTable()->setVisitorId(5);
    f.deleteVisitor(5);
    // The rows stay readable after the visitor has left, but the id is 0, so later pool events no
    // longer match this table.
    QCOMPARE(f.numbers(), (QList<int> { 3, 2, 1 }));
    QCOMPARE(f.tableModel()->visitorId(), 0);

    // The same visitor coming back is not followed until it is set again.
    QSignalSpy inserted(f.tableModel(), &QAbstractItemModel::rowsInserted);
    f.addVisitor(5, { page(0) });
    f.model->visitorPool->updateVisitorNavigations(5, { page(7) });
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(f.numbers(), (QList<int> { 3, 2, 1 }));
    f.table->setVisitorId(5);
    // As the id was reset, setting 5 again is a real change and reads the pool afresh: page
    // indexes 0 and 7, shown as 8 and 1.
    QCOMPARE(f.numbers(), (QList<int> { 8, 1 }));
}

void tst_VisitorNavigationTableModel::sortKeepsTheSelectedPage()
{
    Fixture f(QStringLiteral("nav-sort-selection"));
    f.addVisitor(5, { page(0, 9000), page(1, 1000), page(2, 5000) });
    f.makeTable()->setVisitorId(5);
    // The default order is 3, 2, 1, so row 1 is the page with number 2.
    f.table->selectRow(1); // page 1, staying 1 s
    f.table->sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(f.numbers(), (QList<int> { 2, 3, 1 }));
    // A view's selection is held in persistent indexes, so it follows the page only if the model
    // updates them while sorting. The 1 s stay is the shortest, which puts the selected page at
    // row 0.
    const QModelIndexList selected = f.table->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 0);
}

TALVORA_TEST_CLASS(tst_VisitorNavigationTableModel)
#include "tst_visitornavigationtablemodel.moc"
