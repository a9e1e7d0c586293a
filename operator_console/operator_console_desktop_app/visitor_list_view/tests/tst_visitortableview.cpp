/*
 * Drives the table widget the way an operator does, by header changes, mouse, keys and tool tips,
 * and checks the outcome in the profile, the view or the context. Tests seed visitors in a
 * Fixture, make the view, and then send events to it or its viewport. Stored layouts are read back
 * from the profile and compared with the header's own state, while links the view opens land in a
 * UrlSpy instead of the desktop. Config and layout changes may need a turn of the event loop,
 * hence the processEvents calls and the retrying checks.
 */
#include "visitor_list_view/tests/urlspy.h"
#include "visitor_list_view/tests/visitortablefixture.h"

#include "visitor_list_view/src/impl/msg.h"

#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/uiprefs.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTextDocument>
#include <QToolTip>

using namespace visitor_table_test;
using visitor_list_view_impl::VisitorTableColumn;
using visitor_list_view_impl::VisitorTableView;

// The visitor table widget: header layout per profile, column visibility,
// the current visitor, the pointer over links and what clicks open.
class tst_VisitorTableView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartStoresTheDefaultLayout();
    void firstLayoutFitsTheVisitors_data();
    void firstLayoutFitsTheVisitors();
    void headerChangesAreStoredOnlyAfterTheWatcherStarts();
    void hideColumnSwitchesItOffInTheProfile();
    void currentVisitor();
    void pointerShape_data();
    void pointerShape();
    void leftClicksOpenOnlyWebLinks_data();
    void leftClicksOpenOnlyWebLinks();
    void clickOnMyRoomMakesItCurrent();
    void findKeyAsksForTheFindDialog();
    void cellToolTipsShowOutsideTextLiterally_data();
    void cellToolTipsShowOutsideTextLiterally();

private:
    // The row lookup works on the table model while the view shows the sorted proxy, so the index
    // is mapped before its rectangle is asked for. The point is in viewport coordinates, which is
    // why mouse events go to the viewport. A visitor hidden by the filter has no usable point.
    static QPoint cellCentre(Fixture& f, qint64 visitorId, int column)
    {
        const QModelIndex source = f.tableModel()->index(f.rowOf(visitorId), column);
        return f.view->visualRect(f.view->sortFilterModel()->mapFromSource(source)).center();
    }
    // Opens the preferences anew on each call, so it gives what is stored now and not what the
    // view holds. With nothing stored the result is empty.
    static QByteArray storedLayout(Fixture& f)
    {
        return UiPrefs(f.profile->profileName(), QStringLiteral("VisitorList")).getByteArray("Layout", {});
    }
};

void tst_VisitorTableView::firstStartStoresTheDefaultLayout()
{
    Fixture f(QStringLiteral("view-first-start"));
    // Has to come before makeView, because a new view takes its layout from here.
    UiPrefs(f.profile->profileName(), QStringLiteral("VisitorList")).setByteArray("Layout", QByteArray());
    f.makeView();
    const QHeaderView* header = f.view->horizontalHeader();
    const DpiInfo dpiInfo(f.view);
    // Before any visitor: every header reads whole, a short one keeps a typical width.
    for (int column = 0; column < VisitorTableColumn::Count; ++column)
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(QString::number(column)));
    QCOMPARE(header->sectionSize(VisitorTableColumn::Host), dpiInfo.dipToLogicalX(100));
    QCOMPARE(header->sortIndicatorSection(), int(VisitorTableColumn::Location));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // Nobody has touched the header yet, so the view must have stored the default by itself.
    QCOMPARE(storedLayout(f), header->saveState());

    // A stored layout comes back; unreadable bytes give the default again.
    f.view->horizontalHeader()->resizeSection(3, 222);
    // Stored by an explicit call, since the 60000 ms default of makeView keeps the header watcher
    // from doing it within the test.
    f.view->saveUiPrefs();
    // makeView only overwrites the pointer, so the old table has to go first; otherwise it would
    // stay on the host beside the new one.
    delete f.view;
    f.makeView();
    QCOMPARE(f.view->horizontalHeader()->sectionSize(3), 222);
    UiPrefs(f.profile->profileName(), QStringLiteral("VisitorList")).setByteArray("Layout", "garbage");
    delete f.view;
    f.makeView();
    QCOMPARE(f.view->horizontalHeader()->sectionSize(3), dpiInfo.dipToLogicalX(100));
    // The default also replaces the unreadable bytes in the profile, so the next start finds a
    // good layout.
    QCOMPARE(storedLayout(f), f.view->horizontalHeader()->saveState());
}

