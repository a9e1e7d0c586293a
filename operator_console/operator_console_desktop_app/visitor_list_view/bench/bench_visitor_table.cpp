// The live visitor table at the size of a busy account: the real model and a
// shown table sorted by Current Page; 10 000 visitors arrive as the server
// sends them during loading, then 1 000 updates a second (page views,
// arrivals, departures, chat status) for a minute. Prints the fill time, a
// re-sort by each column, a find over all cells, the longest event-loop block
// and the peak memory. Run by hand; not a test. With --window the table is the
// Visitors page of the whole signed-in window (200 rooms, tool bars, side bar,
// status bar), which hears the same model events.
//
//   bench_visitor_table [--seconds N] [--visitors N] [--rate N] [--window]

#include "test_support/benchapplication.h"
#include "test_support/procstatus.h"
#include "visitor_list_view/src/impl/visitortablecolumn.h"
#include "visitor_list_view/src/impl/visitortablemodel.h"
#include "visitor_list_view/src/impl/visitortableview.h"

#include "config/deploymentpolicy.h"
#include "country_info/countryinfo.h"
#include "main_window/mainwindow.h"
#include "model_core/visitortoroomrelations.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_mstyle/mstyle.h"
#include "view_context/currentviewindex.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <time.h>

using visitor_list_view_impl::VisitorTableColumn;
using visitor_list_view_impl::VisitorTableView;

namespace {

// 50 ms in nanoseconds, the unit of QElapsedTimer::nsecsElapsed(), so the longest re-sort can be
// compared with it directly.
constexpr qint64 SortObjectiveNs = 50000000;
// As the network hands units over: one slice of them per turn of the event loop.
constexpr int VisitorsPerLoadingTurn = 100;
constexpr int UpdateTickMillis = 10;
// Rooms get the ids 1 to 200. The live chat changes draw from the same range, so each relation
// names a room that exists.
constexpr int RoomCount = 200;

// A flat 16 x 16 picture in place of a real icon. QImage copies share their pixels, so visitors
// with the same browser do not each cost a picture.
QImage icon(const QColor& color)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// Visitors as a shop's traffic looks: a few dozen countries, browsers and
// systems whose analysed icons are shared, search and site referrers, a
// handful of custom fields on some.
class Traffic
{
public:
    Traffic()
        : m_browsers { UserAgentInfo("Chrome 120", icon(Qt::yellow), "Windows 10", icon(Qt::blue)),
            UserAgentInfo("Firefox 121", icon(Qt::red), "Ubuntu", icon(QColor(0xE9, 0x54, 0x20))),
            UserAgentInfo("Safari 17", icon(Qt::cyan), "macOS 14", icon(Qt::gray)),
            UserAgentInfo("Edge 120", icon(Qt::darkCyan), "Windows 11", icon(Qt::darkBlue)),
            UserAgentInfo("Chrome Mobile 120", icon(Qt::darkYellow), "Android 14", icon(Qt::green)) }
        , m_searchIcon(icon(Qt::darkGreen))
    { }

