/*
 * Tests the table model behind the visitor list: which visitors get a row, which signals each
 * change sends, and what the cells return for their roles. A Fixture holds the visitor pool and
 * the view; tests change the pool through it, or edit the pool by hand and emit one model event,
 * and then compare rows and recorded signals. Much of the checking is about how little is
 * announced, so signal counts matter as much as cell contents. Row numbers are looked up by
 * visitor id wherever the order of rows is not given. QAbstractItemModelTester, where attached,
 * checks the model's consistency at each signal it sends.
 */
#include "visitor_list_view/tests/visitortablefixture.h"

#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "model_events/visitorpoolclearedmodelevent.h"
#include "model_events/visitortoroomrelationupdatedmodelevent.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>

using namespace visitor_table_test;
using visitor_list_view_impl::VisitorTableColumn;
using visitor_list_view_impl::VisitorTableModel;

// The visitor table's rows: filled a turn after creation, kept in step with the
// pool row by row, frozen on request, and the per-cell roles.
class tst_VisitorTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsOnTheNextTurnWithTheOnSiteVisitors();
    void oneUpdateRemovesThenUpdatesThenInserts();
    void removeRowsChecksItsRange_data();
    void removeRowsChecksItsRange();
    void removalsGoInRunsFromTheLastRow();
    void frozenTableKeepsLeaversGreyAndAddsNoRows_data();
    void frozenTableKeepsLeaversGreyAndAddsNoRows();
    void visitorLeavingTheSiteLosesItsRowUnlessFrozen();
    void resetWhileThePoolLoadsChangesNothing();
    void findHighlightAnnouncesOnlyChangedCells();
    void ispLink_data();
    void ispLink();
    void linksOfPageAndReferrerAreTheVisitorsOwn();
    void currentRoomRowIsGreen_data();
    void currentRoomRowIsGreen();
    void chatStatusRefreshOncePerVisitor();
    void toolTipsNameIconOnlyCells_data();
    void toolTipsNameIconOnlyCells();
    void pointerUnderlinesLinkCellsOnly();
    void localTimeRefreshesOnlyWhenTheTextChanges();
    void settingsChangeRefreshesOnlyItsColumns_data();
    void settingsChangeRefreshesOnlyItsColumns();
    void headersFollowTheTexts();

private:
    // Turns the model's signals into one list of texts, so a test can compare their order as well
    // as their content. A change of columns 0 to 13 in row 1 for the display and decoration roles
    // reads "changed 1,0-1,13 [0 1]".
    struct Recorder
    {
        explicit Recorder(QAbstractItemModel* model)
        {
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context,
                [this](const QModelIndex&, int first, int last) { log.append(QStringLiteral("removed %1-%2").arg(first).arg(last)); });
            QObject::connect(model, &QAbstractItemModel::rowsInserted, &context,
                [this](const QModelIndex&, int first, int last) { log.append(QStringLiteral("inserted %1-%2").arg(first).arg(last)); });
            QObject::connect(model, &QAbstractItemModel::dataChanged, &context,
                [this](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                    QStringList names;
                    for (int role : roles)
                        names.append(QString::number(role));
                    log.append(QStringLiteral("changed %1,%2-%3,%4 [%5]")
                                   .arg(a.row())
                                   .arg(a.column())
                                   .arg(b.row())
                                   .arg(b.column())
                                   .arg(names.join(QLatin1Char(' '))));
                });
            QObject::connect(model, &QAbstractItemModel::modelReset, &context, [this] { log.append(QStringLiteral("reset")); });
        }
        // The receiver of the connections: when the recorder goes, they end with it and the
        // lambdas no longer touch the log.
        QObject context;
        QStringList log;
    };
};