// With no stored layout the first visitor can be there already, arrive later, or arrive after the
// operator has set a width. In the last case that width wins over fitting.
void tst_VisitorTableView::firstLayoutFitsTheVisitors_data()
{
    QTest::addColumn<bool>("visitorsFirst");
    QTest::addColumn<bool>("operatorResizesFirst");
    QTest::newRow("visitors before the table") << true << false;
    QTest::newRow("visitors after the table") << false << false;
    QTest::newRow("the operator's width before the visitors") << false << true;
}

void tst_VisitorTableView::firstLayoutFitsTheVisitors()
{
    QFETCH(bool, visitorsFirst);
    QFETCH(bool, operatorResizesFirst);
    Fixture f(QStringLiteral("view-fit"));
    UiPrefs(f.profile->profileName(), QStringLiteral("VisitorList")).setByteArray("Layout", QByteArray());
    VisitorSeed seed;
    seed.location = location(QStringLiteral("US"), QStringLiteral("New York"), QStringLiteral("Brooklyn Heights"));
    seed.hostName = QStringLiteral("cpe-198-51-100-200.nyc.res.example-broadband.net");
    if (visitorsFirst)
        f.addVisitor(seed);
    f.makeView();
    QHeaderView* header = f.view->horizontalHeader();
    // Ten less than the default, so it can be told both from the untouched width and from one
    // widened to fit the long location.
    const int operatorWidth = header->sectionSize(VisitorTableColumn::Location) - 10;
    if (operatorResizesFirst)
        header->resizeSection(VisitorTableColumn::Location, operatorWidth);
    if (!visitorsFirst)
        f.addVisitor(seed);
    // The row may show up only after some events, so the check retries; the processEvents after it
    // lets column fitting that is still queued finish before widths are read.
    QTRY_VERIFY(f.rowOf(seed.id) >= 0);
    QCoreApplication::processEvents();

    const QFontMetrics metrics = f.view->fontMetrics();
    // Strictly wider than the bare text, because the advance leaves out the margins a cell draws
    // around it.
    const auto fits = [&](int column) { return header->sectionSize(column) > metrics.horizontalAdvance(f.cell(seed.id, column)); };
    // Once the operator has resized a column, only that column's width is promised, so the checks
    // below do not apply.
    if (operatorResizesFirst) {
        QCOMPARE(header->sectionSize(VisitorTableColumn::Location), operatorWidth);
        return;
    }
    QVERIFY2(fits(VisitorTableColumn::Location), qPrintable(f.cell(seed.id, VisitorTableColumn::Location)));
    // A longer address and a chat that starts later read whole too.
    QVERIFY(header->sectionSize(VisitorTableColumn::IpAddress) > metrics.horizontalAdvance(QStringLiteral("255.255.255.255")));
    QVERIFY(header->sectionSize(VisitorTableColumn::ChatStatus)
        > metrics.horizontalAdvance(visitor_list_view_impl::Msg::my_room()) + DpiInfo(f.view).dipToLogicalX(16));
    QVERIFY(fits(VisitorTableColumn::Hits));
    // A number stays narrow; a very long value is cut at a cap, whole in its tool tip.
    QVERIFY(header->sectionSize(VisitorTableColumn::Hits) < header->sectionSize(VisitorTableColumn::Location));
    QVERIFY(header->sectionSize(VisitorTableColumn::Host) <= DpiInfo(f.view).dipToLogicalX(320));
    // The fitted widths are stored as well, not just the widths from before the visitor came.
    QCOMPARE(storedLayout(f), header->saveState());
}

