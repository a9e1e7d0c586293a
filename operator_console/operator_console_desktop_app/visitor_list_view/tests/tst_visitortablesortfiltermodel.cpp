/*
 * Checks the row order and the filter that the operator sees, through the proxy model the view
 * shows. Each test seeds a Fixture, makes the view, sorts with sortByColumn or changes the profile
 * or the chat relations, and then compares the visitor ids from top to bottom. Ids count up from 1
 * in the order of seeding, so an expected list names the seeds by their position.
 */
#include "visitor_list_view/tests/visitortablefixture.h"

#include "test_support/testrunner.h"

#include <QAbstractItemModelTester>

using namespace visitor_table_test;
using visitor_list_view_impl::VisitorTableColumn;

// The order of the visitor table by each kind of column, and the in-chat filter.
class tst_VisitorTableSortFilterModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortsByValue_data();
    void sortsByValue();
    void hiddenTextsStillGroupRows();
    void inChatFilterFollowsTheChatStatus();
    void reSortFollowsUpdates();

private:
    // Reads the view's own model, which is the proxy, so the ids come in the shown order and
    // filtered rows are missing. Each row must yield a visitor, since the pointer is used
    // unchecked.
    static QList<qint64> visitorOrder(Fixture& f)
    {
        QList<qint64> ids;
        const QAbstractItemModel* proxy = f.view->model();
        for (int row = 0; row < proxy->rowCount(); ++row)
            ids.append(
                proxy->index(row, 0).data(visitor_list_view_impl::VisitorTableModel::VisitorRole).value<const Visitor*>()->m_visitorId);
        return ids;
    }
};

void tst_VisitorTableSortFilterModel::sortsByValue_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<qint64>>("ascending");
    // Visitors 1, 2, 3... get the values in this order.
    QTest::newRow("addresses by number, IPv6 after IPv4, garbage last")
        << int(VisitorTableColumn::IpAddress) << QStringList { "garbage", "2001:db8::1", "10.0.0.9", "9.255.255.255", "10.0.0.10, 1.1.1.1" }
        << QList<qint64> { 4, 3, 5, 2, 1 };
    QTest::newRow("first of several addresses")
        << int(VisitorTableColumn::IpAddress) << QStringList { " 192.0.2.9 , 1.1.1.1", "192.0.2.8" } << QList<qint64> { 2, 1 };
    // As text "1:0" comes before "ffff", but as a number 2001:db8::1:0 is one more than
    // 2001:db8::ffff, so visitor 1 is last.
    QTest::newRow("IPv6 as a 128-bit number") << int(VisitorTableColumn::IpAddress)
                                              << QStringList { "2001:db8::1:0", "2001:db8::ffff", "::1" } << QList<qint64> { 3, 2, 1 };
    // Text order would be 10, 100, 9, that is visitors 3, 1, 2; numbers give 9, 10, 100.
    QTest::newRow("hits as numbers") << int(VisitorTableColumn::Hits) << QStringList { "100", "9", "10" } << QList<qint64> { 2, 3, 1 };
    QTest::newRow("durations as numbers") << int(VisitorTableColumn::Duration) << QStringList { "100", "9", "25" }
                                          << QList<qint64> { 2, 3, 1 };
    // The host is compared whole, comma included: "a" is before "a, b", which is before "b".
    QTest::newRow("host by text") << int(VisitorTableColumn::Host) << QStringList { "b", "a, b", "a" } << QList<qint64> { 3, 2, 1 };
}