void tst_VisitorTableModel::fillsOnTheNextTurnWithTheOnSiteVisitors()
{
    Fixture f(QStringLiteral("vtm-fill"));
    f.addVisitors({ 1, 2, 3 });
    VisitorSeed away;
    away.id = 4;
    f.addVisitor(away);
    // Visitor 4 is already in the pool and is now updated to a presence status that gets no row,
    // so a pool entry alone is not enough to be listed.
    f.model->visitorPool->addOrUpdateVisitor(snapshotOf([] {
        VisitorSeed s;
        s.id = 4;
        s.presenceStatus = 2;
        return s;
    }()));
    // Built directly and not through makeView(), so that the model can be looked at before the
    // event loop has turned. The rows appear in processEvents().
    f.view = new visitor_list_view_impl::VisitorTableView(f.context.get(), &f.host, 60000);
    QAbstractItemModelTester tester(f.tableModel());
    QCOMPARE(f.tableModel()->rowCount(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(f.tableModel()->rowCount(), 3);
    for (qint64 id : { 1, 2, 3 })
        QVERIFY(f.rowOf(id) >= 0);
    QCOMPARE(f.rowOf(4), -1);
}

// The pool is edited by hand and a single event reports all three changes, which shows the order
// in which the model works them off. Row numbers in the log are therefore those valid at that
// step, not those before the event.
void tst_VisitorTableModel::oneUpdateRemovesThenUpdatesThenInserts()
{
    Fixture f(QStringLiteral("vtm-order"));
    f.addVisitors({ 1, 2, 3 });
    f.makeView();
    QAbstractItemModelTester tester(f.tableModel());
    Recorder recorder(f.tableModel());

    // In one event: 1 deleted, 3 browsed on, 9 arrived.
    const int row1 = f.rowOf(1);
    // The update comes after the removal, so visitor 3 has moved up by one if visitor 1 stood
    // above it. With rows 0 and 2 at the start, the change is announced for row 1.
    const int row3 = f.rowOf(3) - (row1 < f.rowOf(3) ? 1 : 0);
    // Copied before the pool's object is deleted, because the event carries the visitor as it was.
    const Visitor deleted = *f.model->visitorPool->findVisitorByVisitorId(1);
    // take() removes the entry without destroying the visitor, so the caller has to delete it.
    delete f.model->visitorPool->m_visitors.take(1);
    // Also a copy: the page is added to the pool's own visitor next, and the event needs the state
    // before that.
    const Visitor old3 = *f.model->visitorPool->findVisitorByVisitorId(3);
    f.model->visitorPool->findVisitorByVisitorId(3)->m_pages.addOrUpdatePage(WebPage(2, QStringLiteral("https://shop.example/next"), 5, 6));
    VisitorSeed arrival;
    arrival.id = 9;
    f.model->visitorPool->m_visitors.insert(9, new Visitor(snapshotOf(arrival)));
    f.model->emitModelEvent(VisitorPoolUpdatedModelEvent({ 9 }, { old3 }, { deleted }));

    // Three rows less one leaves two, so the arrival is inserted at row 2. The update covers
    // columns 0 to 13, which is the whole row.
    QCOMPARE(recorder.log,
        QStringList({ QStringLiteral("removed %1-%1").arg(row1),
            QStringLiteral("changed %1,0-%1,13 [%2 %3]").arg(row3).arg(Qt::DisplayRole).arg(Qt::DecorationRole), "inserted 2-2" }));
    QCOMPARE(f.cell(3, VisitorTableColumn::Hits), QStringLiteral("2"));
    QCOMPARE(f.rowOf(9), 2);
}

void tst_VisitorTableModel::removeRowsChecksItsRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("negative row") << -1 << 1 << false << 4;
    QTest::newRow("row at the end") << 4 << 1 << false << 4;
    QTest::newRow("no rows") << 0 << 0 << false << 4;
    // The count is cut at the end of the table: of the five rows asked for only row 3 exists, so
    // one goes and three stay.
    QTest::newRow("count past the end") << 3 << 5 << true << 3;
    QTest::newRow("middle two") << 1 << 2 << true << 2;
}

void tst_VisitorTableModel::removeRowsChecksItsRange()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(int, rowsLeft);
    Fixture f(QStringLiteral("vtm-range"));
    f.addVisitors({ 1, 2, 3, 4 });
    f.makeView();
    QAbstractItemModelTester tester(f.tableModel());
    QSignalSpy removed(f.tableModel(), &QAbstractItemModel::rowsRemoved);
    QCOMPARE(f.tableModel()->removeRows(row, count), result);
    QCOMPARE(f.tableModel()->rowCount(), rowsLeft);
    // A refused call must send no signal at all, and an accepted one announces its rows in one
    // piece.
    QCOMPARE(removed.size(), result ? 1 : 0);
}

