/*
 * Checks the rows that a table model builds from a pool of operators: their order, the filter on
 * offline operators, the data of single cells and the reset signal. Each test fills the pool
 * through the fixture, saves settings first where they matter, builds the model on the fixture's
 * profile and model, and reads the result back through ordinary item model calls. The sorting and
 * hiding tests are data driven: QTest calls the _data slot once, then the test for each row of it.
 */
#include "operator_list_view/tests/operatorlistfixture.h"

#include "operator_list_view/src/impl/operatortablemodel.h"

#include "qtaux_gui/dpiinfo.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace operator_list_view_impl;
using namespace operator_list_test;

namespace {

using Colleagues = QList<Colleague>;

// Joins the display texts of the nickname column, top row first, so that a test can compare the
// row order as one list. An empty model gives an empty list.
QStringList nickNames(const OperatorTableModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, OperatorTableModel::NickNameColumn).data().toString());
    return names;
}

} // namespace

// The operator table's rows: which operators, in which order, and what each
// cell shows.
class tst_OperatorTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this before each test function and each data row. The tests compare display texts
    // such as "Away" and "Nick Name", so the language must be fixed first.
    void init() { Tr::setDisplayLanguage(Tr::English); }
    void sorting_data();
    void sorting();
    void unknownColumnKeepsPoolOrderAndLogsOnce();
    void hideOfflineOperators_data();
    void hideOfflineOperators();
    void cells();
    void everyUpdateRebuilds();
};

void tst_OperatorTableModel::sorting_data()
{
    QTest::addColumn<Colleagues>("colleagues");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");

    const Colleagues presences { { 1, "off", OperatorPresenceStatus::Offline }, { 2, "on", OperatorPresenceStatus::Online },
        { 3, "away", OperatorPresenceStatus::Away }, { 4, "on2", OperatorPresenceStatus::Online } };
    // Equal keys come in the reverse of the pool order when ascending.
    QTest::newRow("status ascending") << presences << 0 << int(Qt::AscendingOrder) << QStringList { "on2", "on", "away", "off" };
    // Descending is the exact mirror of ascending, so operators with equal keys are back in pool
    // order: "on" (2) before "on2" (4).
    QTest::newRow("status descending") << presences << 0 << int(Qt::DescendingOrder) << QStringList { "off", "away", "on", "on2" };

    // Both rows read "Bob", so the expected list cannot tell them apart. The differing full names
    // let sorting() check which twin came first.
    Colleagues twins { { 1, "Bob", OperatorPresenceStatus::Online, 0, "first" }, { 2, "Bob", OperatorPresenceStatus::Online, 0, "second" } };
    QTest::newRow("equal nicknames ascending: later first") << twins << 1 << int(Qt::AscendingOrder) << QStringList { "Bob", "Bob" };

    // Code unit order puts capitals first: 'A' is 0x41, 'Z' 0x5A, 'a' 0x61. An order that ignored
    // case would give Adam, alice, bob, Zed instead.
    const Colleagues cases { { 1, "bob" }, { 2, "Zed" }, { 3, "alice" }, { 4, "Adam" } };
    QTest::newRow("nicknames by code unit") << cases << 1 << int(Qt::AscendingOrder) << QStringList { "Adam", "Zed", "alice", "bob" };

    // Compared as text, "10" would come before "2" and "9". The expected order 2, 9, 10 holds only
    // for a numeric comparison.
    Colleagues rooms { { 1, "two" }, { 2, "nine" }, { 3, "ten" } };
    rooms[0].rooms = 2;
    rooms[1].rooms = 9;
    rooms[2].rooms = 10;
    QTest::newRow("rooms as numbers") << rooms << 5 << int(Qt::AscendingOrder) << QStringList { "two", "nine", "ten" };
    QTest::newRow("rooms descending") << rooms << 5 << int(Qt::DescendingOrder) << QStringList { "ten", "nine", "two" };

    // Shown as "Sales, Ant" and "Sales, Zoo", but sorted by the stored text, where ',' (0x2C) comes before '<' (0x3C).
    Colleagues departments { { 1, "b", OperatorPresenceStatus::Online, 0, {}, "Sales<br>Ant" },
        { 2, "a", OperatorPresenceStatus::Online, 0, {}, "Sales, Zoo" } };
    QTest::newRow("departments by stored text") << departments << 3 << int(Qt::AscendingOrder) << QStringList { "a", "b" };

    Colleagues mails { { 1, "b", OperatorPresenceStatus::Online, 0, {}, {}, "z@x.test" }, { 2, "a", OperatorPresenceStatus::Online, 0, {}, {}, "a@x.test" } };
    QTest::newRow("email address") << mails << 4 << int(Qt::AscendingOrder) << QStringList { "a", "b" };
}

void tst_OperatorTableModel::sorting()
{
    QFETCH(Colleagues, colleagues);
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    Fixture f(QStringLiteral("operator-model"));
    f.reportOnly(colleagues);
    OperatorTableModel model(f.profile, f.model, &f.host);
    // In QtTest mode a breach of the item model contract fails the running test. The tester is
    // attached before sort() so that it also watches the signals of the reordering.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.sort(column, Qt::SortOrder(order));
    QCOMPARE(nickNames(model), expected);
    // Applies to the twins row: column 2 holds the full name, and the operator later in the pool
    // must be on top.
    if (column == 1 && colleagues.size() == 2 && colleagues.first().nickName == colleagues.last().nickName)
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("second"));
}

