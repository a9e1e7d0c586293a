/*
 * Tests the Events page through the real view, proxy and table on a fixture's model: cell
 * contents, time order, the stored header layout and text from outside. Events with chosen times
 * are put in the list directly, followed by the update event the table listens for; other tests
 * use the list's own append calls. Rows read through the view are in shown order, whereas rows of
 * the table model are in list order. Settings are kept under one profile name, which the tests
 * also use to read the stored layout.
 */
#include "event_list_view/eventlistview.h"
#include "event_list_view/src/impl/eventstablemodel.h"
#include "event_list_view/src/impl/eventstableview.h"
#include "event_list_view/src/impl/resources.h"

#include "model_core/displayeventlist.h"
#include "model_events/displayeventlistupdatedmodelevent.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "test_support/htmlpayloads.h"
#include "test_support/testrunner.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace event_list_view_impl;

namespace {

const QString ProfileName = QStringLiteral("event-list");

/// The zone of the process for the time texts, restored afterwards.
class TimeZoneGuard
{
public:
    explicit TimeZoneGuard(const char* zone)
        : m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // Changing TZ is not enough: the C library takes up the new zone when tzset() is called.
        tzset();
    }
    ~TimeZoneGuard()
    {
        // An unset variable also reads as empty, so an empty previous value is restored by
        // removing the variable.
        if (m_previous.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_previous);
        tzset();
    }

private:
    QByteArray m_previous;
};

struct Fixture : view_context_test::ViewContextFixture
{
    Fixture()
        : ViewContextFixture(ProfileName)
    { }

    /// An event of the given time, appended as the model appends one.
    void addEvent(const QString& text, qint64 millis, DisplayEventSeverity::Value severity = DisplayEventSeverity::Info)
    {
        DisplayEvent event(text, severity);
        // Replaces the event's own time, so that order and text do not depend on the clock.
        event.m_createdUtcMillis = millis;
        // The list has to change before the event goes out, because the table reads it again on
        // receiving the event.
        model->displayEventList->displayEvents.append(event);
        model->emitModelEvent(DisplayEventListUpdatedModelEvent({ event.m_displayEventId }, {}));
    }

    EventsTableView* makeView()
    {
        // The new page is built before reset() destroys the previous one, so anything the new page
        // should load must already have been stored.
        page.reset(EventListView::createImpl(profile, model, nullptr));
        page->resize(700, 400);
        return static_cast<EventListViewImpl*>(page.get())->tableView;
    }

    std::unique_ptr<EventListView> page;
};

QStringList texts(const EventsTableView* view)
{
    QStringList list;
    // The view's model is the proxy, so the texts come in the order shown.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        list.append(view->model()->index(row, 1).data().toString());
    return list;
}

} // namespace

// The Events page: what each row shows, the newest first, the kept layout.
class tst_EventListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Tr::setDisplayLanguage(Tr::English); }
    void timeText_data();
    void timeText();
    void cells();
    void newestFirstOnAFreshProfile();
    void sortsOnTheStoredTime();
    void keepsAtMost1024();
    void sortIndicatorIsKept();
    void outsideTextShowsLiterally_data();
    void outsideTextShowsLiterally();
};

void tst_EventListView::timeText_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("utc");
    QTest::addColumn<QString>("expected");
    QTest::newRow("UTC") << QByteArray("UTC") << "2026-03-07T14:05:09Z" << "14:05:09, March 7, 2026";
    QTest::newRow("Berlin winter") << QByteArray("Europe/Berlin") << "2026-03-07T13:05:09Z" << "14:05:09, March 7, 2026";
    // New York is five hours behind UTC in January, so the date, month and year change along with
    // the hour.
    QTest::newRow("New York, the date before") << QByteArray("America/New_York") << "2026-01-01T02:00:00Z" << "21:00:00, December 31, 2025";
}

void tst_EventListView::timeText()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, utc);
    QFETCH(QString, expected);
    // Declared before the fixture, so the zone is restored only after the page is gone.
    TimeZoneGuard guard(zone.constData());
    // The language stays changed after this test; init() sets English again before the next one.
    Tr::setDisplayLanguage(Tr::German);
    Fixture f;
    f.addEvent(QStringLiteral("x"), QDateTime::fromString(utc, Qt::ISODate).toMSecsSinceEpoch());
    EventsTableView* view = f.makeView();
    // The month's English name whatever the display language.
    QCOMPARE(view->model()->index(0, 0).data().toString(), expected);
    QCOMPARE(view->model()->index(0, 0).data(Qt::ToolTipRole).toString(), expected);
}