// Rows 2, 3, 7, 8 and 9 form two runs, 7 to 9 and 2 to 3, and each run is one signal. Going from
// the bottom keeps the remaining numbers valid; removing 2 and 3 first would turn 7 to 9 into 5 to
// 7.
void tst_VisitorTableModel::removalsGoInRunsFromTheLastRow()
{
    Fixture f(QStringLiteral("vtm-runs"));
    f.makeView();
    f.addVisitors({ 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110 });
    QAbstractItemModelTester tester(f.tableModel());
    QList<Visitor> deleted;
    for (int row : { 2, 3, 7, 8, 9 }) {
        // The id is read from the row, since the rows need not follow the order in which the
        // visitors were added.
        const qint64 id = f.tableModel()->rowData(row)->visitorId;
        deleted.append(*f.model->visitorPool->findVisitorByVisitorId(id));
        delete f.model->visitorPool->m_visitors.take(id);
    }
    QSignalSpy removed(f.tableModel(), &QAbstractItemModel::rowsRemoved);
    f.model->emitModelEvent(VisitorPoolUpdatedModelEvent({}, {}, deleted));
    QCOMPARE(removed.size(), 2);
    QCOMPARE(removed.at(0).at(1).toInt(), 7);
    QCOMPARE(removed.at(0).at(2).toInt(), 9);
    QCOMPARE(removed.at(1).at(1).toInt(), 2);
    QCOMPARE(removed.at(1).at(2).toInt(), 3);
    QCOMPARE(f.tableModel()->rowCount(), 6);
}

