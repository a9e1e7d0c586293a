// The window chrome under a busy account, run by hand (not by CI), on the X
// server of DISPLAY (scripts/with-xvfb.sh; offscreen without one) under the
// console's own style:
//   a signed-in window with 10 000 visitors and 200 rooms takes, in blocks of
//   50 as a reply of the service brings them, visitor updates, new messages
//   into the open room and new messages into the other rooms; for each stream
//   the mean cost of one event with the window and without it (objectives:
//   a visitor event <= 50 us, a message into the open room <= 500 us), the
//   longest block of 50 events and the first (objective <= 16 ms), and how
//   many receivers the model's dispatcher reaches per event and holds per
//   event kind. What a stream leaves to later turns (the slices that build the
//   bubbles a burst did not show at once) runs before the next stream starts
//   and is reported beside it: its processor time per event, the cost per
//   event with it (objective for the open room: <= 150 us) and its longest
//   block. At the end, the figures a user feels: the longest block anywhere
//   and the cost per message all told.
//   A 1000 x 8 styled table repainted on a full screen (objective <= 16 ms).
// Arguments name the sections to run (events, table; or one stream of the
// events: visitors, open-room, other-rooms); none runs all. "--events N" sets
// the events of each stream (default 2000).

#include "config/config.h"
#include "config/deploymentpolicy.h"
#include "config/generalconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "main_window/mainwindow.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/roompool.h"
#include "model_core/tests/modelfixtures.h"
#include "model_core/textmessagepool.h"
#include "model_core/visitorpool.h"
#include "network_core/networkneeds.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_mstyle/mstyle.h"
#include "test_support/benchapplication.h"
#include "test_support/fakenetwork.h"
#include "test_support/procstatus.h"
#include "text_message_pane/src/impl/textmessagepaneimpl.h"
#include "view_commons/styleditemdelegate.h"
#include "view_commons/styledtableview.h"
#include "view_context/currentviewindex.h"
#include "view_context/viewcontext.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyle>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr qint64 Me = 7;
constexpr qint64 MySession = 700;
constexpr int Visitors = 10000;
constexpr int Rooms = 200;
constexpr qint64 OpenRoom = 1;
constexpr int EventsPerBlock = 50;

void report(const char* what, double value, const char* unit, const char* objective)
{
    std::printf("%-62s %10.3f %-8s (objective %s)\n", what, value, unit, objective);
}

int g_logLines = 0;
int g_criticalLines = 0;

/// Counts what the program logs; prints the warnings and worse.
void countingHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    ++g_logLines;
    if (type >= QtCriticalMsg)
        ++g_criticalLines;
    if (type != QtDebugMsg && type != QtInfoMsg && g_logLines <= 20)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

Profile* benchProfile(const QString& name)
{
    Profile* profile = Config::global()->getOrCreateProfile(name);
    GeneralConfig general = GeneralConfig::getFrom(profile);
    general.m_bAutologin = false;
    general.saveTo(profile);
    return profile;
}

/// A signed-in account with its visitors and rooms.
ViewContext* busyContext(Profile* profile)
{
    FakeNetwork* network = nullptr;
    auto* context = new ViewContext(profile, nullptr, [&network](NetworkNeeds* needs, QObject* parent) {
        network = new FakeNetwork(parent);
        needs->setParent(network);
        return network;
    });
    network->setStateSilently(NetworkState::LoggedIn);
    Model* model = context->model;
    model->onStartOperatorConsoleStateLoading(Me, MySession, QStringLiteral("Me"), QStringLiteral("op"), false);
    model_fixtures::reportOperators(
        model->operatorPool, { model_fixtures::anOperator(Me, QStringLiteral("Me"), OperatorPresenceStatus::Online, MySession) });
    model->visitorPool->m_isVisitorMonitoringOn = true;
    for (qint64 id = 1; id <= Visitors; ++id)
        model->visitorPool->addOrUpdateVisitor(model_fixtures::snapshot(id));
    for (qint64 id = 1; id <= Rooms; ++id)
        model_fixtures::addRoom(model, id, id % 4 == 0 ? RoomRelationType::Monitor : RoomRelationType::Talker);
    model->onEndOperatorConsoleStateLoading();
    network->setState(NetworkState::LoggedIn);
    return context;
}

