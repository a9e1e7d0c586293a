// Figures of the transcript under load: a room of 5,000 messages (mixed
// lengths, emoticons, file lines whose pictures come from a loopback peer) is
// opened, then 100 messages a second arrive for 30 s, then the view is
// scrolled from the top to the bottom; last, a room twice as long is opened
// the same way by this program in a process of its own (--open-only), so that
// the cost of opening shows how it grows with the room (objective: at most
// 2.2 times). A 1 ms timer probes the event loop; the longest gap
// between its ticks is the longest block of each phase (objective: 16 ms).
// Also: the time until the newest messages show, how long each arrival took
// to be painted in the column (objective: every one within 100 ms), how many
// bubbles' texts each arrival painted, the processor time of each phase, of
// opening a room until every bubble is built (objective: 1.5 s for 5,000), of
// an arrival in the model's event (objective: 0.5 ms) and all told, its
// layouts and paints on later turns included, and the resident memory before
// and after opening. The probe's own processor time, measured while nothing
// happens, is taken out of the cost of an arrival all told. The transcripts open inside one window shown before, as in the
// console, where a room opens in the main window; a small room is opened and
// closed first: the process's first set-up of fonts, icons and the window's
// drawing surface is reported apart.
//
//   bench_transcript [--messages 5000] [--append-seconds 30]

#include "config/config.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/operator.h"
#include "model_entities/textmessage.h"
#include "network_core/networkneeds.h"
#include "qtaux_mstyle/mstyle.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "test_support/eventloopprobe.h"
#include "test_support/fakenetwork.h"
#include "test_support/loopbackpeer.h"
#include "test_support/procstatus.h"
#include "text_message_pane/bench/benchtexts.h"
#include "text_message_pane/src/impl/textmessagecontentwidget.h"
#include "text_message_pane/src/impl/textmessagepaneimpl.h"
#include "text_message_pane/src/impl/textmessagewidget.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace text_message_pane_impl;

namespace {

constexpr qint64 RoomId = 3;
constexpr qint64 WarmUpRoomId = 4;
constexpr qint64 MyNumber = 7;
constexpr qint64 MySession = 700;
constexpr qint64 VisitorId = 31;

double residentMegabytes()
{
    return processStatusKib("VmRSS") / 1024.0;
}

/// The processor time of this thread in ms: what the work costs on a machine
/// that other programs do not share.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

QByteArray picturePng()
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(0x40, 0x90, 0xC0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// Notes when the column paints: every arrival whose bubble is then in the
/// column counts as shown.
class PaintWatcher : public QObject
{
public:
    std::function<void()> onPaint;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && onPaint)
            onPaint();
        return false;
    }
};

/// Counts the paints of bubbles' text, in the whole application.
class TextPaintCounter : public QObject
{
public:
    qint64 paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<TextMessageContentWidget*>(watched) != nullptr)
            ++paints;
        return false;
    }
};

/// The loopback peer that serves every picture, as the chat server would.
QUrl s_files;

TextMessage messageOf(qint64 id, qint64 createdMs, qint64 roomId = RoomId)
{
    const int i = int(id);
    if (i % 50 == 0) {
        const QString name = (i % 100 == 0) ? QStringLiteral("photo-%1.png").arg(i) : QStringLiteral("report-%1.pdf").arg(i);
        const QString href = s_files.resolved(QUrl(QStringLiteral("/file-transfer/download/%1/%2").arg(i).arg(name))).toString();
        const QString html = QStringLiteral("<a href=\"%1\">%2</a>").arg(href, name);
        return TextMessage(id, roomId, VisitorId, createdMs, 0, 0, QString(), 0, html, QString(), TextMessageType::SystemMessage, 1);
    }
    const bool mine = (i / 4) % 2 == 1;
    return TextMessage(id, roomId, mine ? MyNumber : VisitorId, createdMs, 0, mine ? MySession : 3100,
        mine ? QStringLiteral("Kim") : QStringLiteral("Anna"), 0, benchTextOf(i), QString(),
        mine ? TextMessageType::OperatorMessage : TextMessageType::VisitorMessage, 1);
}

/// What opening a room took: the pane is made and shown in the window, and
/// the probe runs until every bubble is built.
struct Opening
{
    std::unique_ptr<TextMessagePaneImpl> pane;
    double longestBlockMs = 0;
    double longestBlockCpuMs = 0;
    double newestShownMs = -1;
    double builtMs = 0;
    double cpuMs = 0;
};

