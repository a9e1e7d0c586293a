// The Location page under load, on a real X server (run it with xvfb-run):
// a 1400 x 700 page fed by a scripted view model in which 1 000 visitors arrive
// over 10 s with pins, each opens two more pages, and then all leave.
//
// Records the longest block of the GUI event loop, the scene's service ticks
// (p50, p99, longest), how often the background SVG was built, and the GUI cost
// of a resize sweep. `--ratio 2` runs it at device pixel ratio 2;
// `--shot FILE` saves the page once half the visitors are in.

#include "application_config_core/applicationconfig.h"
#include "geo_location_map_view/geolocationmapviewmodel.h"
#include "geo_location_map_view/src/impl/geolocationmapviewimpl.h"
#include "geo_location_map_view/src/impl/scene.h"
#include "geo_map_renderer/geomaprenderer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>

using geo_location_map_view_impl::GeoLocationMapViewImpl;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

namespace {

constexpr int VisitorCount = 1000;
constexpr int ArrivalSpanMillis = 10000;
constexpr int PageIntervalMillis = 2000;
constexpr int StayMillis = 6000;

class ScriptedViewModel : public geo_location_map_view_model::GeoLocationMapViewModel
{
public:
    QList<VisitorItem> visitors() const override { return {}; }
    bool isLoading() const override { return false; }
    void emitEvent(const QList<VisitorItem>& inserted, const QList<VisitorItem>& updated, const QList<long long>& deleted)
    {
        Q_EMIT viewModelUpdatedEvent(geo_location_map_view_model::ViewModelUpdatedEvent(inserted, updated, deleted));
    }
};

// Times each event of one type by dispatching it itself: the scene's service
// ticks (on the scene thread) and the page's paints (on the GUI thread).
class EventTimer : public QObject
{
public:
    explicit EventTimer(QEvent::Type type)
        : m_type(type)
    { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != m_type)
            return false;
        QElapsedTimer timer;
        timer.start();
        watched->event(event);
        const qint64 nanos = timer.nsecsElapsed();
        QMutexLocker locker(&mutex);
        ticks.append(nanos);
        return true;
    }

    QMutex mutex;
    QList<qint64> ticks;

private:
    const QEvent::Type m_type;
};

// The longest time the GUI thread's event loop did not get round to a 1 ms timer.
class LoopWatch : public QObject
{
public:
    LoopWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            longestGapNanos = std::max(longestGapNanos, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        longestGapNanos = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start(1);
    }
    void stop() { m_timer.stop(); }

    qint64 longestGapNanos = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

double percentileMillis(QList<qint64> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(values.size() * fraction))] / 1e6;
}