void tst_VisitorTableModel::frozenTableKeepsLeaversGreyAndAddsNoRows_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// While frozen, the model keeps a leaver's row from its own copy of the visitor, as the pool no
// longer has one, and holds back new arrivals. Unfreezing rebuilds the rows from the pool in one
// reset.
void tst_VisitorTableModel::frozenTableKeepsLeaversGreyAndAddsNoRows()
{
    QFETCH(bool, dark);
    Fixture f(QStringLiteral("vtm-frozen"));
    if (dark)
        f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    VisitorSeed leaver;
    leaver.id = 1;
    leaver.hostName = QStringLiteral("leaver.example");
    f.addVisitor(leaver);
    f.addVisitors({ 2 });
    f.makeView();
    QAbstractItemModelTester tester(f.tableModel());
    f.view->freezeVisitorList(true);
    QVERIFY(f.view->isFreezeVisitorList());

    f.deleteVisitor(1);
    f.addVisitors({ 3 });
    QCOMPARE(f.tableModel()->rowCount(), 2);
    const int row = f.rowOf(1);
    // Comparing rgb() leaves alpha out of the comparison.
    QCOMPARE(f.tableModel()->index(row, VisitorTableColumn::Host).data(Qt::BackgroundRole).value<QColor>().rgb(), f.palette.rowLeft.rgb());
    QVERIFY(!f.tableModel()->index(f.rowOf(2), VisitorTableColumn::Host).data(Qt::BackgroundRole).isValid());
    // Visitor 1 has been deleted from the pool, so the pointer must lead to the model's cached
    // copy, still with its host name.
    const Visitor* cached = f.tableModel()->index(row, 0).data(VisitorTableModel::VisitorRole).value<const Visitor*>();
    QCOMPARE(cached->m_visitorId, qint64(1));
    QCOMPARE(cached->m_hostName, QStringLiteral("leaver.example"));
    QCOMPARE(f.tableModel()->index(row, VisitorTableColumn::CurrentPage).data(VisitorTableModel::UrlRole).toString(),
        QStringLiteral("https://shop.example/start"));

    QSignalSpy reset(f.tableModel(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(f.tableModel(), &QAbstractItemModel::rowsRemoved);
    f.view->freezeVisitorList(false);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(removed.size(), 0);
    // Two rows again, but other ones: visitor 1 is gone and visitor 3, held back until now, has
    // come in.
    QCOMPARE(f.tableModel()->rowCount(), 2);
    QCOMPARE(f.rowOf(1), -1);
    QVERIFY(f.rowOf(3) >= 0);
    // The table is not frozen any more, so a second unfreeze must not cost another reset.
    f.view->freezeVisitorList(false);
    QCOMPARE(reset.size(), 1);
}

// The visitors stay in the pool here and only their presence status changes. A frozen table greys
// the row, an unfrozen one drops it at once, and unfreezing drops the row that was kept.
void tst_VisitorTableModel::visitorLeavingTheSiteLosesItsRowUnlessFrozen()
{
    Fixture f(QStringLiteral("vtm-leave"));
    f.addVisitors({ 1, 2 });
    f.makeView();
    QAbstractItemModelTester tester(f.tableModel());
    VisitorSeed gone;
    gone.id = 1;
    gone.presenceStatus = 2;
    f.view->freezeVisitorList(true);
    f.addVisitor(gone);
    QVERIFY(f.rowOf(1) >= 0);
    QCOMPARE(f.tableModel()->index(f.rowOf(1), 0).data(Qt::BackgroundRole).value<QColor>(), f.palette.rowLeft);
    f.view->freezeVisitorList(false);
    QCOMPARE(f.rowOf(1), -1);
    gone.id = 2;
    f.addVisitor(gone);
    QCOMPARE(f.tableModel()->rowCount(), 0);
}

// While the pool is loading its contents are incomplete, so neither a cleared event nor unfreezing
// may rebuild the rows from it. The frozen state itself still ends, and the next cleared event
// after loading catches up.
void tst_VisitorTableModel::resetWhileThePoolLoadsChangesNothing()
{
    Fixture f(QStringLiteral("vtm-loading"));
    f.addVisitors({ 1, 2 });
    f.makeView();
    f.view->freezeVisitorList(true);
    f.deleteVisitor(1);
    f.model->visitorPool->m_isLoading = true;
    QSignalSpy reset(f.tableModel(), &QAbstractItemModel::modelReset);
    f.model->emitModelEvent(VisitorPoolClearedModelEvent());
    f.view->freezeVisitorList(false);
    QCOMPARE(reset.size(), 0);
    // The row of the deleted visitor 1 is still there, because the reset that would drop it was
    // skipped.
    QCOMPARE(f.tableModel()->rowCount(), 2);
    QVERIFY(!f.view->isFreezeVisitorList());
    f.model->visitorPool->m_isLoading = false;
    f.model->emitModelEvent(VisitorPoolClearedModelEvent());
    QCOMPARE(reset.size(), 1);
    // Only visitor 2 is left in the pool, so the delayed reset brings the table down to one row.
    QCOMPARE(f.tableModel()->rowCount(), 1);
}

// A cell is announced only if its highlight differs after the change. The hosts "xabx" and "ABBA"
// and the user agent "yAby" are chosen so that each step below has a different set of matches.
void tst_VisitorTableModel::findHighlightAnnouncesOnlyChangedCells()
{
    Fixture f(QStringLiteral("vtm-find"));
    VisitorSeed a;
    a.id = 1;
    a.hostName = QStringLiteral("xabx");
    a.userAgent = QStringLiteral("yAby");
    VisitorSeed b;
    b.id = 2;
    b.hostName = QStringLiteral("ABBA");
    b.userAgent = QStringLiteral("none");
    f.addVisitor(a);
    f.addVisitor(b);
    f.makeView();
    QAbstractItemModelTester tester(f.tableModel());
    auto found = [&](qint64 id, int column) { return f.tableModel()->index(f.rowOf(id), column).data(Qt::BackgroundRole).isValid(); };
    Recorder recorder(f.tableModel());

    f.tableModel()->setSearchCaseSensitivity(Qt::CaseInsensitive);
    f.tableModel()->setSearchPhrase(QStringLiteral("ab"));
    // Without regard to case "ab" is in "xabx", "yAby" and "ABBA", hence three. Setting the case
    // rule before there was a phrase announced nothing.
    QCOMPARE(recorder.log.size(), 3);
    QVERIFY(found(1, VisitorTableColumn::Host) && found(1, VisitorTableColumn::UserAgent) && found(2, VisitorTableColumn::Host));
    QCOMPARE(f.tableModel()->index(f.rowOf(1), VisitorTableColumn::Host).data(Qt::BackgroundRole).value<QColor>(), f.palette.rowFound);

    recorder.log.clear();
    f.view->findText(QStringLiteral("Ab"), Qt::CaseInsensitive);
    // "Ab" matches the same three cells when case is ignored, so nothing changes and nothing is
    // sent.
    QCOMPARE(recorder.log, QStringList());

    // The phrase is now "Ab" from the call above. With case it is found only in "yAby", so the two
    // host cells lose their highlight and the user agent cell stays silent.
    f.tableModel()->setSearchCaseSensitivity(Qt::CaseSensitive);
    const QString background = QString::number(Qt::BackgroundRole);
    QStringList expected { QStringLiteral("changed %1,%2-%1,%2 [%3]").arg(f.rowOf(1)).arg(VisitorTableColumn::Host).arg(background),
        QStringLiteral("changed %1,%2-%1,%2 [%3]").arg(f.rowOf(2)).arg(VisitorTableColumn::Host).arg(background) };
    // Sorting puts the two texts in row order, which is the order of the log, whichever visitor
    // comes first in the table.
    expected.sort();
    QCOMPARE(recorder.log, expected);
    QVERIFY(found(1, VisitorTableColumn::UserAgent));

    recorder.log.clear();
    f.tableModel()->setSearchPhrase(QString());
    // Only "yAby" was still highlighted, so clearing the phrase changes a single cell.
    QCOMPARE(recorder.log.size(), 1);
    QVERIFY(!found(1, VisitorTableColumn::UserAgent));
}

void tst_VisitorTableModel::ispLink_data()
{
    QTest::addColumn<QString>("domain");
    // A QVariant, so that an invalid one can stand for a cell without a link.
    QTest::addColumn<QVariant>("link");
    QTest::newRow("capitals and blanks") << " EXAMPLE.ORG " << QVariant(QStringLiteral("http://www.example.org"));
    QTest::newRow("https kept") << "https://isp.example" << QVariant(QStringLiteral("https://isp.example"));
    QTest::newRow("www kept") << "www.isp.example" << QVariant(QStringLiteral("http://www.isp.example"));
    // The umlaut is lowered but not converted to an ASCII form.
    QTest::newRow("international") << QStringLiteral("Bücher.example") << QVariant(QStringLiteral("http://www.bücher.example"));
    QTest::newRow("empty") << "  " << QVariant();
    // Built only from a host name: anything else shows as text, without a link.
    for (const auto& [name, value] : html_payloads::hostValues())
        QTest::newRow(name) << value << QVariant();
    QTest::newRow("web address with a user") << "http://www.mailto:a@b.test" << QVariant();
    QTest::newRow("web address of another scheme") << "https:x" << QVariant();
}

void tst_VisitorTableModel::ispLink()
{
    QFETCH(QString, domain);
    QFETCH(QVariant, link);
    Fixture f(QStringLiteral("vtm-isp"));
    VisitorSeed seed;
    seed.location = location(QString(), QString(), QString(), QString(), 0, 0, QStringLiteral("Example ISP"), domain);
    f.addVisitor(seed);
    f.makeView();
    const QModelIndex isp = f.tableModel()->index(0, VisitorTableColumn::Isp);
    QCOMPARE(isp.data(VisitorTableModel::UrlRole), link);
    // The cell has its link colour exactly when it has a link, so a refused domain also looks like
    // plain text.
    QCOMPARE(isp.data(Qt::ForegroundRole).isValid(), link.isValid());
    // Leaves out 4, 8 and 10, the ISP, current page and referrer columns, which can carry a link.
    for (int column : { 0, 1, 2, 3, 5, 6, 7, 9, 11, 12, 13 })
        QVERIFY(!f.tableModel()->index(0, column).data(VisitorTableModel::UrlRole).isValid());
}

void tst_VisitorTableModel::linksOfPageAndReferrerAreTheVisitorsOwn()
{
    Fixture f(QStringLiteral("vtm-links"));
    VisitorSeed seed;
    seed.referrer = QStringLiteral("https://search.example/?q=shoes");
    seed.referrerInfo = ReferrerInfo(QStringLiteral("Search"), QImage(), QStringLiteral("shoes"));
    f.addVisitor(seed);
    f.makeView();
    const QModelIndex referrer = f.tableModel()->index(0, VisitorTableColumn::Referrer);
    // The cell shows the search words in bold, while its link is the full referrer address and not
    // the text shown.
    QCOMPARE(referrer.data().toString(), QStringLiteral("shoes"));
    QCOMPARE(referrer.data(VisitorTableModel::UrlRole).toString(), seed.referrer);
    QCOMPARE(referrer.data(Qt::FontRole).value<QFont>().weight(), QFont::Bold);
    QCOMPARE(f.tableModel()->index(0, VisitorTableColumn::CurrentPage).data(VisitorTableModel::UrlRole).toString(),
        QStringLiteral("https://shop.example/start"));
    QCOMPARE(referrer.data(Qt::ForegroundRole).value<QColor>(), f.palette.link);
    QVERIFY(!f.tableModel()->index(0, VisitorTableColumn::Host).data(Qt::ForegroundRole).isValid());
}

void tst_VisitorTableModel::currentRoomRowIsGreen_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The colour depends on two things, the relation of a visitor to a room and the current room of
// the context. Visitor 1 is in room 10 and visitor 2 in room 20, so switching rooms moves the
// colour from one row to the other.
void tst_VisitorTableModel::currentRoomRowIsGreen()
{
    QFETCH(bool, dark);
    Fixture f(QStringLiteral("vtm-current"));
    if (dark)
        f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    f.addVisitors({ 1, 2 });
    f.addRoom(10);
    f.addRoom(20);
    f.makeView();
    f.setRelations({ { 1, 10 }, { 2, 20 } });
    const QColor green = f.palette.rowMine;
    auto background = [&](qint64 id) { return f.tableModel()->index(f.rowOf(id), VisitorTableColumn::Hits).data(Qt::BackgroundRole); };
    f.context->setCurrentRoom(20);
    QVERIFY(!background(1).isValid());
    QCOMPARE(background(2).value<QColor>().rgb(), green.rgb());
    // Created after the first switch, so it counts only the signals of the second one.
    QSignalSpy changed(f.tableModel(), &QAbstractItemModel::dataChanged);
    f.context->setCurrentRoom(10);
    QCOMPARE(background(1).value<QColor>().rgb(), green.rgb());
    QVERIFY(!background(2).isValid());
    // The visitor of the old room and the visitor of the new one.
    QCOMPARE(changed.size(), 2);
}

// Relation events carry the added pairs first and the removed pairs second. The model refreshes
// each visitor named in them once, and has to cope with pairs whose visitor has no row.
void tst_VisitorTableModel::chatStatusRefreshOncePerVisitor()
{
    Fixture f(QStringLiteral("vtm-relations"));
    f.addVisitors({ 1, 2 });
    f.addRoom(10);
    // The operator merely monitors this room, which is why its visitor reads "Other operator(s)"
    // and not "My room".
    f.addRoom(20, RoomRelationType::Monitor);
    f.makeView();
    QAbstractItemModelTester tester(f.tableModel());
    QSignalSpy changed(f.tableModel(), &QAbstractItemModel::dataChanged);
    f.setRelations({ { 1, 10 }, { 2, 20 } });
    QCOMPARE(changed.size(), 2);
    QCOMPARE(f.cell(1, VisitorTableColumn::ChatStatus), QStringLiteral("My room"));
    QCOMPARE(f.cell(2, VisitorTableColumn::ChatStatus), QStringLiteral("Other operator(s)"));
    QVERIFY(!f.tableModel()->index(f.rowOf(1), VisitorTableColumn::ChatStatus).data(Qt::DecorationRole).value<QPixmap>().isNull());

    changed.clear();
    // Visitor 1 moves between rooms: added and removed in one event, refreshed once.
    f.model->emitModelEvent(VisitorToRoomRelationUpdatedModelEvent({ { 1, 20 } }, { { 1, 10 } }));
    QCOMPARE(changed.size(), 1);

    // A chat before its visitor's first update, and one that ends after its
    // visitor left: nothing to refresh and nothing wrong.
    LogCapture log;
    changed.clear();
    // Visitor 77 is not in the pool, so a missing row is expected and must not be logged as
    // critical.
    f.model->emitModelEvent(VisitorToRoomRelationUpdatedModelEvent({ { 77, 10 } }, {}));
    f.deleteVisitor(2);
    f.model->emitModelEvent(VisitorToRoomRelationUpdatedModelEvent({}, { { 2, 20 } }));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
    QCOMPARE(f.rowOf(77), -1);

    // A listed visitor whose row went missing is a fault.
    f.tableModel()->removeRows(f.rowOf(1), 1, QModelIndex());
    f.model->emitModelEvent(VisitorToRoomRelationUpdatedModelEvent({ { 1, 10 } }, {}));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Visitor no found in model by visitorId: 1") });
}

void tst_VisitorTableModel::toolTipsNameIconOnlyCells_data()
{
    QTest::addColumn<bool>("generalInfoToolTip");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("toolTip");
    // The cast gives the value the int type of the column; test data must match the declared type
    // exactly. The marks around each name are Unicode isolates, which keep names of different
    // writing directions from reordering each other.
    QTest::newRow("flag only") << false << int(VisitorTableColumn::Location)
                               << QStringLiteral("\u2068QQ\u2069, \u2068Region\u2069, \u2068City\u2069");
    QTest::newRow("browser icon only") << false << int(VisitorTableColumn::Browser) << "Browser X";
    QTest::newRow("os icon only") << false << int(VisitorTableColumn::Os) << "System Y";
    QTest::newRow("chat icon only") << false << int(VisitorTableColumn::ChatStatus) << "My room";
    QTest::newRow("text") << false << int(VisitorTableColumn::Host) << "host.example";
    // With the general-info option on, the model returns no text, so the ordinary tool tip does
    // not compete with the separate tip window.
    QTest::newRow("general info instead") << true << int(VisitorTableColumn::Host) << "";
    QTest::newRow("general info instead of the location") << true << int(VisitorTableColumn::Location) << "";
}

void tst_VisitorTableModel::toolTipsNameIconOnlyCells()
{
    QFETCH(bool, generalInfoToolTip);
    QFETCH(int, column);
    QFETCH(QString, toolTip);
    VisitorTableConfig config;
    config.m_showGeneralInfoTooltip = generalInfoToolTip;
    // All names are switched off, which leaves only icons in these cells; the tool tip must then
    // supply the words, including region and city that the cell hides.
    config.m_showCountryName = config.m_showRegion = config.m_showCity = config.m_showZipCode = false;
    config.m_showBrowserName = config.m_showOsName = config.m_showChatStatusText = false;
    Fixture f(QStringLiteral("vtm-tooltip"), config);
    VisitorSeed seed;
    seed.location = location(QStringLiteral("QQ"), QStringLiteral("Region"), QStringLiteral("City"));
    seed.userAgentInfo = UserAgentInfo(QStringLiteral("Browser X"), QImage(), QStringLiteral("System Y"), QImage());
    f.addVisitor(seed);
    f.addRoom(10);
    f.setRelations({ { 1, 10 } });
    f.makeView();
    QCOMPARE(f.tableModel()->index(0, column).data(Qt::ToolTipRole).toString(), toolTip);
}

// The model remembers the cell under the pointer and announces only link cells whose underline
// changes. The spy's count rises by one for entering the link and by one for leaving it.
void tst_VisitorTableModel::pointerUnderlinesLinkCellsOnly()
{
    Fixture f(QStringLiteral("vtm-pointer"));
    f.addVisitors({ 1, 2 });
    f.makeView();
    QSignalSpy changed(f.tableModel(), &QAbstractItemModel::dataChanged);
    VisitorTableModel* m = f.tableModel();
    m->setIndexUnderCursor(m->index(0, VisitorTableColumn::CurrentPage));
    QCOMPARE(changed.size(), 1);
    QVERIFY(m->index(0, VisitorTableColumn::CurrentPage).data(Qt::FontRole).value<QFont>().underline());
    QVERIFY(!m->index(1, VisitorTableColumn::CurrentPage).data(Qt::FontRole).value<QFont>().underline());
    m->setIndexUnderCursor(m->index(0, VisitorTableColumn::CurrentPage));
    // Setting the same cell again is no change, so the count stays.
    QCOMPARE(changed.size(), 1);
    // To a cell that is no link: only the link cell is announced.
    m->setIndexUnderCursor(m->index(0, VisitorTableColumn::Host));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.last().at(0).value<QModelIndex>().column(), int(VisitorTableColumn::CurrentPage));
    QVERIFY(!m->index(0, VisitorTableColumn::CurrentPage).data(Qt::FontRole).value<QFont>().underline());
    // Removing the row before it: the cell is announced before, and no longer inside the table it is forgotten.
    m->setIndexUnderCursor(m->index(1, VisitorTableColumn::Isp));
    changed.clear();
    QVERIFY(m->removeRows(0, 1));
    QCOMPARE(changed.size(), 1);
    m->setIndexUnderCursor(QModelIndex());
    // The removal already made the model forget the cell, so clearing it must not announce a cell
    // that is gone.
    QCOMPARE(changed.size(), 1);
}

// The clock is replaced by a variable, so the test decides when a minute passes while the refresh
// timer keeps running every 5 ms. Timer runs that leave the text as it was must stay silent.
void tst_VisitorTableModel::localTimeRefreshesOnlyWhenTheTextChanges()
{
    Fixture f(QStringLiteral("vtm-time"));
    QDateTime now(QDate(2026, 1, 1), QTime(10, 0, 5), Qt::UTC);
    VisitorSeed east;
    east.id = 1;
    // An offset of 120 minutes, so 10:00:05 UTC shows as 12:00:05 for this visitor.
    east.location = location(QString(), QString(), QString(), QString(), 120, 0);
    f.addVisitor(east);
    f.addVisitors({ 2 });
    f.makeView();
    // The lambda refers to the variable itself, so changing it below moves the model's clock.
    f.tableModel()->setUtcClock([&now] { return now; });
    f.tableModel()->setLocalTimeRefreshIntervalMillis(5);
    const QLocale locale = QLocale::system();
    // The first refresh may come late on a busy machine.
    QTRY_COMPARE(f.cell(1, VisitorTableColumn::LocalTime), locale.toString(QTime(12, 0, 5), QLocale::ShortFormat));
    QSignalSpy changed(f.tableModel(), &QAbstractItemModel::dataChanged);
    // Time for several refreshes at 5 ms each, none of which may send a signal while the clock
    // stands still.
    QTest::qWait(30);
    QCOMPARE(changed.size(), 0);
    // One minute on, both rows get a new text. They are announced together in one signal that
    // reaches down to row 1.
    now = now.addSecs(60);
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>().column(), int(VisitorTableColumn::LocalTime));
    QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), 1);
    QCOMPARE(f.cell(2, VisitorTableColumn::LocalTime), locale.toString(QTime(10, 1, 5), QLocale::ShortFormat));
}

