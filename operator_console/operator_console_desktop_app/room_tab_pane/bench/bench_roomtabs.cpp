// Figures of the room tabs under load: 200 talker rooms of 500 messages each,
// the tabs sorted with new messages on top, then 100 visitor messages a second
// arrive in rooms picked at random for 30 s. A 1 ms timer probes the event
// loop; the longest gap between its ticks is the longest block. Also: the
// time to build the pane, the worst handling of one arrival (every listener
// of the pane: labels, bubble, re-sort and moving the tab) and the worst
// re-sort alone.
//
//   bench_roomtabs [--rooms 200] [--messages 500] [--seconds 30]

#include "config/config.h"
#include "config/roomtabpaneconfig.h"
#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/operator.h"
#include "model_entities/textmessage.h"
#include "network_core/networkneeds.h"
#include "qtaux_mstyle/mstyle.h"
#include "room_actions/abstractroomactions.h"
#include "room_tab_pane/roomtabpane.h"
#include "room_tab_pane/src/impl/roomutil.h"
#include "test_support/benchapplication.h"
#include "test_support/eventloopprobe.h"
#include "test_support/fakenetwork.h"
#include "view_context/roomactions.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

using room_tab_pane_impl::RoomUtil;

namespace {

constexpr qint64 MyNumber = 7;
constexpr qint64 MySession = 700;
constexpr qint64 FirstRoomId = 1000;

// Every third id is the operator's and the rest are the visitor's: id 3 is Kim's under MySession,
// while ids 4 and 5 are Anna's. The visitor's session is derived from the room, so room 1000 uses
// 4100 and no two rooms share one.
TextMessage messageOf(qint64 roomId, qint64 id, qint64 createdMs)
{
    const bool mine = id % 3 == 0;
    return TextMessage(id, roomId, mine ? MyNumber : 31, createdMs, createdMs, mine ? MySession : 3100 + roomId,
        mine ? QStringLiteral("Kim") : QStringLiteral("Anna"), 0, QStringLiteral("Is the order %1 on its way?").arg(id), QString(),
        mine ? TextMessageType::OperatorMessage : TextMessageType::VisitorMessage, 1);
}

} // namespace