    // Builds one visitor with a single page and a visit that began a minute ago. The draws come
    // from one generator in a fixed order, so adding or moving a draw changes the visitors after
    // it and makes the figures harder to compare with earlier ones.
    VisitorSnapshot arrival(qint64 id)
    {
        QRandomGenerator* random = &m_random;
        const int country = random->bounded(m_countries.size());
        const UserAgentInfo& agent = m_browsers[size_t(random->bounded(int(m_browsers.size())))];
        // True for about one visitor in three. It picks both the referrer address and the analysed
        // referrer below, so the two agree.
        const bool searched = random->bounded(3) == 0;
        VisitorCustomFields fields;
        if (random->bounded(4) == 0) {
            fields.append("Customer", QStringLiteral("C-%1").arg(id));
            fields.append("Cart:", QString::number(random->bounded(500)));
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const QList<WebPage> pages { WebPage(1, page(), now - 60000, now) };
        const ReferrerInfo referrer
            = searched ? ReferrerInfo("Search", m_searchIcon, QStringLiteral("shoes size %1").arg(random->bounded(50))) : ReferrerInfo();
        // The moduli make values repeat, so sorts meet equal keys: id 1000 gets "City 100" (1000 %
        // 300) and "ISP 0" (1000 % 40). The time offset follows from the country's place in the
        // list, not from the country itself: index 0 gives (0 - 12) * 60 = -720 minutes, index 23
        // gives 660.
        return VisitorSnapshot(id, 1, QStringLiteral("s%1").arg(id), "Mozilla/5.0 (bench) AppleWebKit/537.36 (KHTML, like Gecko)",
            QStringLiteral("%1.%2.%3.%4")
                .arg(random->bounded(1, 223))
                .arg(random->bounded(256))
                .arg(random->bounded(256))
                .arg(random->bounded(256)),
            QStringLiteral("host-%1.isp.example").arg(id),
            searched ? QStringLiteral("https://search.example/?q=shoes") : QStringLiteral("https://blog.example/post/%1").arg(id % 97),
            pages, fields,
            GeoLocationInfo(0, 0, m_countries.at(country), QStringLiteral("Region %1").arg(country),
                QStringLiteral("City %1").arg(id % 300), QString::number(10000 + id % 9000), (country % 24 - 12) * 60, 0,
                QStringLiteral("ISP %1").arg(id % 40), QStringLiteral("isp%1.example").arg(id % 40)),
            now - 60000, agent, referrer);
    }

    // There are 5000 different addresses, so among 10 000 visitors many share one and the Current
    // Page sort has ties to settle.
    QString page() { return QStringLiteral("https://shop.example/catalogue/item-%1").arg(m_random.bounded(5000)); }
    QRandomGenerator& random() { return m_random; }

private:
    // A fixed seed: runs with the same options load the same visitors, apart from the times, which
    // come from the clock.
    QRandomGenerator m_random { 7 };
    const QStringList m_countries { "US", "DE", "FR", "GB", "RU", "CN", "VN", "BR", "IN", "JP", "CA", "AU", "ES", "IT", "NL", "PL", "SE",
        "MX", "TR", "UA", "KR", "ZA", "AR", "QQ" };
    const std::vector<UserAgentInfo> m_browsers;
    const QImage m_searchIcon;
};

// Turns the event loop by hand until the time is up. A pass gets at most 5 ms so that the clock is
// read often, but one long handler can still overrun the end. With nothing pending a pass returns
// at once, so this spins rather than sleeps.
void runFor(int millis)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < millis)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// No sound folder lies beside the benchmark: the window's warning about it
/// would wait for a click.
class QuietEnvironment : public DeploymentEnvironment
{
public:
    void showWarning(const QString&, const QString&) override { }
};

// Reads the argument after the name, so "--rate 500" gives 500. A name that is absent or stands
// last gives the fallback; text that is not a number gives toInt()'s 0.
int intOption(const QStringList& args, const QString& name, int fallback)
{
    const int at = int(args.indexOf(name));
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    // On the X server of DISPLAY where there is one (scripts/with-xvfb.sh):
    // a window on screen pays round trips to the server that the offscreen
    // platform skips.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and data go to a temporary folder that is removed at the end, so the operator's own
    // are neither read nor changed. The variables have to be set before anything asks for these
    // paths, hence before the application object.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    BenchApplication app(argc, argv);
    // As the console runs: its proxy style draws the thin scroll bars.
    QApplication::setStyle(MStyle::createInstance(QApplication::style()));
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    const QStringList args = app.arguments();
    const int seconds = intOption(args, "--seconds", 60);
    const int visitorCount = intOption(args, "--visitors", 10000);
    const int updatesPerSecond = intOption(args, "--rate", 1000);
    // Debug and warning texts are dropped, so that writing them out does not count in the measured
    // times.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    CountryInfo::findCountryInfoByCountryCode("DE");
    // The baseline for the two memory figures at the end, read before the fixture, the window and
    // the visitors exist.
    std::printf("VmRSS at start: %lld kB\n", static_cast<long long>(processStatusKib("VmRSS")));

    view_context_test::ViewContextFixture f(QStringLiteral("bench"));
    f.signIn();
    f.model->visitorPool->m_isVisitorMonitoringOn = true;
    // Rooms whose id divides by three are monitored, 66 of the 200; in the other 134 the operator
    // is a talker.
    for (int room = 1; room <= RoomCount; ++room)
        f.addRoom(room, room % 3 == 0 ? RoomRelationType::Monitor : RoomRelationType::Talker);
    // Handed over by address. It is declared before the window and so outlives it.
    QuietEnvironment quiet;
    DeploymentPolicy::setGlobalEnvironment(&quiet);
    std::unique_ptr<QWidget> window;
    VisitorTableView* view = nullptr;
    if (args.contains(QStringLiteral("--window"))) {
        window.reset(MainWindow::createImpl(f.context.get()));
        window->resize(1500, 900);
        window->show();
        f.context->setCurrentView(CurrentViewIndex::Visitors);
        runFor(100);
        // The window owns the table in both branches; this pointer is only borrowed and must not
        // be used after the window is reset.
        view = window->findChild<VisitorTableView*>();
        std::printf("The table in the whole window\n");
    } else {
        window = std::make_unique<QWidget>();
        window->resize(1500, 900);
        view = new VisitorTableView(f.context.get(), window.get());
        // The plain widget has no layout, so the table gets its size once, by hand.
        view->resize(window->size());
        window->show();
    }
    // Set before the first visitor arrives, so the fill is measured on a table that already has a
    // sort column.
    view->sortByColumn(VisitorTableColumn::CurrentPage, Qt::AscendingOrder);
    runFor(100);

    // Loading: the server announces the count, then sends the visitors in slices.
    Traffic traffic;
    QElapsedTimer fill;
    app.startRecording();
    fill.start();
    f.model->visitorPool->onStartLoading(visitorCount);
    // Ids run from 1 without gaps. After the fill this is one past the last, 10 001 by default,
    // and live arrivals go on from there.
    qint64 nextId = 1;
    {
        QEventLoop loop;
        QTimer feeder;
        QObject::connect(&feeder, &QTimer::timeout, &loop, [&] {
            // A slice ends after 100 visitors or at the last one. With 250 visitors the turns send
            // 100, 100 and 50, and the third also ends the loading, as nextId is then 251.
            for (int i = 0; i < VisitorsPerLoadingTurn && nextId <= visitorCount; ++i)
                f.model->visitorPool->addOrUpdateVisitor(traffic.arrival(nextId++));
            if (nextId > visitorCount) {
                f.model->visitorPool->onEndLoading();
                loop.quit();
            }
        });
        // An interval of 0 fires once per turn of the event loop, so painting and input get their
        // chance between two slices.
        feeder.start(0);
        loop.exec();
    }
    // Work posted during the last slice runs before the clock is read, so it counts in the fill
    // time.
    QCoreApplication::processEvents();
    const qint64 fillNs = fill.nsecsElapsed();
    app.stopRecording();
    std::printf("Fill: %d visitors in %.1f ms (%d rows)\n", visitorCount, fillNs / 1e6, view->tableModel()->rowCount());
    app.report("Loading");

    // A re-sort by each column.
    std::printf("Re-sort of %d rows by each column (objective 50 ms):\n", view->model()->rowCount());
    qint64 longestSort = 0;
    for (int column = 0; column < VisitorTableColumn::Count; ++column) {
        for (Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
            QElapsedTimer timer;
            timer.start();
            view->sortByColumn(column, order);
            // Read before the events are processed: the figure covers the sort call, not the
            // repaint that follows.
            const qint64 ns = timer.nsecsElapsed();
            longestSort = qMax(longestSort, ns);
            QCoreApplication::processEvents();
            std::printf("  column %2d %-10s %7.2f ms\n", column, order == Qt::AscendingOrder ? "ascending" : "descending", ns / 1e6);
        }
    }
    std::printf("Longest re-sort: %.2f ms  %s\n", longestSort / 1e6, longestSort <= SortObjectiveNs ? "MET" : "MISSED");
    // Back to the order used while loading, so that a live page view changes the very key the
    // table is sorted by and can move the row.
    view->sortByColumn(VisitorTableColumn::CurrentPage, Qt::AscendingOrder);

    // A find over all cells, then the click that clears it.
    {
        QElapsedTimer timer;
        timer.start();
        // The phrase occurs in the addresses of items 42, 420 to 429 and 4200 to 4299, which is
        // 111 of the 5000 that page() can give.
        view->findText(QStringLiteral("item-42"), Qt::CaseInsensitive);
        const qint64 findNs = timer.nsecsElapsed();
        timer.restart();
        view->findText(QString(), Qt::CaseInsensitive);
        std::printf("Find over %d cells: %.2f ms; clearing it: %.2f ms\n", view->tableModel()->rowCount() * VisitorTableColumn::Count,
            findNs / 1e6, timer.nsecsElapsed() / 1e6);
    }
    runFor(200);

    // Live traffic.
    QHash<qint64, qint64> relations;
    // Mirrors who is on site, so updates can pick a visitor at random. It has to stay in step with
    // the pool: a page view relies on the pool finding the id taken from here.
    QList<qint64> onSite;
    for (qint64 id = 1; id < nextId; ++id)
        onSite.append(id);
    int pageViews = 0, arrivals = 0, departures = 0, chatChanges = 0;
    // The default rate gives 1000 * 10 / 1000 = 10 updates per tick. The division drops the
    // remainder, so 250 gives 2, and rates below 100 are raised to one per tick.
    const int perTick = qMax(1, updatesPerSecond * UpdateTickMillis / 1000);
    QTimer updater;
    QObject::connect(&updater, &QTimer::timeout, [&] {
        QRandomGenerator& random = traffic.random();
        for (int i = 0; i < perTick; ++i) {
            // Out of 100 draws about 70 are page views and 10 each are arrivals, departures and
            // chat changes, so the row count stays near its start. With nobody on site a draw
            // below 80 becomes an arrival and a higher one does nothing.
            const int kind = random.bounded(100);
            if (kind < 70 && !onSite.isEmpty()) {
                const qint64 id = onSite.at(random.bounded(int(onSite.size())));
                const Visitor* visitor = f.model->visitorPool->findVisitorByVisitorId(id);
                // Page numbers go on from the visitor's last page, 1 being followed by 2. This
                // needs at least one page, which arrival() gives.
                const int index = visitor->m_pages.lastPage().m_index + 1;
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                f.model->visitorPool->updateVisitorNavigations(id, { WebPage(index, traffic.page(), now, now) });
                ++pageViews;
            } else if (kind < 80) {
                f.model->visitorPool->addOrUpdateVisitor(traffic.arrival(nextId));
                onSite.append(nextId++);
                ++arrivals;
            } else if (kind < 90 && !onSite.isEmpty()) {
                // Picks and removes in one step, so a visitor cannot leave twice or view a page
                // after leaving.
                const qint64 id = onSite.takeAt(random.bounded(int(onSite.size())));
                // Fresh random data under the same id; the changed status and the emptied page
                // list turn it into a departure.
                VisitorSnapshot gone = traffic.arrival(id);
                gone.m_presenceStatus = 2;
                gone.m_pages.clear();
                f.model->visitorPool->addOrUpdateVisitor(gone);
                relations.remove(id);
                ++departures;
            } else if (!onSite.isEmpty()) {
                const qint64 id = onSite.at(random.bounded(int(onSite.size())));
                if (relations.contains(id))
                    relations.remove(id);
                else
                    relations.insert(id, random.bounded(1, RoomCount + 1));
                // The whole map goes over each time, not the single change: a chat that ended
                // shows as a key no longer there. Visitors who departed since the last update drop
                // out with this call too.
                f.model->visitorToRoomRelations->update(relations);
                ++chatChanges;
            }
        }
    });
    app.startRecording();
    // Ticks that fall due while the loop is busy are not made up for, so a table that cannot keep
    // up shows in the report as a rate below the one asked for.
    updater.start(UpdateTickMillis);
    QElapsedTimer live;
    live.start();
    runFor(seconds * 1000);
    updater.stop();
    app.stopRecording();
    const int total = pageViews + arrivals + departures + chatChanges;
    std::printf("Live: %d updates in %.1f s (%.0f/s): %d page views, %d arrivals, %d departures, %d chat changes; %d rows\n", total,
        live.elapsed() / 1000.0, total * 1000.0 / live.elapsed(), pageViews, arrivals, departures, chatChanges,
        view->tableModel()->rowCount());
    app.report("Live updates");
    // VmHWM is the highest resident memory since the process started, so it covers the fill and
    // the sorts as well as the live minute.
    std::printf("Peak memory (VmHWM): %lld kB; now (VmRSS): %lld kB\n", static_cast<long long>(processStatusKib("VmHWM")),
        static_cast<long long>(processStatusKib("VmRSS")));
    // Destroyed while the context, the model and the quiet environment still exist, as its views
    // use them.
    window.reset();
    return 0;
}