void tst_VisitorTableModel::settingsChangeRefreshesOnlyItsColumns_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("roles");
    const QList<int> display { Qt::DisplayRole };
    const QList<int> decoration { Qt::DecorationRole };
    QTest::newRow("city") << "m_showCity" << int(VisitorTableColumn::Location) << display;
    QTest::newRow("flag") << "m_showCountryFlag" << int(VisitorTableColumn::Location) << decoration;
    QTest::newRow("in chat only") << "m_showOnlyVisitorsInChat" << int(VisitorTableColumn::ChatStatus)
                                  << QList<int> { Qt::DisplayRole, Qt::DecorationRole };
    QTest::newRow("browser icon") << "m_showBrowserIcon" << int(VisitorTableColumn::Browser) << decoration;
    QTest::newRow("page mode") << "m_currentPageUrlShowMode" << int(VisitorTableColumn::CurrentPage) << display;
    // The -1 marks a setting that must not touch any cell: hiding a column concerns the view, not
    // the model's data.
    QTest::newRow("column visibility") << "m_showHostColumn" << -1 << QList<int>();
}

// Saves one changed setting and expects a single signal over all rows of the column concerned,
// from row 0 to row 2, naming only the roles that depend on that setting. A change of text alone
// must not make the icons be fetched again.
void tst_VisitorTableModel::settingsChangeRefreshesOnlyItsColumns()
{
    QFETCH(QString, key);
    QFETCH(int, column);
    QFETCH(QList<int>, roles);
    Fixture f(QStringLiteral("vtm-settings"));
    f.addVisitors({ 1, 2, 3 });
    f.makeView();
    QSignalSpy changed(f.tableModel(), &QAbstractItemModel::dataChanged);
    // Keys are matched by name, and a key not listed here ends in the last branch and hides the
    // host column.
    f.saveConfig([&key](VisitorTableConfig& c) {
        if (key == "m_showCity")
            c.m_showCity = false;
        else if (key == "m_showCountryFlag")
            c.m_showCountryFlag = false;
        else if (key == "m_showOnlyVisitorsInChat")
            c.m_showOnlyVisitorsInChat = true;
        else if (key == "m_showBrowserIcon")
            c.m_showBrowserIcon = false;
        else if (key == "m_currentPageUrlShowMode")
            c.m_currentPageUrlShowMode = VisitorTableConfig::RemoveProtocolAndHost;
        else
            c.m_showHostColumn = false;
    });
    if (column < 0) {
        QCOMPARE(changed.size(), 0);
        return;
    }
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>(), f.tableModel()->index(0, column));
    QCOMPARE(changed.first().at(1).value<QModelIndex>(), f.tableModel()->index(2, column));
    QCOMPARE(changed.first().at(2).value<QList<int>>(), roles);
    if (key == "m_currentPageUrlShowMode")
        QCOMPARE(f.cell(1, column), QStringLiteral("start"));
}

void tst_VisitorTableModel::headersFollowTheTexts()
{
    Fixture f(QStringLiteral("vtm-headers"));
    f.makeView();
    // The order of the texts is the order of the column numbers, so moving or adding a column
    // means changing this list as well.
    const QStringList expected { "Location", "Local Time", "IP Address", "Host", "ISP / Company", "Chat", "Hits", "Duration",
        "Current Page", "Custom Fields", "Referrer", "Browser", "OS", "User Agent" };
    for (int section = 0; section < expected.size(); ++section)
        QCOMPARE(f.tableModel()->headerData(section, Qt::Horizontal).toString(), expected.at(section));
    // Section 14 lies past the last of the 14 columns, so the base class answers with its default,
    // the section number plus one. The vertical header uses the same default, giving 1 for row 0.
    QCOMPARE(f.tableModel()->headerData(14, Qt::Horizontal).toInt(), 15);
    QCOMPARE(f.tableModel()->headerData(0, Qt::Vertical).toInt(), 1);
}

// As the test class lives in this source file, its moc output has to be included below.
TALVORA_TEST_CLASS(tst_VisitorTableModel)
#include "tst_visitortablemodel.moc"