enum class Stream
{
    Visitors,
    OpenRoomMessages,
    OtherRoomMessages,
};

const char* nameOf(Stream stream)
{
    switch (stream) {
    case Stream::Visitors:
        return "visitor event";
    case Stream::OpenRoomMessages:
        return "new message into the open room";
    case Stream::OtherRoomMessages:
        return "new message into another room";
    }
    return "";
}

/// The longest of a run of blocks of the event loop, in wall and in processor time.
struct Longest
{
    double ms = 0;
    double cpuMs = 0;

    void add(double blockMs, double blockCpuMs)
    {
        ms = qMax(ms, blockMs);
        cpuMs = qMax(cpuMs, blockCpuMs);
    }
    void add(const Longest& other) { add(other.ms, other.cpuMs); }
};

struct Figures
{
    double meanUs = 0;
    double cpuMeanUs = 0;
    Longest firstBlock;
    Longest longestBlock;
    double receiversPerEvent = 0;
    /// What the stream left to later turns: its processor time per event of
    /// the stream, how many turns it took and the longest of them.
    double leftoverCpuPerEventUs = 0;
    int leftoverTurns = 0;
    Longest leftoverLongestBlock;
};

/// The window's transcripts, looked up once: a search of the whole window
/// at every turn would cost more than the turn.
QList<QPointer<text_message_pane_impl::TextMessageWidgets>> transcriptsOf(const QWidget* window)
{
    QList<QPointer<text_message_pane_impl::TextMessageWidgets>> columns;
    if (window != nullptr) {
        for (text_message_pane_impl::TextMessageWidgets* column : window->findChildren<text_message_pane_impl::TextMessageWidgets*>())
            columns.append(column);
    }
    return columns;
}

/// Whether one of them is shown and still has bubbles to build (a hidden one
/// builds once it shows).
bool isBuilding(const QList<QPointer<text_message_pane_impl::TextMessageWidgets>>& columns)
{
    return std::any_of(columns.cbegin(), columns.cend(), [](const QPointer<text_message_pane_impl::TextMessageWidgets>& column) {
        return column != nullptr && column->isVisible() && column->isBuilding();
    });
}

/// Feeds the stream's events in blocks; the window's event loop runs after
/// each block, and its work counts with the block. Once the stream is over,
/// the loop runs until the window has nothing left to do at once: the turns
/// that builds take count as the stream's leftovers.
class Feeder
{
public:
    Feeder(Model* model, const QWidget* window)
        : m_model(model)
        , m_window(window)
    { }