void tst_VisitorTableView::headerChangesAreStoredOnlyAfterTheWatcherStarts()
{
    Fixture f(QStringLiteral("view-watcher"));
    // Made directly and not by makeView, to get a watcher delay of 50 ms and no event processing
    // before the first layout is read.
    f.view = new VisitorTableView(f.context.get(), &f.host, 50);
    const QByteArray first = storedLayout(f);
    f.view->horizontalHeader()->resizeSection(2, 250);
    // Gives a store that was already queued the chance to run, so the unchanged bytes below really
    // mean that the early resize was ignored.
    QCoreApplication::processEvents();
    QCOMPARE(storedLayout(f), first);
    // 80 ms is past the 50 ms delay, so the watcher is running by the next resize.
    QTest::qWait(80);
    // Must differ from the 250 set before, as the header reports no change when a section gets the
    // size it already has.
    f.view->horizontalHeader()->resizeSection(2, 260);
    QTRY_COMPARE(storedLayout(f), f.view->horizontalHeader()->saveState());
}

void tst_VisitorTableView::hideColumnSwitchesItOffInTheProfile()
{
    Fixture f(QStringLiteral("view-hide"));
    f.makeView();
    // Read before hiding, since a hidden column reports a width of 0.
    const int width = f.view->columnWidth(VisitorTableColumn::Host);
    f.view->hideTableColumn(VisitorTableColumn::Host);
    // Hiding goes by way of the profile: the switch is turned off there, and the view hides the
    // column when it learns of the change. Both are checked after this.
    QCoreApplication::processEvents();
    QVERIFY(!VisitorTableConfig::getFrom(f.profile).m_showHostColumn);
    QVERIFY(f.view->isColumnHidden(VisitorTableColumn::Host));
    f.saveConfig([](VisitorTableConfig& c) { c.m_showHostColumn = true; });
    QVERIFY(!f.view->isColumnHidden(VisitorTableColumn::Host));
    // Showing the column again through the config must bring back its earlier width, not a default
    // one.
    QCOMPARE(f.view->columnWidth(VisitorTableColumn::Host), width);

    LogCapture log;
    const VisitorTableConfig before = VisitorTableConfig::getFrom(f.profile);
    // For column 14 the call must only log a critical message and leave the profile's config as it
    // was.
    f.view->hideTableColumn(14);
    QCoreApplication::processEvents();
    QVERIFY(log.texts(QtCriticalMsg).contains(QStringLiteral("Must never enter here")));
    QVERIFY(VisitorTableConfig::getFrom(f.profile) == before);
}

void tst_VisitorTableView::currentVisitor()
{
    Fixture f(QStringLiteral("view-current"));
    f.addVisitors({ 1, 2, 3 });
    f.makeView();
    QSignalSpy indexChanged(f.view, &VisitorTableView::currentModelIndexChanged);
    f.view->setCurrentVisitor(2);
    QCOMPARE(f.view->currentVisitor()->m_visitorId, qint64(2));
    QVERIFY(indexChanged.size() >= 1);
    {
        LogCapture log;
        // An unknown id is logged and changes nothing, so visitor 2 stays current.
        f.view->setCurrentVisitor(99);
        QVERIFY(log.texts(QtCriticalMsg).contains(QStringLiteral("Visitor not found by visitorId=99.")));
        QCOMPARE(f.view->currentVisitor()->m_visitorId, qint64(2));
    }
    // The current visitor's row goes: no neighbour becomes current.
    f.deleteVisitor(2);
    // On its own a Qt item view moves the current index to a nearby row when the current row is
    // removed, so the table has to prevent that.
    QCOMPARE(f.view->currentVisitor(), nullptr);
    // A visitor the in-chat filter hides cannot become current.
    f.saveConfig([](VisitorTableConfig& c) { c.m_showOnlyVisitorsInChat = true; });
    // Visitor 3 is still in the table model, but has no chat and therefore no row in the proxy
    // that could become current.
    f.view->setCurrentVisitor(3);
    QCOMPARE(f.view->currentVisitor(), nullptr);
}