void runFor(int millis)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < millis)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char** argv)
{
    QByteArray ratio = "1";
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--ratio")
            ratio = argv[i + 1];
    }
    qputenv("QT_SCALE_FACTOR", ratio);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCommandLineParser parser;
    parser.addOption({ "ratio", "Device pixel ratio.", "ratio" });
    parser.addOption({ "shot", "Save the page to this PNG.", "file" });
    parser.process(app);

    QTextStream out(stdout);
    ApplicationConfig config(nullptr);
    Profile* profile = config.getOrCreateProfile(QStringLiteral("bench"));
    ScriptedViewModel viewModel;
    QWidget window;
    window.resize(1400, 700);
    // A pinned clock: the clocks and the shadow change only once, at the first check.
    const qint64 pinnedTime = QDateTime(QDate(2024, 6, 21), QTime(12, 0, 30), Qt::UTC).toMSecsSinceEpoch();
    auto* page = new GeoLocationMapViewImpl(profile, &viewModel, &window, [=] { return pinnedTime; });
    page->resize(1400, 700);
    window.show();

    EventTimer tickTimer(QEvent::Timer);
    tickTimer.moveToThread(page->scene()->thread());
    EventTimer paintTimer(QEvent::Paint);
    page->installEventFilter(&paintTimer);
    runFor(200);
    QMetaObject::invokeMethod(
        page->scene(), [&] { page->scene()->findChild<QTimer*>()->installEventFilter(&tickTimer); }, Qt::BlockingQueuedConnection);
    // Wait for the first real background and the first minute stamp.
    runFor(2500);
    const int buildsAtStart = page->geoMapRenderer()->svgBuildCount();

    LoopWatch loop;
    loop.start();
    paintTimer.ticks.clear();
    QElapsedTimer clock;
    clock.start();
    int arrived = 0;
    bool shotTaken = false;
    QList<qint64> due;
    QList<int> step;
    QList<VisitorItem> items;
    QRandomGenerator random(46);
    while (true) {
        const qint64 now = clock.elapsed();
        QList<VisitorItem> inserted;
        QList<VisitorItem> updated;
        QList<long long> deleted;
        while (arrived < VisitorCount && qint64(arrived) * ArrivalSpanMillis / VisitorCount <= now) {
            const VisitorItem item(arrived + 1, -55.0 + random.bounded(125.0), -170.0 + random.bounded(350.0),
                QStringLiteral("https://shop.test/0"), VisitorChatStatus::Value(arrived % 4), true);
            inserted << item;
            items << item;
            due << now + PageIntervalMillis;
            step << 0;
            ++arrived;
        }
        for (int i = 0; i < items.size(); ++i) {
            if (step[i] > 2 || due[i] > now)
                continue;
            if (step[i] < 2) {
                items[i].lastPageUrl = QStringLiteral("https://shop.test/%1").arg(step[i] + 1);
                updated << items[i];
                due[i] = now + (step[i] == 1 ? StayMillis - 2 * PageIntervalMillis : PageIntervalMillis);
            } else {
                deleted << items[i].visitorId;
            }
            ++step[i];
        }
        if (!inserted.isEmpty() || !updated.isEmpty() || !deleted.isEmpty())
            viewModel.emitEvent(inserted, updated, deleted);
        if (arrived == VisitorCount && std::all_of(step.begin(), step.end(), [](int s) { return s > 2; }))
            break;
        if (!shotTaken && arrived >= VisitorCount / 2 && parser.isSet("shot")) {
            shotTaken = true;
            window.grab().save(parser.value("shot"));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    runFor(2000);
    loop.stop();
    const int buildsAfterVisitors = page->geoMapRenderer()->svgBuildCount();

    QList<qint64> ticks;
    {
        QMutexLocker locker(&tickTimer.mutex);
        ticks = tickTimer.ticks;
    }
    out << "device pixel ratio " << ratio << ", page 1400 x 700\n";
    out << "visitors: " << VisitorCount << " over " << ArrivalSpanMillis / 1000 << " s, two more pages each, then gone; run "
        << clock.elapsed() / 1000.0 << " s\n";
    out << "longest GUI event-loop block: " << loop.longestGapNanos / 1e6 << " ms\n";
    out << "scene ticks: " << ticks.size() << ", p50 " << percentileMillis(ticks, 0.5) << " ms, p99 " << percentileMillis(ticks, 0.99)
        << " ms, longest " << percentileMillis(ticks, 1.0) << " ms\n";
    out << "page paints: " << paintTimer.ticks.size() << ", p50 " << percentileMillis(paintTimer.ticks, 0.5) << " ms, longest "
        << percentileMillis(paintTimer.ticks, 1.0) << " ms\n";
    out << "background documents built: " << buildsAtStart << " at start, " << buildsAfterVisitors - buildsAtStart
        << " during the visitor run\n";

    // The resize sweep: every resize asks the renderer, which scales the newest
    // rendering on the GUI thread.
    QList<qint64> resizes;
    loop.start();
    for (int i = 0; i < 60; ++i) {
        const int w = 1400 - (i % 30) * 20;
        const int h = 700 - (i % 30) * 9;
        QElapsedTimer timer;
        timer.start();
        window.resize(w, h);
        page->resize(w, h);
        QCoreApplication::processEvents();
        resizes << timer.nsecsElapsed();
        runFor(20);
    }
    runFor(1500);
    loop.stop();
    out << "resize sweep (60 sizes, 20 ms apart): per resize p50 " << percentileMillis(resizes, 0.5) << " ms, longest "
        << percentileMillis(resizes, 1.0) << " ms; longest GUI block " << loop.longestGapNanos / 1e6 << " ms\n";
    out << "background documents built during the sweep: " << page->geoMapRenderer()->svgBuildCount() - buildsAfterVisitors << "\n";
    return 0;
}
