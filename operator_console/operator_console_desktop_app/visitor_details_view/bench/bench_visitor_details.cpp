// The Visitor Details window on a busy account: 10 000 visitors on the site,
// 200 rooms, and the window following a visitor with the longest history a
// visit keeps (500 pages) who is chatting in the current room. Every phase
// sends visitor pool updates as the server does (one event per update) and
// times each event's handling plus the repaint that follows, with the window
// showing one page: General Info, Navigations sorted by duration (the
// followed visitor's stay grows and a new page arrives now and then), and
// Room Details; then switching the window between long visits. Prints the
// longest and the 99th percentile block of each phase against 16 ms. Run by
// hand; not a test.
//
//   bench_visitor_details [--events N]

#include "visitor_details_view/src/impl/visitordetailsviewimpl.h"
#include "visitor_details_view/visitordetailswindow.h"

#include "model_core/visitortoroomrelations.h"
#include "model_entities/roomtalkerlist.h"
#include "model_events/talkersupdatedmodelevent.h"
#include "qtaux_widgets_base/mbutton.h"
#include "test_support/procstatus.h"
#include "view_context/tests/viewcontextfixture.h"
#include "visitor_navigations_view/visitornavigationsview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <time.h>

namespace {

constexpr qint64 BlockObjectiveNs = 16000000;
constexpr int VisitorCount = 10000;
constexpr int RoomCount = 200;
constexpr int LongVisitPages = 500;
constexpr qint64 FollowedVisitorId = 1;

QList<WebPage> visitPages(qint64 visitorId, int count, qint64 start)
{
    QList<WebPage> pages;
    for (int i = 0; i < count; ++i)
        pages.append(WebPage(i, QStringLiteral("https://shop.example/v%1/page-%2").arg(visitorId).arg(i), start + 30000LL * i,
            start + 30000LL * i + 1000LL * QRandomGenerator::global()->bounded(1, 30)));
    return pages;
}

qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Wall time and the GUI thread's CPU time of each block: on a shared machine
// the wall time includes waiting for a core.
struct Blocks
{
    std::vector<qint64> wall;
    std::vector<qint64> cpu;
};

void reportOne(const char* phase, const char* what, std::vector<qint64> blocks)
{
    std::sort(blocks.begin(), blocks.end());
    const qint64 longest = blocks.empty() ? 0 : blocks.back();
    const qint64 p99 = blocks.empty() ? 0 : blocks[blocks.size() * 99 / 100];
    const long long over = std::count_if(blocks.begin(), blocks.end(), [](qint64 ns) { return ns > BlockObjectiveNs; });
    std::printf("%-40s %-4s events %6zu  longest %7.2f ms  p99 %6.3f ms  over 16 ms: %lld  %s\n", phase, what, blocks.size(), longest / 1e6,
        p99 / 1e6, over, longest <= BlockObjectiveNs ? "MET" : "MISSED");
}

void report(const char* phase, const Blocks& blocks)
{
    reportOne(phase, "wall", blocks.wall);
    reportOne("", "cpu", blocks.cpu);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraBench"));
    int events = 2000;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--events")); at >= 0 && at + 1 < args.size())
        events = args.at(at + 1).toInt();
    // A fresh home stores no display language; its one log line is expected.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && !text.startsWith(QLatin1String("LanguageId not found")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    view_context_test::ViewContextFixture fixture(QStringLiteral("bench-details"));
    fixture.signIn();
    Model* model = fixture.model;
    model->visitorPool->m_isVisitorMonitoringOn = true;
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - 3600000;
    QElapsedTimer fill;
    fill.start();
    for (qint64 id = 1; id <= VisitorCount; ++id) {
        const int pageCount = id <= 20 ? LongVisitPages : 1 + int(id % 8);
        model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(id, 1, QStringLiteral("s%1").arg(id), QStringLiteral("Mozilla/5.0"),
            QStringLiteral("192.0.2.%1").arg(id % 250), QStringLiteral("host%1.example").arg(id),
            QStringLiteral("https://search.example/?q=shoes"), visitPages(id, pageCount, start), VisitorCustomFields(),
            GeoLocationInfo(
                0, 0, QStringLiteral("DE"), QStringLiteral("Berlin"), QStringLiteral("Berlin"), QString(), 60, 0, QString(), QString()),
            start, UserAgentInfo(), ReferrerInfo()));
    }
    QHash<qint64, qint64> relations;
    for (qint64 roomId = 1; roomId <= RoomCount; ++roomId) {
        Room* room = fixture.addRoom(roomId);
        RoomTalkerDetails details;
        details.append(QStringLiteral("Name"), QStringLiteral("Visitor %1").arg(roomId));
        details.append(QStringLiteral("IP Address"), QStringLiteral("192.0.2.1"));
        room->setOnlineTalkers({ RoomTalker(100000 + roomId, QStringLiteral("Visitor %1").arg(roomId), details, true),
            RoomTalker(view_context_test::MySessionId, QStringLiteral("Me"), RoomTalkerDetails(), true) });
        relations.insert(roomId * 7, roomId);
    }
    relations.insert(FollowedVisitorId, 1);
    model->visitorToRoomRelations->update(relations);
    fixture.context->setCurrentRoom(1);
    std::printf("Account: %d visitors, %d rooms, filled in %.0f ms; VmRSS %ld kB\n", VisitorCount, RoomCount, fill.elapsed() * 1.0,
        processStatusKib("VmRSS"));

