// Times the model's hot paths at the sizes of a busy account and prints the
// process's resident memory: 10 000 visitors added, then updated, and 100 000
// messages appended across 200 rooms. Run by hand; not a test.

#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_core/visitorpool.h"
#include "model_entities/textmessage.h"
#include "model_entities/visitorsnapshot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int VisitorCount = 10000;
constexpr int RoomCount = 200;
// Spread over 200 rooms this makes 500 messages a room, the figure in the label of the last
// timing.
constexpr int MessageCount = 100000;

qint64 residentKilobytes()
{
    // The figure comes from Linux's procfs; where the file cannot be opened, -1 stands for an
    // unknown size.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream in(&status);
    // Ends on the null string that readLine() gives at the end of the stream; an empty line is not
    // null and does not stop the search.
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        // For a line such as "VmRSS:   12345 kB", mid(6) drops the label, simplified() strips the
        // padding and the first section is 12345.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().section(' ', 0, 0).toLongLong();
    }
    return -1;
}

// Two calls with the same visitorId and another pageIndex differ in the page alone, which makes
// the second round of the benchmark an update.
VisitorSnapshot snapshot(qint64 visitorId, int pageIndex)
{
    const QList<WebPage> pages { WebPage(pageIndex, QString("https://shop.example.com/catalogue/item-%1").arg(pageIndex), 1000, 2000) };
    return VisitorSnapshot(visitorId, 1, QString("session-%1").arg(visitorId),
        "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36", "192.0.2.10",
        "client.example.net", "https://search.example.org/?q=shoes", pages, VisitorCustomFields(), GeoLocationInfo(), 1000, UserAgentInfo(),
        ReferrerInfo());
}

void report(const char* what, int operations, qint64 nanoseconds)
{
    // As an example, 50 000 000 ns over 10 000 operations print as 50.000 ms in total and 5.00 us
    // per operation.
    std::printf("%-44s %8d ops  %9.3f ms total  %8.2f us/op\n", what, operations, nanoseconds / 1e6, nanoseconds / 1e3 / operations);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 startKilobytes = residentKilobytes();
    std::printf("VmRSS at start: %lld kB\n", static_cast<long long>(startKilobytes));

    Model model(nullptr);
    // A receiver, as the views would be: every event reaches it.
    qint64 eventCount = 0;
    // Sender and receiver live in one thread, so the call is direct: it needs no running event
    // loop, and its cost is part of each timing.
    QObject::connect(&model, &Model::modelEvent, &model, [&eventCount](const ModelEvent&) { ++eventCount; });
    // This clears the model, so it has to come before anything is added.
    model.onStartOperatorConsoleStateLoading(1, 100, "me", "upload", false);
    model.visitorPool->setVisitorMonitoringOn();

    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= VisitorCount; ++i)
        model.visitorPool->addOrUpdateVisitor(snapshot(i, 1));
    report("visitors added", VisitorCount, timer.nsecsElapsed());

    timer.restart();
    for (int i = 1; i <= VisitorCount; ++i)
        model.visitorPool->addOrUpdateVisitor(snapshot(i, 2));
    report("visitors updated (one new page each)", VisitorCount, timer.nsecsElapsed());

    timer.restart();
    qint64 found = 0;
    // The comparison adds 0 or 1. Printing the sum at the end keeps the lookups from being dead
    // code; if both lookup rounds find everything it is 10 000 + 100 000 = 110 000.
    for (int i = 1; i <= VisitorCount; ++i)
        found += model.visitorPool->findVisitorByVisitorId(i) != nullptr;
    report("visitors looked up by id", VisitorCount, timer.nsecsElapsed());

    // Rooms 1 to 200 must exist before the messages, because the loops below use the found room
    // without a null check. Their creation is not timed: the timer restarts afterwards.
    for (int r = 1; r <= RoomCount; ++r)
        model.roomPool->createOrUpdateRoom(r, RoomRelationType::Talker, QString("Room %1").arg(r), "", RoomStatus::Regular, "u", false);
    model.roomPool->endRoomStateLoading();

    const QString text = "Hello, I would like to know whether the blue shoes are available in size 42.";
    timer.restart();
    for (int i = 1; i <= MessageCount; ++i) {
        // Goes round the rooms: message 1 lands in room 2, message 199 in room 200 and message 200
        // in room 1. The lookup loop has to use the same formula to find each message in its room.
        const qint64 roomId = 1 + i % RoomCount;
        Room* room = model.roomPool->findRoomByRoomId(roomId);
        room->textMessagePool->createTextMessage(
            TextMessage(i, roomId, 0, 1000 + i, 1000 + i, 200 + roomId, "visitor", 0, text, QString(), TextMessageType::VisitorMessage, 1));
    }
    report("messages appended (200 rooms)", MessageCount, timer.nsecsElapsed());

    timer.restart();
    for (int i = 1; i <= MessageCount; ++i) {
        const qint64 roomId = 1 + i % RoomCount;
        // A failed lookup gives a message marked null, so the negation counts the hits.
        found += !model.roomPool->findRoomByRoomId(roomId)->textMessagePool->findTextMessageByTextMessageId(i).m_isNull;
    }
    report("messages looked up by id", MessageCount, timer.nsecsElapsed());

    // Late arrivals of older messages are sorted in.
    timer.restart();
    constexpr int LateCount = 1000;
    // Ids 0 down to -999 lie below the ids already held, and are not used by them. Each room gets
    // five of these messages.
    for (int i = 0; i < LateCount; ++i) {
        const qint64 roomId = 1 + i % RoomCount;
        const qint64 id = -i;
        model.roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(
            TextMessage(id, roomId, 0, 1, 1, 200 + roomId, "visitor", 0, text, QString(), TextMessageType::VisitorMessage, 1));
    }
    report("older messages sorted in (500 per room held)", LateCount, timer.nsecsElapsed());

    std::printf("events emitted: %lld, found: %lld\n", static_cast<long long>(eventCount), static_cast<long long>(found));
    // Taken while the model is still alive, so that the growth since the start includes what it
    // holds.
    const qint64 endKilobytes = residentKilobytes();
    std::printf("VmRSS with %d visitors, %d rooms, %d messages: %lld kB (the model: +%lld kB)\n", VisitorCount, RoomCount,
        MessageCount + LateCount, static_cast<long long>(endKilobytes), static_cast<long long>(endKilobytes - startKilobytes));
    return 0;
}