void tst_OperatorTableModel::unknownColumnKeepsPoolOrderAndLogsOnce()
{
    Fixture f(QStringLiteral("operator-model"));
    f.reportOnly({ { 1, "c" }, { 2, "a" }, { 3, "b" } });
    OperatorTableModel model(f.profile, f.model, &f.host);
    // Capturing starts after the model is built, so the count covers sort() alone. Ordering three
    // rows takes at least two comparisons, so a count of one also rules out a message per
    // comparison.
    LogCapture log;
    model.sort(-1, Qt::AscendingOrder);
    QCOMPARE(nickNames(model), (QStringList { "c", "a", "b" }));
    QCOMPARE(log.countLinesContaining(QStringLiteral("Unexpected m_sortColumn=-1")), 1);
}

void tst_OperatorTableModel::hideOfflineOperators_data()
{
    QTest::addColumn<Colleagues>("colleagues");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<int>("rows");

    const Colleagues offline { { 1, "a", OperatorPresenceStatus::Offline }, { 2, "b", OperatorPresenceStatus::Offline } };
    // The filter goes by the Offline status, not by "not online": "a" is dropped and "b", who is
    // away, stays, which leaves one row.
    const Colleagues mixed { { 1, "a", OperatorPresenceStatus::Offline }, { 2, "b", OperatorPresenceStatus::Away } };
    QTest::newRow("empty pool") << Colleagues {} << false << 0;
    QTest::newRow("only offline, hidden") << offline << true << 0;
    QTest::newRow("only offline, shown") << offline << false << 2;
    QTest::newRow("away stays") << mixed << true << 1;
}

void tst_OperatorTableModel::hideOfflineOperators()
{
    QFETCH(Colleagues, colleagues);
    QFETCH(bool, hide);
    QFETCH(int, rows);

    Fixture f(QStringLiteral("operator-model"));
    // The flag is saved before the model exists, so this exercises the filter in the model's first
    // build.
    f.saveConfig([hide](OperatorListViewConfig& config) { config.m_hideOfflineOperators = hide; });
    f.reportOnly(colleagues);
    OperatorTableModel model(f.profile, f.model, &f.host);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), rows);
}

void tst_OperatorTableModel::cells()
{
    Fixture f(QStringLiteral("operator-model"));
    // Just the lowercase <br> is turned into ", ". The uppercase <BR> stays as it is, so the cell
    // and its tooltip both read "A, B<BR>C".
    Colleague bob { 1, "Bob", OperatorPresenceStatus::Away, 0, "Bob Full", "A<br>B<BR>C", "bob@x.test" };
    bob.rooms = 3;
    f.reportOnly({ bob });
    OperatorTableModel model(f.profile, f.model, &f.host);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Away"));
    QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("A, B<BR>C"));
    QCOMPARE(model.index(0, 3).data(Qt::ToolTipRole).toString(), QStringLiteral("A, B<BR>C"));
    QCOMPARE(model.index(0, 5).data().toInt(), 3);
    QCOMPARE(model.index(0, 5).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model.index(0, 4).data(Qt::ForegroundRole).value<QColor>(), MPalette::instance(&f.host)->link);
    const QImage icon = model.index(0, 0).data(Qt::DecorationRole).value<QImage>();
    QVERIFY(!icon.isNull());
    // QImage::size() counts device pixels while the DPI helper gives a logical size, hence the
    // factor. A logical size of 16 at a ratio of 2 needs a 32 pixel image.
    QCOMPARE(icon.size(), DpiInfo(&f.host).dipToLogicalSize(16) * icon.devicePixelRatio());
    QVERIFY(!model.index(0, 1).data(Qt::DecorationRole).isValid());
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nick Name"));
    QCOMPARE(model.operatorAt(0)->m_nickName, QStringLiteral("Bob"));
    // The lookup takes an operator number, not a row: number 1 sits in row 0, and a number not in
    // the table gives -1.
    QCOMPARE(model.rowByOperatorNumber(1), 0);
    QCOMPARE(model.rowByOperatorNumber(99), -1);
    LogCapture log;
    // With a single row, 1 is the first index past the end. The call must return null and log the
    // fact.
    QCOMPARE(model.operatorAt(1), nullptr);
    QVERIFY(log.anyLineContains(QStringLiteral("row is out of range")));
}

// Any change of the profile's settings rebuilds the rows, announced as one reset.
void tst_OperatorTableModel::everyUpdateRebuilds()
{
    Fixture f(QStringLiteral("operator-model"));
    f.reportOnly({ { 1, "a" } });
    OperatorTableModel model(f.profile, f.model, &f.host);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spy is attached after construction, so the first build is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    f.reportOnly({ { 1, "a" }, { 2, "b" } });
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    // This setting has nothing to do with the operators, yet it must cause one more reset. The
    // spy's count is cumulative, hence 2.
    f.saveConfig([](OperatorListViewConfig& config) { config.m_showToolBar = false; });
    QCOMPARE(resets.count(), 2);
}

TALVORA_TEST_CLASS(tst_OperatorTableModel)
#include "tst_operatortablemodel.moc"