Opening openRoom(qint64 roomId, qint64 newestId, ViewContext* context, QWidget* window)
{
    Opening opening;
    const double cpuStart = threadCpuMs();
    QElapsedTimer clock;
    opening.longestBlockMs = longestEventLoopBlockMs(
        [&] {
            return opening.pane != nullptr && !opening.pane->scrollArea()->column()->isBuilding() && opening.newestShownMs >= 0
                && clock.elapsed() > 200;
        },
        [&] {
            if (opening.pane == nullptr) {
                clock.start();
                opening.pane.reset(new TextMessagePaneImpl(roomId, context, window));
                window->layout()->addWidget(opening.pane.get());
                opening.pane->show();
                return;
            }
            const auto& widgets = opening.pane->scrollArea()->column()->widgets();
            if (opening.newestShownMs < 0 && !widgets.isEmpty() && widgets.constLast()->item().textMessageId == newestId
                && widgets.constLast()->isVisible())
                opening.newestShownMs = clock.elapsed();
        },
        &opening.longestBlockCpuMs);
    opening.builtMs = clock.elapsed();
    opening.cpuMs = threadCpuMs() - cpuStart;
    return opening;
}

void fillRoom(Model* model, qint64 roomId, const QString& name, qint64 firstId, int count, qint64 startMs)
{
    model->roomPool->createOrUpdateRoom(
        roomId, RoomRelationType::Talker, name, QString(), RoomStatus::Regular, QStringLiteral("upload"), true);
    TextMessagePool* pool = model->roomPool->findRoomByRoomId(roomId)->textMessagePool;
    for (qint64 id = firstId; id < firstId + count; ++id)
        pool->createTextMessage(messageOf(id, startMs + (id - firstId + 1) * 30000, roomId));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    // On the X server of DISPLAY where there is one (scripts/with-xvfb.sh):
    // a window on screen pays round trips to the server that the offscreen
    // platform skips.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the console runs: its proxy style draws the thin scroll bars.
    QApplication::setStyle(MStyle::createInstance(QApplication::style()));
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    QCommandLineParser parser;
    const QCommandLineOption messagesOption(
        QStringLiteral("messages"), QStringLiteral("Messages in the room."), QStringLiteral("n"), QStringLiteral("5000"));
    const QCommandLineOption secondsOption(
        QStringLiteral("append-seconds"), QStringLiteral("How long messages arrive."), QStringLiteral("s"), QStringLiteral("30"));
    // For the room twice as long, which opens in a process of its own, as the
    // first room does, rather than in the heap the first room left.
    const QCommandLineOption openOnlyOption(QStringLiteral("open-only"), QStringLiteral("Only open the room and print what it took."));
    parser.addOption(messagesOption);
    parser.addOption(secondsOption);
    parser.addOption(openOnlyOption);
    parser.process(app);
    const int messageCount = parser.value(messagesOption).toInt();
    const int appendSeconds = parser.value(secondsOption).toInt();
    const bool openOnly = parser.isSet(openOnlyOption);

    // Benchmarks reach nothing but loopback.
    LoopbackPeer files(LoopbackPeer::Mode::Respond);
    files.setResponse(200, "OK", picturePng(), "image/png");
    if (!files.listen()) {
        std::printf("No loopback port for the pictures.\n");
        return 1;
    }
    s_files = files.url(QStringLiteral("/"));
    LoggedNetworkAccessManager manager;

    Profile* profile = Config::global()->getOrCreateProfile(QStringLiteral("bench"));
    ViewContext context(profile, nullptr, [&manager](NetworkNeeds* needs, QObject* parent) {
        auto* network = new FakeNetwork(parent);
        needs->setParent(network);
        network->setStateSilently(NetworkState::LoggedIn);
        network->accessManager = &manager;
        return network;
    });
    Model* model = context.model;
    model->onStartOperatorConsoleStateLoading(MyNumber, MySession, QStringLiteral("Kim"), QStringLiteral("up"), false);
    Operator me(MyNumber, MySession, QString(), QStringLiteral("Kim"), QStringLiteral("Kim Berg"), QStringLiteral("kim@example.com"),
        QStringLiteral("Sales"), 0, OperatorPresenceStatus::Online);
    model->operatorPool->update(QList<Operator*> { &me });
    model->onEndOperatorConsoleStateLoading();
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - qint64(2 * messageCount) * 30000;
    fillRoom(model, RoomId, QStringLiteral("Anna"), 1, messageCount, start);
    TextMessagePool* pool = model->roomPool->findRoomByRoomId(RoomId)->textMessagePool;

    // A console has drawn its windows before the operator opens a room: the
    // font database, the fonts and the icons a transcript uses are set up.
    // A small room is opened and closed first so that this set-up of the
    // process is not counted against the long room.
    fillRoom(model, WarmUpRoomId, QStringLiteral("Lou"), 1000001, 100, start);
    // The console's window, in which a room's transcript opens: shown, with
    // its drawing surface, before the room opens, as the room tabs' window is.
    QWidget window;
    window.resize(800, 900);
    auto* windowLayout = new QVBoxLayout(&window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    double firstPaneCpuMs = threadCpuMs();
    {
        TextMessagePaneImpl warmUp(WarmUpRoomId, &context, &window);
        windowLayout->addWidget(&warmUp);
        window.show();
        QElapsedTimer shown;
        shown.start();
        while (warmUp.scrollArea()->column()->isBuilding() || shown.elapsed() < 300)
            QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    firstPaneCpuMs = threadCpuMs() - firstPaneCpuMs;

    // The probe's own processor time per ms while nothing happens.
    const double idleCpuPerMs = idleProbeCpuPerMs();

    const double rssBefore = residentMegabytes();
    Opening opened = openRoom(RoomId, messageCount, &context, &window);
    const double rssAfter = residentMegabytes();
    if (openOnly) {
        std::printf("open-only: %.1f ms processor, longest block %.1f ms (processor %.1f ms)\n", opened.cpuMs, opened.longestBlockMs,
            opened.longestBlockCpuMs);
        return 0;
    }
    TextMessagePaneImpl* pane = opened.pane.get();

    // Append: 100 messages a second, the view at the bottom. Each arrival is
    // shown when the column first paints with its bubble in it.
    qint64 nextId = messageCount + 1;
    QElapsedTimer appending;
    appending.start();
    QTimer arrivals;
    arrivals.setTimerType(Qt::PreciseTimer);
    arrivals.setInterval(10);
    qint64 arrivalNanos = 0;
    double arrivalCpuMs = 0;
    std::vector<qint64> arrivedAt;
    std::vector<double> shownAfterMs;
    QObject::connect(&arrivals, &QTimer::timeout, &arrivals, [&] {
        arrivedAt.push_back(appending.nsecsElapsed());
        QElapsedTimer arrival;
        arrival.start();
        const double cpuStart = threadCpuMs();
        pool->createTextMessage(messageOf(nextId, QDateTime::currentMSecsSinceEpoch()));
        arrivalCpuMs += threadCpuMs() - cpuStart;
        arrivalNanos += arrival.nsecsElapsed();
        ++nextId;
    });
    PaintWatcher paints;
    paints.onPaint = [&] {
        const auto& widgets = pane->scrollArea()->column()->widgets();
        const qint64 newest = widgets.isEmpty() ? 0 : widgets.constLast()->item().textMessageId;
        const qint64 now = appending.nsecsElapsed();
        while (shownAfterMs.size() < arrivedAt.size() && messageCount + 1 + qint64(shownAfterMs.size()) <= newest)
            shownAfterMs.push_back((now - arrivedAt.at(shownAfterMs.size())) / 1e6);
    };
    pane->scrollArea()->column()->installEventFilter(&paints);
    // An arrival at the bottom paints its own bubble; those in view move up.
    TextPaintCounter textPaints;
    app.installEventFilter(&textPaints);
    const double appendCpuStart = threadCpuMs();
    arrivals.start();
    double appendBlockCpu = 0;
    const double appendBlock = longestEventLoopBlockMs([&] { return appending.elapsed() >= appendSeconds * 1000; }, {}, &appendBlockCpu);
    arrivals.stop();
    // The last arrivals still get their turn to paint.
    longestEventLoopBlockMs([&] { return shownAfterMs.size() >= arrivedAt.size() || appending.elapsed() >= appendSeconds * 1000 + 1000; });
    const double appendCpuMs = threadCpuMs() - appendCpuStart;
    const double appendWallMs = double(appending.elapsed());
    app.removeEventFilter(&textPaints);
    pane->scrollArea()->column()->removeEventFilter(&paints);
    const qint64 appended = nextId - messageCount - 1;
    std::vector<double> latencies = shownAfterMs;
    std::sort(latencies.begin(), latencies.end());
    const auto inTime = std::count_if(latencies.begin(), latencies.end(), [](double ms) { return ms <= 100.0; });

    // Scroll: from the top to the bottom, a screen at a time.
    QScrollBar* bar = pane->scrollArea()->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    const int step = pane->height() / 2;
    int ticks = 0;
    const double scrollCpuStart = threadCpuMs();
    double scrollBlockCpu = 0;
    const double scrollBlock = longestEventLoopBlockMs([&] { return bar->value() >= bar->maximum(); },
        [&] {
            if (++ticks % 8 == 0)
                bar->setValue(bar->value() + step);
        },
        &scrollBlockCpu);
    const double scrollCpuMs = threadCpuMs() - scrollCpuStart;

    // The room twice as long, opened as this one was: by this program in a
    // process of its own, on the same processors.
    opened.pane.reset();
    QProcess longRoom;
    longRoom.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--messages"), QString::number(2 * messageCount), QStringLiteral("--open-only") });
    longRoom.waitForFinished(-1);
    double longRoomCpuMs = 0;
    double longRoomBlockMs = 0;
    double longRoomBlockCpuMs = 0;
    for (const QByteArray& line : longRoom.readAllStandardOutput().split('\n')) {
        if (line.startsWith("open-only:"))
            std::sscanf(line.constData(), "open-only: %lf ms processor, longest block %lf ms (processor %lf ms)", &longRoomCpuMs,
                &longRoomBlockMs, &longRoomBlockCpuMs);
    }

    const double perArrivalMs = appended > 0 ? (appendCpuMs - idleCpuPerMs * appendWallMs) / appended : 0.0;
    std::printf("messages %d, appended %lld in %d s\n", messageCount, static_cast<long long>(appended), appendSeconds);
    std::printf("first pane of the process (100 messages, not measured below): %.0f ms processor time\n", firstPaneCpuMs);
    std::printf("the probe alone: %.1f us processor time per ms\n", idleCpuPerMs * 1000.0);
    std::printf("Longest blocks in wall-clock time, and in this thread's processor time (objective: 16 ms).\n");
    std::printf(
        "open:   longest block %.1f ms (processor %.1f ms), newest shown after %.0f ms, all built after %.0f ms (processor %.0f ms)\n",
        opened.longestBlockMs, opened.longestBlockCpuMs, opened.newestShownMs, opened.builtMs, opened.cpuMs);
    std::printf("append: longest block %.1f ms (processor %.1f ms), %.2f ms per arrival in the model's event (processor %.2f ms; "
                "%.0f ms in all)\n",
        appendBlock, appendBlockCpu, appended > 0 ? arrivalNanos / 1e6 / appended : 0.0, appended > 0 ? arrivalCpuMs / appended : 0.0,
        appendCpuMs);
    if (!latencies.empty()) {
        std::printf("append: %lld of %lld arrivals shown within 100 ms; shown after median %.1f ms, worst %.1f ms\n",
            static_cast<long long>(inTime), static_cast<long long>(appended), latencies.at(latencies.size() / 2), latencies.back());
    }
    std::printf("append: %.2f bubble texts painted per arrival\n", appended > 0 ? double(textPaints.paints) / appended : 0.0);
    std::printf("scroll: longest block %.1f ms (processor %.1f ms; %.0f ms in all)\n", scrollBlock, scrollBlockCpu, scrollCpuMs);
    std::printf("open %d, in a process of its own: longest block %.1f ms (processor %.1f ms), all built after processor %.0f ms\n",
        2 * messageCount, longRoomBlockMs, longRoomBlockCpuMs, longRoomCpuMs);
    std::printf("resident memory: %.0f MB before opening, %.0f MB after\n", rssBefore, rssAfter);
    std::printf("Objectives, in this thread's processor time:\n");
    std::printf("  opening %d messages, every bubble built: %8.0f ms  (objective <= 1500 ms for 5000)\n", messageCount, opened.cpuMs);
    std::printf(
        "  an arrival into it, in the model's event: %7.3f ms  (objective <= 0.5 ms)\n", appended > 0 ? arrivalCpuMs / appended : 0.0);
    std::printf("  ... all told, its later layouts and paints too: %.3f ms  (the same objective, read as all told)\n", perArrivalMs);
    std::printf("  opening %d against %d messages:       %8.2f x   (objective <= 2.2)\n", 2 * messageCount, messageCount,
        opened.cpuMs > 0 ? longRoomCpuMs / opened.cpuMs : 0.0);
    std::printf("  longest block of the room's phases:     %8.1f ms  (objective <= 16 ms)\n",
        std::max({ opened.longestBlockCpuMs, appendBlockCpu, scrollBlockCpu }));
    return 0;
}