int main(int argc, char** argv)
{
    // The environment has to point at the temporary directory before the application and the
    // configuration look up their paths, so that the run leaves the user's own settings alone.
    // Being declared first, the directory is also removed last, after everything below that may
    // write to it.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    // On the X server of DISPLAY where there is one (scripts/with-xvfb.sh):
    // a window on screen pays round trips to the server that the offscreen
    // platform skips.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while the application object is constructed, so the variables
    // above would have no effect if they were set later.
    BenchApplication app(argc, argv);
    QApplication::setStyle(MStyle::createInstance(QApplication::style()));
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    QCommandLineParser parser;
    const QCommandLineOption roomsOption(
        QStringLiteral("rooms"), QStringLiteral("Talker rooms."), QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption messagesOption(
        QStringLiteral("messages"), QStringLiteral("Messages per room."), QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption secondsOption(
        QStringLiteral("seconds"), QStringLiteral("How long messages arrive."), QStringLiteral("s"), QStringLiteral("30"));
    parser.addOption(roomsOption);
    parser.addOption(messagesOption);
    parser.addOption(secondsOption);
    parser.process(app);
    // Text that is not a number becomes 0 here. At least one room is needed, because each arrival
    // picks an existing one.
    const int roomCount = parser.value(roomsOption).toInt();
    const int messageCount = parser.value(messagesOption).toInt();
    const int seconds = parser.value(secondsOption).toInt();

    Profile* profile = Config::global()->getOrCreateProfile(QStringLiteral("bench"));
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(profile);
    // Saved to the profile before the context and the pane exist, so both start with sorting
    // already on.
    config.m_showChatRoomsWithNewIncomingMessagesAtTheTop = true;
    config.saveTo(profile);
    // The fake network becomes the parent of the needs object, so the two are deleted together. It
    // is already logged in when the context receives it.
    ViewContext context(profile, nullptr, [](NetworkNeeds* needs, QObject* parent) {
        auto* network = new FakeNetwork(parent);
        needs->setParent(network);
        network->setStateSilently(NetworkState::LoggedIn);
        return network;
    });
    // The result travels back through the out pointer, so the slot must run before the emit
    // returns. A direct connection in this one thread ensures that; a queued one would write to
    // the pointer too late. It is connected before the first room is created.
    QObject::connect(&context, &ViewContext::createRoomActionsRequested, &context,
        [&context](qint64 roomId, RoomActions** out) { *out = AbstractRoomActions::createImpl(roomId, &context, nullptr); });
    Model* model = context.model;
    model->onStartOperatorConsoleStateLoading(MyNumber, MySession, QStringLiteral("Kim"), QStringLiteral("up"), false);
    Operator me(MyNumber, MySession, QString(), QStringLiteral("Kim"), QStringLiteral("Kim Berg"), QStringLiteral("kim@example.com"),
        QStringLiteral("Sales"), 0, OperatorPresenceStatus::Online);
    model->operatorPool->update(QList<Operator*> { &me });
    model->onEndOperatorConsoleStateLoading();
    // Back-dates the history at one second per message, so that the last one falls at about the
    // present. With the defaults that is 200 * 500 * 1000 = 100,000,000 ms, or nearly 28 hours.
    // Widening the first factor to qint64 keeps larger runs from overflowing int.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - qint64(messageCount) * roomCount * 1000;
    qint64 nextId = 1;
    for (int r = 0; r < roomCount; ++r) {
        const qint64 roomId = FirstRoomId + r;
        model->roomPool->createOrUpdateRoom(roomId, RoomRelationType::Talker, QStringLiteral("Visitor %1").arg(r), QString(),
            RoomStatus::Regular, QStringLiteral("upload"), true);
        // The ids run on across rooms: room 1000 gets 1 to 500, room 1001 gets 501 to 1000. Later
        // rooms therefore hold the newer messages, and nextId ends at 100001, ready for the
        // arrivals.
        TextMessagePool* pool = model->roomPool->findRoomByRoomId(roomId)->textMessagePool;
        for (int m = 0; m < messageCount; ++m, ++nextId)
            pool->createTextMessage(messageOf(roomId, nextId, start + nextId * 1000));
    }
    QCoreApplication::processEvents(); // The profile announces its change.

    // Covers construction, showing and one pass of the event loop, so the layouts and paints
    // handled in that pass count towards the build time.
    QElapsedTimer building;
    building.start();
    std::unique_ptr<RoomTabPane> pane(RoomTabPane::createImpl(&context, nullptr));
    pane->resize(300, 900);
    pane->show();
    QCoreApplication::processEvents();
    const double buildMs = building.nsecsElapsed() / 1e6;
    // The tabs' first layouts and paints, queued while the pane was built,
    // run before the arrivals are measured.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 500)
        QCoreApplication::processEvents();

    // The re-sort alone, as every arrival asks for it.
    const QList<Room*> rooms = model->roomPool->roomsByRoomRelationType(RoomRelationType::Talker);
    // Keeps the slowest of 200 runs over the same list, not the average, since a single slow sort
    // is enough to hold up the event loop.
    double worstSortMs = 0;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer sorting;
        sorting.start();
        const QList<Room*> sorted = RoomUtil::sortRoomsByNewMessages(&context, rooms);
        worstSortMs = std::max(worstSortMs, sorting.nsecsElapsed() / 1e6);
        Q_UNUSED(sorted);
    }

    QElapsedTimer arriving;
    arriving.start();
    QTimer arrivals;
    // A coarse timer may drift by some percent, which would blur the rate of one message per 10
    // ms. Ticks missed during a long block are not made up, so a run of 30 s can end below 3000
    // arrivals; the real count is printed.
    arrivals.setTimerType(Qt::PreciseTimer);
    arrivals.setInterval(10);
    double worstArrivalMs = 0;
    qint64 arrived = 0;
    // The lambda holds references to locals of main, so the timer has to be stopped before they go
    // out of scope.
    QObject::connect(&arrivals, &QTimer::timeout, &arrivals, [&] {
        // bounded() excludes its upper limit, so 200 rooms give the ids 1000 to 1199, all created
        // above, and the lookup finds a room.
        const qint64 roomId = FirstRoomId + QRandomGenerator::global()->bounded(roomCount);
        QElapsedTimer arrival;
        arrival.start();
        model->roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(
            messageOf(roomId, nextId, QDateTime::currentMSecsSinceEpoch()));
        // Only work done before createTextMessage returns is counted here. Layouts and paints that
        // listeners leave for later show up in the event loop figure instead.
        worstArrivalMs = std::max(worstArrivalMs, arrival.nsecsElapsed() / 1e6);
        ++nextId;
        ++arrived;
    });
    arrivals.start();
    app.startRecording();
    double longestCpu = 0;
    // Messages arrive while this call keeps the event loop turning, and it ends once the clock
    // started before the timer reaches the requested seconds.
    const double longest = longestEventLoopBlockMs([&] { return arriving.elapsed() >= seconds * 1000; }, {}, &longestCpu);
    arrivals.stop();
    app.stopRecording();
    app.report("arrivals");

    std::printf("rooms %d x %d messages, sorting on\n", roomCount, messageCount);
    std::printf("build pane: %.1f ms\n", buildMs);
    std::printf("arrivals: %lld in %d s\n", static_cast<long long>(arrived), seconds);
    std::printf("longest event-loop block while messages arrive: %.2f ms, its CPU time %.2f ms (objective 16 ms)\n", longest, longestCpu);
    std::printf("worst handling of one arrival: %.2f ms\n", worstArrivalMs);
    std::printf("worst re-sort of %d rooms: %.3f ms\n", roomCount, worstSortMs);
    // The exit code depends on the event loop block alone: 16.0 ms passes, 16.1 ms fails, and the
    // other figures are only printed.
    return longest <= 16 ? 0 : 1;
}
