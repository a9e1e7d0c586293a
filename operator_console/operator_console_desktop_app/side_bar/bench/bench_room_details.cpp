// The side bar's room details pane on a busy account: 10 000 visitors on the
// site and 200 rooms, the pane showing the current room's visitor, who filled
// in a survey and has custom fields. Every phase delivers its changes as the
// event loop would (one queued call per server event) and times each
// delivery: updates of random visitors (most of them not this room's), the
// room's own visitor moving to a new page, its talkers sent again, and the
// operator switching between rooms. Prints the longest and the 99th
// percentile block of each phase against 16 ms. Run by hand; not a test.
//
//   bench_room_details [--events N]

#include "side_bar/src/impl/roomdetails.h"

#include "model_core/visitortoroomrelations.h"
#include "model_entities/roomtalkerlist.h"
#include "test_support/benchapplication.h"
#include "test_support/procstatus.h"
#include "user_agent_http_header_parser/useragenthttpheaderparser.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

namespace {

constexpr int VisitorCount = 10000;
constexpr int RoomCount = 200;

VisitorSnapshot snapshot(qint64 id, const QString& pageUrl, qint64 now)
{
    VisitorCustomFields fields;
    fields.append(QStringLiteral("Customer"), QStringLiteral("Visitor %1").arg(id));
    fields.append(QStringLiteral("Order"), QStringLiteral("#%1").arg(10000 + id));
    return VisitorSnapshot(id, 1, QStringLiteral("s%1").arg(id),
        QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0"),
        QStringLiteral("192.0.2.%1").arg(id % 250), QStringLiteral("host%1.example").arg(id),
        QStringLiteral("https://search.example/?q=shoes"), { WebPage(0, pageUrl, now, now) }, fields,
        GeoLocationInfo(
            0, 0, QStringLiteral("DE"), QStringLiteral("Berlin"), QStringLiteral("Berlin"), QString(), 60, 0, QString(), QString()),
        now, UserAgentInfo(QStringLiteral("Firefox 121"), QImage(), QStringLiteral("Linux"), QImage()), ReferrerInfo());
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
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

    view_context_test::ViewContextFixture fixture(QStringLiteral("bench-room-details"));
    fixture.signIn();
    Model* model = fixture.model;
    model->visitorPool->m_isVisitorMonitoringOn = true;
    qint64 now = QDateTime::currentMSecsSinceEpoch() - 3600000;
    for (qint64 id = 1; id <= VisitorCount; ++id)
        model->visitorPool->addOrUpdateVisitor(snapshot(id, QStringLiteral("https://shop.example/v%1/start").arg(id), now));
    QHash<qint64, qint64> relations;
    for (qint64 roomId = 1; roomId <= RoomCount; ++roomId) {
        RoomTalkerDetails details;
        details.append(QStringLiteral("Name:"), QStringLiteral("Visitor %1").arg(roomId));
        details.append(QStringLiteral("E-mail:"), QStringLiteral("visitor%1@mail.example").arg(roomId));
        details.append(QStringLiteral("Question:"), QStringLiteral("Do the trail shoes come in size 42? See www.shop.example/sizes"));
        details.append(QStringLiteral("IP Address"), QStringLiteral("192.0.2.1"));
        details.append(
            QStringLiteral("Browser/OS"), QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0"));
        details.append(QStringLiteral("Called From"), QStringLiteral("https://shop.example/shoes"));
        fixture.addRoom(roomId)->setOnlineTalkers({ RoomTalker(100000 + roomId, QStringLiteral("Visitor"), details, true),
            RoomTalker(view_context_test::MySessionId, QStringLiteral("Me"), RoomTalkerDetails(), true) });
        relations.insert(roomId, roomId);
    }
    model->visitorToRoomRelations->update(relations);
    fixture.context->setCurrentRoom(1);
    std::printf("Account: %d visitors, %d rooms; VmRSS %ld kB\n", VisitorCount, RoomCount, processStatusKib("VmRSS"));

    // The console loads the analyser's tables while it starts.
    UserAgentHttpHeaderParser::parse(QStringLiteral("Mozilla/5.0"));

    QWidget host;
    auto* pane = new side_bar_impl::RoomDetails(fixture.context.get(), &host);
    pane->setFixedWidth(265);
    host.show();
    QCoreApplication::processEvents();

    QRandomGenerator random(7);
    const auto run = [&](const char* phase, int count, const std::function<void(int)>& work) {
        app.startRecording();
        for (int i = 0; i < count; ++i) {
            QMetaObject::invokeMethod(
                &app, [&work, i] { work(i); }, Qt::QueuedConnection);
            QCoreApplication::processEvents();
        }
        app.stopRecording();
        app.report(phase);
    };

    run("Random visitors updated", events, [&](int) {
        now += 100;
        const qint64 id = 1 + random.bounded(VisitorCount);
        model->visitorPool->addOrUpdateVisitor(snapshot(id, QStringLiteral("https://shop.example/v%1/start").arg(id), now));
    });
    run("The room's visitor on a new page", events / 10, [&](int i) {
        now += 100;
        model->visitorPool->addOrUpdateVisitor(snapshot(1, QStringLiteral("https://shop.example/v1/page-%1").arg(i), now));
    });
    run("The room's talkers sent again", events / 10, [&](int) {
        Room* room = model->roomPool->findRoomByRoomId(1);
        room->setOnlineTalkers(room->onlineTalkers);
    });
    run("Switching between rooms", RoomCount, [&](int i) { fixture.context->setCurrentRoom(1 + (i + 1) % RoomCount); });
    run("Switching between rooms again", RoomCount, [&](int i) { fixture.context->setCurrentRoom(1 + (i + 1) % RoomCount); });
    std::printf("Peak memory (VmHWM): %ld kB\n", processStatusKib("VmHWM"));
    return 0;
}