    QWidget parent;
    auto* window = new VisitorDetailsWindow(fixture.context.get(), &parent);
    auto* view = static_cast<visitor_details_view_impl::VisitorDetailsViewImpl*>(window->view());
    window->setVisitorId(FollowedVisitorId);
    window->present();
    QCoreApplication::processEvents();

    QRandomGenerator random(7);
    qint64 now = start + 30000LL * LongVisitPages;
    int followedNextIndex = LongVisitPages;
    const auto timed = [](Blocks& blocks, const std::function<void()>& work) {
        QElapsedTimer timer;
        const qint64 cpu = threadCpuNs();
        timer.start();
        work();
        QCoreApplication::processEvents();
        blocks.wall.push_back(timer.nsecsElapsed());
        blocks.cpu.push_back(threadCpuNs() - cpu);
    };
    // One update of a random visitor, the followed one every tenth time.
    const auto liveUpdates = [&](const char* phase) {
        Blocks blocks;
        for (int i = 0; i < events; ++i) {
            now += 100;
            const bool followed = i % 10 == 0;
            const qint64 id = followed ? FollowedVisitorId : 1 + random.bounded(VisitorCount);
            const Visitor* visitor = model->visitorPool->findVisitorByVisitorId(id);
            WebPage page = visitor->m_pages.lastPage();
            if (followed && i % 50 == 0) {
                page = WebPage(followedNextIndex++, QStringLiteral("https://shop.example/new-%1").arg(i), now, now);
            } else {
                page.m_lastUtcMillis = now;
            }
            timed(blocks, [&] { model->visitorPool->updateVisitorNavigations(id, { page }); });
        }
        report(phase, blocks);
    };

    window->setCurrentTabGeneralInfo();
    QCoreApplication::processEvents();
    liveUpdates("General Info shown");

    window->setCurrentTabNavigations();
    view->navigationsView()->findChild<QTableView*>()->sortByColumn(2, Qt::DescendingOrder);
    QCoreApplication::processEvents();
    liveUpdates("Navigations by duration shown");

    view->roomDetailsButton()->click();
    QCoreApplication::processEvents();
    liveUpdates("Room Details shown");
    {
        Blocks blocks;
        Room* room = model->roomPool->findRoomByRoomId(1);
        for (int i = 0; i < events / 10; ++i)
            timed(blocks, [&] { room->setOnlineTalkers(room->onlineTalkers); });
        report("Room Details: talkers updated", blocks);
    }

    window->setCurrentTabNavigations();
    {
        Blocks blocks;
        for (int i = 0; i < 200; ++i)
            timed(blocks, [&] { window->setVisitorId(2 + i % 19); });
        report("Switching between 500-page visits", blocks);
    }
    std::printf("Peak memory (VmHWM): %ld kB\n", processStatusKib("VmHWM"));
    delete window;
    return 0;
}
