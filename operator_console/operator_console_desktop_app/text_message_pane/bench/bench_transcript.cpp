// Figures of the transcript under load: a room of 5,000 messages (mixed
// lengths, emoticons, file lines) is opened, then 100 messages a second arrive
// for 30 s, then the view is scrolled from the top to the bottom. A 1 ms timer
// probes the event loop; the longest gap between its ticks is the longest
// block of each phase. Also: the time until the newest messages show, and the
// resident memory before and after opening.
//
//   bench_transcript [--messages 5000] [--append-seconds 30]

#include "test_support/procstatus.h"
#include "config/config.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/operator.h"
#include "model_entities/textmessage.h"
#include "qtaux_mstyle/mstyle.h"
#include "network_core/networkneeds.h"
#include "test_support/eventloopprobe.h"
#include "test_support/fakenetwork.h"
#include "text_message_pane/src/impl/textmessagepaneimpl.h"
#include "text_message_pane/src/impl/textmessagewidget.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace text_message_pane_impl;

namespace {

constexpr qint64 RoomId = 3;
constexpr qint64 MyNumber = 7;
constexpr qint64 MySession = 700;
constexpr qint64 VisitorId = 31;

double residentMegabytes()
{
    return processStatusKib("VmRSS") / 1024.0;
}

QString textOf(int i)
{
    static const QStringList words { QStringLiteral("order"), QStringLiteral("shipping"), QStringLiteral("size"), QStringLiteral("colour"),
        QStringLiteral("thanks"), QStringLiteral("invoice"), QStringLiteral("delivery"), QStringLiteral("www.example.com/item"),
        QStringLiteral("\U0001F642"), QStringLiteral("\U0001F44D") };
    const int length = (i % 10 == 0) ? 120 : (i % 3 == 0 ? 30 : 6);
    QStringList text;
    for (int w = 0; w < length; ++w)
        text.append(words.at((i * 7 + w * 3) % words.size()));
    return text.join(QLatin1Char(' '));
}

TextMessage messageOf(qint64 id, qint64 createdMs)
{
    const int i = int(id);
    if (i % 50 == 0) {
        const QString name = (i % 100 == 0) ? QStringLiteral("photo-%1.png").arg(i) : QStringLiteral("report-%1.pdf").arg(i);
        const QString html = QStringLiteral("<a href=\"https://files.example/file-transfer/download/%1/%2\">%2</a>").arg(i).arg(name);
        return TextMessage(id, RoomId, VisitorId, createdMs, 0, 0, QString(), 0, html, QString(), TextMessageType::SystemMessage, 1);
    }
    const bool mine = (i / 4) % 2 == 1;
    return TextMessage(id, RoomId, mine ? MyNumber : VisitorId, createdMs, 0, mine ? MySession : 3100,
        mine ? QStringLiteral("Kim") : QStringLiteral("Anna"), 0, textOf(i), QString(),
        mine ? TextMessageType::OperatorMessage : TextMessageType::VisitorMessage, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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
    parser.addOption(messagesOption);
    parser.addOption(secondsOption);
    parser.process(app);
    const int messageCount = parser.value(messagesOption).toInt();
    const int appendSeconds = parser.value(secondsOption).toInt();

    Profile* profile = Config::global()->getOrCreateProfile(QStringLiteral("bench"));
    ViewContext context(profile, nullptr, [](NetworkNeeds* needs, QObject* parent) {
        auto* network = new FakeNetwork(parent);
        needs->setParent(network);
        network->setStateSilently(NetworkState::LoggedIn);
        return network;
    });
    Model* model = context.model;
    model->onStartOperatorConsoleStateLoading(MyNumber, MySession, QStringLiteral("Kim"), QStringLiteral("up"), false);
    Operator me(MyNumber, MySession, QString(), QStringLiteral("Kim"), QStringLiteral("Kim Berg"), QStringLiteral("kim@example.com"),
        QStringLiteral("Sales"), 0, OperatorPresenceStatus::Online);
    model->operatorPool->update(QList<Operator*> { &me });
    model->onEndOperatorConsoleStateLoading();
    model->roomPool->createOrUpdateRoom(
        RoomId, RoomRelationType::Talker, QStringLiteral("Anna"), QString(), RoomStatus::Regular, QStringLiteral("upload"), true);
    TextMessagePool* pool = model->roomPool->findRoomByRoomId(RoomId)->textMessagePool;
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - qint64(messageCount) * 30000;
    for (qint64 id = 1; id <= messageCount; ++id)
        pool->createTextMessage(messageOf(id, start + id * 30000));

    const double rssBefore = residentMegabytes();
    // Open: the pane is made and shown; the probe runs until every bubble is built.
    QElapsedTimer opening;
    std::unique_ptr<TextMessagePaneImpl> pane;
    double newestShownMs = -1;
    const qint64 newestId = messageCount;
    const double openBlock = longestEventLoopBlockMs(
        [&] { return pane != nullptr && !pane->scrollArea()->column()->isBuilding() && newestShownMs >= 0 && opening.elapsed() > 200; },
        [&] {
            if (pane == nullptr) {
                opening.start();
                pane.reset(new TextMessagePaneImpl(RoomId, &context, nullptr));
                pane->resize(800, 900);
                pane->show();
                return;
            }
            const auto& widgets = pane->scrollArea()->column()->widgets();
            if (newestShownMs < 0 && !widgets.isEmpty() && widgets.constLast()->item().textMessageId == newestId
                && widgets.constLast()->isVisible())
                newestShownMs = opening.elapsed();
        });
    const double builtMs = opening.elapsed();
    const double rssAfter = residentMegabytes();

    // Append: 100 messages a second, the view at the bottom.
    qint64 nextId = messageCount + 1;
    QElapsedTimer appending;
    appending.start();
    QTimer arrivals;
    arrivals.setTimerType(Qt::PreciseTimer);
    arrivals.setInterval(10);
    qint64 arrivalNanos = 0;
    QObject::connect(&arrivals, &QTimer::timeout, &arrivals, [&] {
        QElapsedTimer arrival;
        arrival.start();
        pool->createTextMessage(messageOf(nextId, QDateTime::currentMSecsSinceEpoch()));
        arrivalNanos += arrival.nsecsElapsed();
        ++nextId;
    });
    arrivals.start();
    const double appendBlock = longestEventLoopBlockMs([&] { return appending.elapsed() >= appendSeconds * 1000; });
    arrivals.stop();
    const qint64 appended = nextId - messageCount - 1;

    // Scroll: from the top to the bottom, a screen at a time.
    QScrollBar* bar = pane->scrollArea()->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    const int step = pane->height() / 2;
    int ticks = 0;
    const double scrollBlock = longestEventLoopBlockMs([&] { return bar->value() >= bar->maximum(); },
        [&] {
            if (++ticks % 8 == 0)
                bar->setValue(bar->value() + step);
        });

    std::printf("messages %d, appended %lld in %d s\n", messageCount, static_cast<long long>(appended), appendSeconds);
    std::printf("open:   longest block %.1f ms, newest shown after %.0f ms, all built after %.0f ms\n", openBlock, newestShownMs, builtMs);
    std::printf("append: longest block %.1f ms, %.2f ms per arrival in the model's event\n", appendBlock,
        appended > 0 ? arrivalNanos / 1e6 / appended : 0.0);
    std::printf("scroll: longest block %.1f ms\n", scrollBlock);
    std::printf("resident memory: %.0f MB before opening, %.0f MB after\n", rssBefore, rssAfter);
    return 0;
}