void tst_VisitorTableView::pointerShape_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("referrer");
    // 0 leaves the visitor without a room; other values are the operator's relation to room 10.
    QTest::addColumn<qint64>("roomRelation");
    QTest::addColumn<int>("shape");
    QTest::newRow("page with an address") << int(VisitorTableColumn::CurrentPage) << "" << qint64(0) << int(Qt::PointingHandCursor);
    // A referrer gets the hand only when it is an address, not merely because the cell has text.
    QTest::newRow("referrer Unknown") << int(VisitorTableColumn::Referrer) << "Unknown" << qint64(0) << int(Qt::ArrowCursor);
    QTest::newRow("referrer address") << int(VisitorTableColumn::Referrer) << "https://r.example/" << qint64(0)
                                      << int(Qt::PointingHandCursor);
    QTest::newRow("no ISP") << int(VisitorTableColumn::Isp) << "" << qint64(0) << int(Qt::ArrowCursor);
    // The chat cell acts as a link only for the operator's own room; a room that is just monitored
    // keeps the arrow.
    QTest::newRow("my room") << int(VisitorTableColumn::ChatStatus) << "" << qint64(RoomRelationType::Talker)
                             << int(Qt::PointingHandCursor);
    QTest::newRow("other operators") << int(VisitorTableColumn::ChatStatus) << "" << qint64(RoomRelationType::Monitor)
                                     << int(Qt::ArrowCursor);
    QTest::newRow("host") << int(VisitorTableColumn::Host) << "" << qint64(0) << int(Qt::ArrowCursor);
}

void tst_VisitorTableView::pointerShape()
{
    QFETCH(int, column);
    QFETCH(QString, referrer);
    QFETCH(qint64, roomRelation);
    QFETCH(int, shape);
    Fixture f(QStringLiteral("view-pointer"));
    VisitorSeed seed;
    seed.referrer = referrer;
    f.addVisitor(seed);
    if (roomRelation) {
        f.addRoom(10, RoomRelationType::Value(roomRelation));
        f.setRelations({ { 1, 10 } });
    }
    f.makeView();
    // Within the test screen's width.
    f.view->horizontalHeader()->moveSection(f.view->horizontalHeader()->visualIndex(column), 0);
    f.host.show();
    // From elsewhere: a move to where the pointer already is reaches no widget.
    QTest::mouseMove(f.view->viewport(), cellCentre(f, 1, column) + QPoint(0, 200));
    QTest::mouseMove(f.view->viewport(), cellCentre(f, 1, column));
    QCOMPARE(int(f.view->viewport()->cursor().shape()), shape);
    // Sent by hand, so the pointer need not really leave. The viewport must drop a hand cursor
    // then, or it would keep it until the next move.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.view->viewport(), &leave);
    QCOMPARE(f.view->viewport()->cursor().shape(), Qt::ArrowCursor);
}

void tst_VisitorTableView::leftClicksOpenOnlyWebLinks_data()
{
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<int>("button");
    // The addresses expected at the desktop, fully encoded and in order; an empty list means the
    // click must open nothing.
    QTest::addColumn<QStringList>("opened");
    // The space in the stored text reaches the desktop as %20, and the rest stays unchanged.
    QTest::newRow("raw referrer") << "https://r.example/?q=a b" << int(Qt::LeftButton) << QStringList { "https://r.example/?q=a%20b" };
    QTest::newRow("right button") << "https://r.example/" << int(Qt::RightButton) << QStringList();
    // Markup as a referrer is never a web address, so a click on it must open nothing.
    for (const auto& payload : html_payloads::all())
        QTest::newRow(payload.first) << payload.second << int(Qt::LeftButton) << QStringList();
    // UrlSpy also handles the schemes in these last rows, so an attempt to open one would be
    // recorded and fail the comparison.
    QTest::newRow("javascript scheme") << "javascript:alert(1)" << int(Qt::LeftButton) << QStringList();
    QTest::newRow("file scheme") << "file:///etc/passwd" << int(Qt::LeftButton) << QStringList();
    QTest::newRow("mail address") << "mailto:someone@example.com" << int(Qt::LeftButton) << QStringList();
}

