// Invitations on a busy account: 50 rooms I talk in, 300 operators, and every
// room's action set alive together with an "Invite" action for every operator
// in every room (15 000 of them, more than any list shows at once). The
// server reports the operators 20 times a second, each report changing one
// operator's presence, for 30 seconds; now and then a colleague joins or
// leaves a room. Every event delivery is timed; prints the longest and the
// 99th percentile block against 16 ms. Run by hand; not a test.
//
//   bench_invitations [--seconds N]

#include "room_actions/abstractroomactions.h"

#include "model_core/operatorpool.h"
#include "test_support/benchapplication.h"
#include "view_context/roomactions.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QAction>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int RoomCount = 50;
constexpr int OperatorCount = 300;
constexpr int ReportsPerSecond = 20;
constexpr qint64 FirstRoomId = 1000;
constexpr qint64 VisitorSessionBase = 500000;

Operator operatorNumber(int number, OperatorPresenceStatus::Value status)
{
    const qint64 session = number == view_context_test::MyOperatorNumber ? view_context_test::MySessionId : 10000 + number;
    return model_fixtures::anOperator(number, QStringLiteral("op%1").arg(number), status, session);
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
    int seconds = 30;
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--seconds")));
    if (at >= 0 && at + 1 < args.size())
        seconds = args.at(at + 1).toInt();

    view_context_test::ViewContextFixture f(QStringLiteral("bench-invitations"));
    f.signIn();
    QObject::connect(f.context.get(), &ViewContext::createRoomActionsRequested, f.context.get(),
        [&f](qint64 roomId, RoomActions** out) { *out = AbstractRoomActions::createImpl(roomId, f.context.get(), nullptr); });

    // The operators: a third online, a third away, a third offline.
    std::vector<Operator> operators;
    operators.push_back(operatorNumber(int(view_context_test::MyOperatorNumber), OperatorPresenceStatus::Online));
    for (int number = 1; operators.size() < OperatorCount; ++number) {
        if (number == view_context_test::MyOperatorNumber)
            continue;
        operators.push_back(operatorNumber(number, OperatorPresenceStatus::Value(1 + number % 3)));
    }
    const auto report = [&] {
        QList<Operator*> pointers;
        for (Operator& op : operators)
            pointers.append(&op);
        f.model->operatorPool->update(pointers);
    };
    report();

    // Rooms with their visitor and two colleagues each.
    const auto talkersOf = [&](int room, int colleagueShift) {
        RoomTalkerList talkers { RoomTalker(VisitorSessionBase + room, QStringLiteral("visitor"), RoomTalkerDetails(), true) };
        for (int k = 0; k < 2; ++k) {
            const Operator& op = operators[1 + (room * 5 + k + colleagueShift) % (OperatorCount - 1)];
            talkers.append(RoomTalker(op.m_operatorSessionId, op.m_nickName, RoomTalkerDetails(), true));
        }
        return talkers;
    };
    QObject actionOwner;
    for (int room = 0; room < RoomCount; ++room) {
        Room* made = f.addRoom(FirstRoomId + room);
        made->setOnlineTalkers(talkersOf(room, 0));
        RoomActions* set = f.context->roomActions(FirstRoomId + room);
        for (const Operator& op : operators)
            set->createInviteOperatorToRoomAction(op.m_operatorNumber, &actionOwner);
    }
    std::printf("%d rooms, %d operators, %d invite actions\n", RoomCount, OperatorCount, int(actionOwner.children().size()));

    QRandomGenerator random(37);
    int reports = 0;
    const int total = seconds * ReportsPerSecond;
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(1000 / ReportsPerSecond);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        Operator& changed = operators[1 + random.bounded(OperatorCount - 1)];
        const int next = 1 + (changed.m_presenceStatus.m_value % 3);
        changed.m_presenceStatus = OperatorPresenceStatus::Value(next);
        report();
        // Every fifth report a colleague comes into or leaves some room.
        if (reports % 5 == 0) {
            const int room = random.bounded(RoomCount);
            f.model->roomPool->findRoomByRoomId(FirstRoomId + room)->setOnlineTalkers(talkersOf(room, reports));
        }
        if (++reports >= total)
            loop.quit();
    });
    app.startRecording();
    timer.start();
    loop.exec();
    app.stopRecording();
    app.report("presence reports and talker changes");

    int enabledLists = 0;
    for (int room = 0; room < RoomCount; ++room)
        enabledLists += f.context->roomActions(FirstRoomId + room)->showOperatorsInvitationList()->isEnabled() ? 1 : 0;
    std::printf("%d reports; invitation lists enabled at the end: %d of %d\n", reports, enabledLists, RoomCount);
    return 0;
}