void tst_VisitorTableSortFilterModel::sortsByValue()
{
    QFETCH(int, column);
    QFETCH(QStringList, values);
    QFETCH(QList<qint64>, ascending);
    Fixture f(QStringLiteral("sort-values"));
    for (int i = 0; i < values.size(); ++i) {
        VisitorSeed seed;
        seed.id = i + 1;
        // Turns the text value into the field behind the column: hits become that many pages, and
        // a duration becomes one page that lasts so many hours, so "9" ends 32400000 ms after its
        // start.
        if (column == VisitorTableColumn::IpAddress)
            seed.ipAddress = values.at(i);
        else if (column == VisitorTableColumn::Hits)
            seed.pages = pages(values.at(i).toInt());
        else if (column == VisitorTableColumn::Duration)
            seed.pages = { WebPage(1, QStringLiteral("https://h.example/"), 1000, 1000 + values.at(i).toLongLong() * 3600000) };
        else
            seed.hostName = values.at(i);
        f.addVisitor(seed);
    }
    f.makeView();
    // Stays alive through both sorts and fails the test if the proxy's signals and its rows ever
    // disagree.
    QAbstractItemModelTester tester(f.view->model());
    f.view->sortByColumn(column, Qt::AscendingOrder);
    QCOMPARE(visitorOrder(f), ascending);
    f.view->sortByColumn(column, Qt::DescendingOrder);
    // The exact reverse can be expected only because no two values in a data row are equal.
    QCOMPARE(visitorOrder(f), QList<qint64>(ascending.crbegin(), ascending.crend()));
}

void tst_VisitorTableSortFilterModel::hiddenTextsStillGroupRows()
{
    VisitorTableConfig config;
    // The name is switched off for display, yet Alpha, Mu, Zeta must still decide the order.
    config.m_showBrowserName = false;
    Fixture f(QStringLiteral("sort-hidden"), config);
    const QStringList browsers { "Zeta", "Alpha", "Mu" };
    for (int i = 0; i < browsers.size(); ++i) {
        VisitorSeed seed;
        seed.id = i + 1;
        seed.userAgentInfo = UserAgentInfo(browsers.at(i), QImage(), QString(), QImage());
        f.addVisitor(seed);
    }
    f.makeView();
    f.view->sortByColumn(VisitorTableColumn::Browser, Qt::AscendingOrder);
    QCOMPARE(visitorOrder(f), (QList<qint64> { 2, 3, 1 }));

    // Chat: no chat first, then other operators' rooms, then mine.
    f.addRoom(10);
    f.addRoom(20, RoomRelationType::Monitor);
    // Visitor 1 is in the monitored room, visitor 2 in the operator's own and visitor 3 in none,
    // which ranks them 3, 1, 2.
    f.setRelations({ { 1, 20 }, { 2, 10 } });
    f.view->sortByColumn(VisitorTableColumn::ChatStatus, Qt::AscendingOrder);
    QCOMPARE(visitorOrder(f), (QList<qint64> { 3, 1, 2 }));
}

void tst_VisitorTableSortFilterModel::inChatFilterFollowsTheChatStatus()
{
    Fixture f(QStringLiteral("sort-filter"));
    f.addVisitors({ 1, 2, 3 });
    f.addRoom(10);
    f.addRoom(20, RoomRelationType::Monitor);
    f.makeView();
    QAbstractItemModelTester tester(f.view->model());
    f.saveConfig([](VisitorTableConfig& c) { c.m_showOnlyVisitorsInChat = true; });
    QCOMPARE(f.view->model()->rowCount(), 0);
    // No events are processed between the update and the count, so the filter has to follow before
    // update returns. A monitored room counts as a chat too.
    f.setRelations({ { 1, 10 }, { 2, 20 } });
    QCOMPARE(f.view->model()->rowCount(), 2);
    // The new relations replace the old ones, so visitor 1, no longer named, leaves the filtered
    // table.
    f.setRelations({ { 2, 20 } });
    QCOMPARE(visitorOrder(f), QList<qint64> { 2 });
    f.saveConfig([](VisitorTableConfig& c) { c.m_showOnlyVisitorsInChat = false; });
    QCOMPARE(f.view->model()->rowCount(), 3);
}

void tst_VisitorTableSortFilterModel::reSortFollowsUpdates()
{
    Fixture f(QStringLiteral("sort-updates"));
    f.addVisitors({ 1, 2, 3 });
    f.makeView();
    f.view->sortByColumn(VisitorTableColumn::Hits, Qt::DescendingOrder);
    // All three start with one page each. Twelve pages must lift visitor 2 to the top with no
    // second call of sortByColumn.
    f.model->visitorPool->updateVisitorNavigations(2, pages(12));
    QCOMPARE(visitorOrder(f).first(), qint64(2));
}

TALVORA_TEST_CLASS(tst_VisitorTableSortFilterModel)
#include "tst_visitortablesortfiltermodel.moc"