    Figures run(Stream stream, int events)
    {
        Figures figures;
        const quint64 deliveries = m_model->modelEventDispatcher->deliveryCount();
        QElapsedTimer total;
        total.start();
        const qint64 cpuStart = threadCpuNs();
        for (int done = 0; done < events; done += EventsPerBlock) {
            QElapsedTimer block;
            block.start();
            const qint64 blockCpuStart = threadCpuNs();
            for (int i = 0; i < EventsPerBlock; ++i)
                feed(stream);
            QCoreApplication::processEvents();
            const double blockMs = double(block.nsecsElapsed()) / 1e6;
            const double blockCpuMs = double(threadCpuNs() - blockCpuStart) / 1e6;
            if (done == 0)
                figures.firstBlock.add(blockMs, blockCpuMs);
            figures.longestBlock.add(blockMs, blockCpuMs);
        }
        figures.meanUs = double(total.nsecsElapsed()) / 1e3 / events;
        figures.cpuMeanUs = double(threadCpuNs() - cpuStart) / 1e3 / events;
        figures.receiversPerEvent = double(m_model->modelEventDispatcher->deliveryCount() - deliveries) / events;
        runLeftovers(figures, events);
        return figures;
    }

private:
    /// One turn of the event loop at a time, without waiting: what is due now
    /// runs; the leftovers end with the first turn that finds nothing to do
    /// once no transcript is building.
    void runLeftovers(Figures& figures, int events)
    {
        if (m_window == nullptr)
            return;
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        const QList<QPointer<text_message_pane_impl::TextMessageWidgets>> columns = transcriptsOf(m_window);
        const qint64 cpuStart = threadCpuNs();
        for (;;) {
            const bool building = isBuilding(columns);
            QElapsedTimer turn;
            turn.start();
            const qint64 turnCpuStart = threadCpuNs();
            const bool didSomething = dispatcher->processEvents(QEventLoop::AllEvents);
            if (didSomething) {
                ++figures.leftoverTurns;
                figures.leftoverLongestBlock.add(double(turn.nsecsElapsed()) / 1e6, double(threadCpuNs() - turnCpuStart) / 1e6);
            }
            if (!didSomething && !building)
                break;
        }
        figures.leftoverCpuPerEventUs = double(threadCpuNs() - cpuStart) / 1e3 / events;
    }

private:
    void feed(Stream stream)
    {
        ++m_count;
        switch (stream) {
        case Stream::Visitors: {
            const qint64 visitorId = 1 + m_count % Visitors;
            m_model->visitorPool->addOrUpdateVisitor(model_fixtures::snapshot(visitorId, 2, 1 + int(m_count)));
            return;
        }
        case Stream::OpenRoomMessages:
            post(OpenRoom);
            return;
        case Stream::OtherRoomMessages:
            post(2 + m_count % (Rooms - 1));
            return;
        }
    }

    void post(qint64 roomId)
    {
        // A new visitor line as the service sends it: never edited, so without an update time.
        const TextMessage made = model_fixtures::message(m_nextMessageId++, roomId, 9000 + roomId);
        m_model->roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(TextMessage(made.m_textMessageId,
            made.m_roomId, made.m_authorId, made.m_createdUtcMillis, 0, made.m_authorSessionId, made.m_nickName,
            made.m_extraValue, made.m_text, made.m_translatedText, made.m_textMessageType, made.m_version));
    }

    Model* m_model; // Not owned.
    const QWidget* m_window; // Not owned; null without a window.
    qint64 m_count = 0;
    qint64 m_nextMessageId = 1;
};

void reportReceivers(ModelEventDispatcher* dispatcher)
{
    std::printf("Subscriptions of the model's dispatcher per event kind (every key and one key):\n");
    int most = 0;
    for (int kind = 0; kind <= ModelEventType::LastValue; ++kind) {
        const int count = dispatcher->subscriptionCount(ModelEventType::Value(kind));
        most = qMax(most, count);
        if (count > 0)
            std::printf("  %-48s %6d\n", qPrintable(ModelEventType(ModelEventType::Value(kind)).name()), count);
    }
    report("most subscriptions of one event kind", most, "", "none");
}