void tst_VisitorTableView::leftClicksOpenOnlyWebLinks()
{
    QFETCH(QString, referrer);
    QFETCH(int, button);
    QFETCH(QStringList, opened);
    Fixture f(QStringLiteral("view-click"));
    VisitorSeed seed;
    seed.referrer = referrer;
    f.addVisitor(seed);
    f.makeView();
    f.host.show();
    f.view->findText(QStringLiteral("shop"), Qt::CaseSensitive);
    // Has to exist before the click and live until the urls are read, as its destructor gives the
    // schemes back to the desktop.
    UrlSpy spy;
    QTest::mouseClick(f.view->viewport(), Qt::MouseButton(button), {}, cellCentre(f, 1, VisitorTableColumn::Referrer));
    QStringList urls;
    for (const QUrl& url : spy.opened)
        urls.append(url.toString(QUrl::FullyEncoded));
    QCOMPARE(urls, opened);
    // A left click clears the find highlight; a right click keeps it.
    const bool highlighted = f.tableModel()->index(0, VisitorTableColumn::CurrentPage).data(Qt::BackgroundRole).isValid();
    QCOMPARE(highlighted, button != Qt::LeftButton);
}

// The click's effect is looked for in the shared context, not in the view: room 10 has to become
// the context's current room.
void tst_VisitorTableView::clickOnMyRoomMakesItCurrent()
{
    Fixture f(QStringLiteral("view-my-room"));
    f.addVisitors({ 1 });
    f.addRoom(10);
    f.setRelations({ { 1, 10 } });
    f.makeView();
    f.host.show();
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, cellCentre(f, 1, VisitorTableColumn::ChatStatus));
    QCOMPARE(f.context->currentRoomId(), qint64(10));
}

void tst_VisitorTableView::findKeyAsksForTheFindDialog()
{
    Fixture f(QStringLiteral("view-find"));
    f.makeView();
    // The view just emits a signal for Ctrl+F; showing the dialog is left to whoever is connected.
    QSignalSpy find(f.view, &VisitorTableView::showPopupFindDialog);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    // Sent straight to the view, so the test needs neither a shown window nor the keyboard focus.
    QCoreApplication::sendEvent(f.view, &key);
    QCOMPARE(find.size(), 1);
}

void tst_VisitorTableView::cellToolTipsShowOutsideTextLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& payload : html_payloads::all())
        QTest::newRow(payload.first) << payload.second;
}

void tst_VisitorTableView::cellToolTipsShowOutsideTextLiterally()
{
    QFETCH(QString, payload);
    VisitorTableConfig config;
    // With the general info tool tip off, the tool tip shows the text of the cell under the
    // pointer.
    config.m_showGeneralInfoTooltip = false;
    Fixture f(QStringLiteral("view-cell-tooltip"), config);
    VisitorSeed seed;
    seed.userAgent = payload;
    f.addVisitor(seed);
    f.makeView();
    f.host.show();
    // The tool tip's global position is mapped from the viewport, so the window has to be on the
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    const QPoint pos = cellCentre(f, 1, VisitorTableColumn::UserAgent);
    QHelpEvent help(QEvent::ToolTip, pos, f.view->viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(f.view->viewport(), &help);
    // Reads the tool tip as rich text, as a label would. Markup left unescaped would vanish here:
    // "<b>x</b>" would read as "x", while its escaped form reads as the literal tags. The first
    // 200 characters are compared.
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    // An override shows as its code.
    QCOMPARE(shown.toPlainText().left(200), QString(payload).replace(QChar(0x202E), QStringLiteral("<U+202E>")).left(200));
    // The tool tip belongs to the whole application, so it is hidden before the next data row can
    // read its text.
    QToolTip::hideText();
}

TALVORA_TEST_CLASS(tst_VisitorTableView)
#include "tst_visitortableview.moc"