void tst_EventListView::cells()
{
    Fixture f;
    EventsTableView* view = f.makeView();
    // Keeps checking the table's consistency while the resets below take place.
    QAbstractItemModelTester tester(view->tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(view->model()->rowCount(), 0);
    QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date & Time"));
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Details"));
    QSignalSpy resets(view->tableModel(), &QAbstractItemModel::modelReset);
    f.model->displayEventList->appendWarn(QStringLiteral("missed"));
    f.model->displayEventList->appendInfo(QStringLiteral("online"));
    // Each append must cause exactly one reset, not one per column or role.
    QCOMPARE(resets.count(), 2);
    EventsTableModel* model = view->tableModel();
    // Read from the table model, where row 0 is the first event appended; the view's proxy would
    // put the newer one there.
    const QImage warn = model->index(0, 0).data(Qt::DecorationRole).value<QImage>();
    const QImage info = model->index(1, 0).data(Qt::DecorationRole).value<QImage>();
    // The image is measured in device pixels: a logical size of 16 by 16 at a ratio of 2 must give
    // 32 by 32.
    QCOMPARE(warn.size(), DpiInfo(view).dipToLogicalSize(16) * warn.devicePixelRatio());
    QVERIFY(warn != info);
    QVERIFY(!model->index(0, 1).data(Qt::DecorationRole).isValid());
    QCOMPARE(model->index(1, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("online"));
    // Two events fill rows 0 and 1, so row 2 gives an invalid index and no data.
    QVERIFY(!model->index(2, 1).data().isValid());
}

void tst_EventListView::newestFirstOnAFreshProfile()
{
    Fixture f;
    f.addEvent(QStringLiteral("old"), 1000);
    f.addEvent(QStringLiteral("new"), 5000);
    EventsTableView* view = f.makeView();
    const DpiInfo dpiInfo(view);
    QCOMPARE(view->columnWidth(0), dpiInfo.dipToLogicalX(200));
    QCOMPARE(view->columnWidth(1), dpiInfo.dipToLogicalX(400));
    QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Opening the page on a fresh profile stores the defaults at once, without any change by the
    // operator.
    QCOMPARE(UiPrefs(ProfileName, QStringLiteral("DisplayEventsTable")).getByteArray(QStringLiteral("Layout"), QByteArray()),
        view->horizontalHeader()->saveState());
    QCOMPARE(texts(view), (QStringList { "new", "old" }));
    // The page is already open here: the append resets the table and the new row has to be sorted
    // in without any further call.
    f.model->displayEventList->appendInfo(QStringLiteral("newest"));
    QCOMPARE(texts(view).first(), QStringLiteral("newest"));
}

// Within one second the texts are equal: the stored milliseconds decide.
void tst_EventListView::sortsOnTheStoredTime()
{
    Fixture f;
    const qint64 second = QDateTime::fromString(QStringLiteral("2026-03-07T14:05:09Z"), Qt::ISODate).toMSecsSinceEpoch();
    f.addEvent(QStringLiteral("first"), second + 100);
    f.addEvent(QStringLiteral("second"), second + 400);
    f.addEvent(QStringLiteral("third"), second + 700);
    EventsTableView* view = f.makeView();
    QCOMPARE(texts(view), (QStringList { "third", "second", "first" }));
    view->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(texts(view), (QStringList { "first", "second", "third" }));
    // The three texts are in alphabetical order as well, so sorting by details gives the same
    // lists as sorting by time.
    view->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(texts(view), (QStringList { "first", "second", "third" }));
    view->sortByColumn(1, Qt::DescendingOrder);
    QCOMPARE(texts(view), (QStringList { "third", "second", "first" }));
}

void tst_EventListView::keepsAtMost1024()
{
    Fixture f;
    EventsTableView* view = f.makeView();
    // 1025 events are one too many, so "event 0" is dropped. Many share a millisecond, and their
    // order then rests on the proxy comparing list rows.
    for (int i = 0; i < 1025; ++i)
        f.model->displayEventList->appendInfo(QStringLiteral("event %1").arg(i));
    QCOMPARE(view->model()->rowCount(), 1024);
    QCOMPARE(texts(view).first(), QStringLiteral("event 1024"));
    QCOMPARE(texts(view).last(), QStringLiteral("event 1"));
}

void tst_EventListView::sortIndicatorIsKept()
{
    Fixture f;
    f.addEvent(QStringLiteral("old"), 1000);
    f.addEvent(QStringLiteral("new"), 5000);
    f.makeView()->sortByColumn(0, Qt::AscendingOrder);
    QTRY_COMPARE(UiPrefs(ProfileName, QStringLiteral("DisplayEventsTable"))
                     .getByteArray(QStringLiteral("Layout"), QByteArray())
                     .isEmpty(),
        false);
    // The first view already stored its defaults, so a layout that is not empty may still be the
    // old one. The wait gives the changed sort order time to be stored.
    QTest::qWait(50);
    // A second page on the same profile must take its order from the stored layout, as ascending
    // is not the default.
    EventsTableView* again = f.makeView();
    QCOMPARE(texts(again), (QStringList { "old", "new" }));
}

void tst_EventListView::outsideTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

void tst_EventListView::outsideTextShowsLiterally()
{
    QFETCH(QString, payload);
    Fixture f;
    f.model->displayEventList->appendInfo(payload);
    EventsTableView* view = f.makeView();
    const QModelIndex cell = view->model()->index(0, 1);
    // The cell hands over the raw text; making it harmless as markup is left to the tool tip
    // helper tested next.
    QCOMPARE(cell.data().toString(), payload);
    QTextDocument document;
    // Qt can show a tool tip as rich text, so the result is parsed as HTML and must read as the
    // payload again. Over 1000 characters it is shortened: 1200 become the first 1000 and an
    // ellipsis, 1001 in all.
    document.setHtml(StyledTableView::plainTextToolTip(cell.data(Qt::ToolTipRole).toString()));
    // An override shows as its code.
    QCOMPARE(document.toPlainText(),
        QString(payload.size() > 1000 ? payload.left(1000) + QChar(0x2026) : payload).replace(QChar(0x202E), QStringLiteral("<U+202E>")));
}

TALVORA_TEST_CLASS(tst_EventListView)
#include "tst_eventlistview.moc"