void benchEvents(const std::vector<Stream>& streams, int events)
{
    ViewContext* bare = busyContext(benchProfile(QStringLiteral("benchBare")));
    std::vector<Figures> without;
    {
        Feeder feeder(bare->model, nullptr);
        for (Stream stream : streams)
            without.push_back(feeder.run(stream, events));
    }
    delete bare;

    ViewContext* context = busyContext(benchProfile(QStringLiteral("benchChrome")));
    MainWindow* window = MainWindow::createImpl(context);
    context->setParent(window);
    window->resize(1280, 800);
    window->show();
    context->setCurrentView(CurrentViewIndex::Chats);
    context->setCurrentRoom(OpenRoom);
    // The window's start (deferred settings writes, first layouts) is over
    // before the events come.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::vector<Figures> with;
    {
        Feeder feeder(context->model, window);
        for (Stream stream : streams)
            with.push_back(feeder.run(stream, events));
    }

    std::printf("%d events per stream in blocks of %d; wall time (the GUI thread's CPU time)\n", events, EventsPerBlock);
    Longest anywhere;
    for (size_t i = 0; i < streams.size(); ++i) {
        const Figures& figures = with[i];
        const char* name = nameOf(streams[i]);
        const bool openRoom = streams[i] == Stream::OpenRoomMessages;
        const char* objective = streams[i] == Stream::Visitors ? "<= 50 us" : openRoom ? "<= 500 us" : "none";
        std::printf("%s:\n", name);
        report("  mean per event with the window", figures.meanUs, "us", objective);
        report("  ... its CPU time", figures.cpuMeanUs, "us", objective);
        report("  mean per event without a window", without[i].meanUs, "us", "none");
        report("  first block of 50 events with the window", figures.firstBlock.ms, "ms", "<= 16 ms");
        report("  ... its CPU time", figures.firstBlock.cpuMs, "ms", "<= 16 ms");
        report("  longest block of 50 events with the window", figures.longestBlock.ms, "ms", "<= 16 ms");
        report("  ... its CPU time", figures.longestBlock.cpuMs, "ms", "<= 16 ms");
        report("  receivers reached per event", figures.receiversPerEvent, "", "none");
        std::printf("  left to later turns (%d turns):\n", figures.leftoverTurns);
        report("    their CPU time per event of the stream", figures.leftoverCpuPerEventUs, "us", "none");
        report(
            "    CPU time per event with them", figures.cpuMeanUs + figures.leftoverCpuPerEventUs, "us", openRoom ? "<= 150 us" : "none");
        report("    their longest block", figures.leftoverLongestBlock.ms, "ms", "<= 16 ms");
        report("    ... its CPU time", figures.leftoverLongestBlock.cpuMs, "ms", "<= 16 ms");
        anywhere.add(figures.longestBlock);
        anywhere.add(figures.leftoverLongestBlock);
    }
    std::printf("What a user feels, all streams and what they left:\n");
    report("  longest block anywhere", anywhere.ms, "ms", "<= 16 ms");
    report("  ... its CPU time", anywhere.cpuMs, "ms", "<= 16 ms");
    for (size_t i = 0; i < streams.size(); ++i) {
        if (streams[i] != Stream::OpenRoomMessages)
            continue;
        report("  CPU time per message into the open room, all told", with[i].cpuMeanUs + with[i].leftoverCpuPerEventUs, "us", "<= 150 us");
    }
    reportReceivers(context->model->modelEventDispatcher);
    report("resident memory", double(processStatusKib("VmRSS")) / 1024.0, "MiB", "none");
    delete window;
}

void benchTable()
{
    constexpr int rows = 1000;
    constexpr int columns = 8;
    QStandardItemModel model(rows, columns);
    QPixmap icon(16, 16);
    icon.fill(Qt::darkGreen);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* item = new QStandardItem(
                QStringLiteral("Row %1 column %2: Mozilla/5.0 (X11; Linux x86_64) page %3").arg(row).arg(column).arg(row * 7));
            if (column == 0)
                item->setData(icon, Qt::DecorationRole);
            if (row % 5 == 0)
                item->setData(QBrush(QColor(255, 240, 200)), Qt::BackgroundRole);
            model.setItem(row, column, item);
        }
    }
    StyledTableView view(nullptr);
    view.setModel(&model);
    view.setItemDelegateForColumn(0, new CustomDrawItemDelegate(&view));
    view.verticalHeader()->setDefaultSectionSize(18);
    // A full-screen table: every visible cell in one paint.
    view.resize(1920, 1080);
    view.selectRow(3);
    view.show();
    QCoreApplication::processEvents();

    // Drawn where the console draws: into the window's backing store, which
    // goes to the X server (offscreen without one), with its first paint done.
    view.viewport()->repaint();
    constexpr int repaints = 20;
    double longest = 0;
    double total = 0;
    double first = 0;
    double longestCpu = 0;
    double totalCpu = 0;
    double firstCpu = 0;
    QString cpuTimes;
    for (int i = 0; i < repaints; ++i) {
        if (i % 5 == 4) {
            // A palette change between paints: the option palette is made again once.
            MPalette* palette = MPalette::global();
            if (palette->isDark())
                palette->setLightColors(palette->tone());
            else
                palette->setDarkColors(palette->tone());
            QCoreApplication::processEvents();
        }
        QElapsedTimer timer;
        timer.start();
        const qint64 cpuStart = threadCpuNs();
        view.viewport()->repaint();
        const double millis = double(timer.nsecsElapsed()) / 1e6;
        const double cpuMillis = double(threadCpuNs() - cpuStart) / 1e6;
        if (i == 0) {
            first = millis;
            firstCpu = cpuMillis;
        }
        longest = qMax(longest, millis);
        total += millis;
        longestCpu = qMax(longestCpu, cpuMillis);
        totalCpu += cpuMillis;
        cpuTimes += QStringLiteral(" %1").arg(cpuMillis, 0, 'f', 1);
    }
    std::printf("1000 x 8 table, CPU time of each paint (ms; the palette changes before the 5th, 10th, ...):%s\n", qPrintable(cpuTimes));
    report("1000 x 8 table, first full-screen paint", first, "ms", "<= 16 ms");
    report("  ... its CPU time", firstCpu, "ms", "<= 16 ms");
    report("1000 x 8 table, full-screen repaint, mean", total / repaints, "ms", "<= 16 ms");
    report("  ... its CPU time", totalCpu / repaints, "ms", "<= 16 ms");
    report("1000 x 8 table, full-screen repaint, longest", longest, "ms", "<= 16 ms");
    report("  ... its CPU time", longestCpu, "ms", "<= 16 ms");
}

/// No sound folder lies beside the benchmark: the warning about it would wait
/// for a click, so it is left out.
class QuietEnvironment : public DeploymentEnvironment
{
public:
    void showWarning(const QString&, const QString&) override { }
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    // On the X server of DISPLAY where there is one (scripts/with-xvfb.sh),
    // where a window pays round trips and flushes that offscreen skips.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the console runs: its proxy style over the platform's.
    QApplication::setStyle(MStyle::createInstance(QApplication::style()));
    std::printf("platform %s, style %s\n", qPrintable(QGuiApplication::platformName()), QApplication::style()->metaObject()->className());
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TalvoraConsole"));
    MemoryCredentialStore passwords;
    CredentialStore::setGlobal(&passwords);
    QuietEnvironment environment;
    DeploymentPolicy::setGlobalEnvironment(&environment);
    qInstallMessageHandler(countingHandler);
    QStringList only = QCoreApplication::arguments().mid(1);
    int events = 2000;
    if (const qsizetype at = only.indexOf(QStringLiteral("--events")); at >= 0 && at + 1 < only.size()) {
        events = qMax(EventsPerBlock, only.at(at + 1).toInt());
        only.remove(at, 2);
    }
    const auto wanted = [&only](const char* section) { return only.isEmpty() || only.contains(QLatin1String(section)); };
    std::vector<Stream> streams;
    for (const auto& [section, stream] : { std::pair { "visitors", Stream::Visitors }, std::pair { "open-room", Stream::OpenRoomMessages },
             std::pair { "other-rooms", Stream::OtherRoomMessages } }) {
        if (wanted("events") || only.contains(QLatin1String(section)))
            streams.push_back(stream);
    }
    if (!streams.empty())
        benchEvents(streams, events);
    if (wanted("table"))
        benchTable();
    std::printf("log lines: %d, of them critical: %d\n", g_logLines, g_criticalLines);
    return 0;
}
